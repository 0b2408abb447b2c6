#include "app/web/WebDevice.h"

#include <emscripten.h>

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"

// A new tab only while the page holds a player's press (the browser's
// transient activation, which a script, a link's ?eval= or a console
// command cannot give itself); where the browser does not report it, a
// press the page heard itself within the last second.
EM_JS(int, sky_open_tab, (const char* url), {
  const activation = navigator.userActivation;
  const pressed = activation ? activation.isActive : performance.now() - (Module.skyLastPress || -1e9) < 1000;
  if (!pressed) return 0;
  window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
  return 1;
});
EM_JS(void, sky_share, (const char* title, const char* text), {
  const t = UTF8ToString(title), body = UTF8ToString(text);
  if (navigator.share) navigator.share({title : t, text : body}).catch(() => {});
  else if (navigator.clipboard) navigator.clipboard.writeText(body).catch(() => {});
});

EM_JS(void, sky_vibrate, (int ms), {
  Module.skyBuzzes = (Module.skyBuzzes || 0) + 1;
  if (navigator.vibrate) navigator.vibrate(ms);
});

namespace web {

bool WebDevice::openable(const std::string& url) {
  std::string lower = url.substr(0, 8);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  const bool scheme = lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
  // No control characters: they have no place in an address a player opens.
  return scheme && std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

void WebDevice::openUrl(const std::string& url) {
  if (!openable(url)) {
    sky::logWarning("device: not opening '" + url + "': only http and https addresses open");
    return;
  }
  if (!sky_open_tab(url.c_str())) sky::logWarning("device: not opening '" + url + "': links open only from a player's press");
}

void WebDevice::share(const std::string& subject, const std::string& text, const std::string& title) {
  sky_share((title.empty() ? subject : title).c_str(), text.c_str());
}

void WebDevice::vibrate(int ms) { sky_vibrate(ms); }

void WebDevice::quit() { sky::logInfo("device: quit asked; a browser page stays open until its tab is closed"); }

}  // namespace web
