#include "app/desktop/DesktopDevice.h"

#include <SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "platform/core/Log.h"

namespace desktop {

std::vector<std::string> DesktopDevice::openCommand(const std::string& url) { return {"xdg-open", url}; }

void DesktopDevice::openUrl(const std::string& url) {
  // Device::openUrl has already refused anything but http(s) addresses
  // without control characters; the address is one argv entry here.
  const std::vector<std::string> cmd = openCommand(url);
  std::vector<char*> argv;
  for (const std::string& s : cmd) argv.push_back(const_cast<char*>(s.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    sky::logError("device: cannot start xdg-open for " + url);
    return;
  }
  if (child == 0) {
    // A second fork so the browser is not our child and leaves no zombie.
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      execvp(argv[0], argv.data());
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
}

void DesktopDevice::share(const std::string& subject, const std::string& text, const std::string&) {
  const std::string body = subject.empty() ? text : subject + "\n" + text;
  if (SDL_SetClipboardText(body.c_str()) != 0) sky::logWarning(std::string("device: cannot copy to the clipboard: ") + SDL_GetError());
  else sky::logInfo("device: the shared text is on the clipboard");
}

void DesktopDevice::quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
}

}  // namespace desktop
