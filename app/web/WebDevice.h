#pragma once
// The device backend of the browser: web addresses open in a new tab (http
// and https only, without access back to the game's page, and only from a
// player's press: never from a command or a script), shared text goes
// to the browser's share sheet or else the clipboard, and quit has nothing
// to close (a page stays until its tab goes), so it is only logged. A buzz
// goes to the phone's vibrator where the browser has one (navigator.vibrate);
// the page counts them in Module.skyBuzzes.
#include <string>

#include "platform/device/Device.h"

namespace web {

class WebDevice : public sky::DeviceBackend {
 public:
  void openUrl(const std::string& url) override;
  void share(const std::string& subject, const std::string& text, const std::string& title) override;
  void quit() override;
  void vibrate(int ms) override;

  // Whether an address may be opened: http:// or https:// and nothing else.
  static bool openable(const std::string& url);
};

}  // namespace web
