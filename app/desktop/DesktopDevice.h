#pragma once
// The device backend of the desktop game: web addresses open in the user's
// browser through xdg-open (started directly with fork and exec, never
// through a shell, so an address cannot become a command), shared text goes
// to the clipboard, quit closes the window.
#include <string>

#include "platform/device/Device.h"

namespace desktop {

class DesktopDevice : public sky::DeviceBackend {
 public:
  void openUrl(const std::string& url) override;
  void share(const std::string& subject, const std::string& text, const std::string& title) override;
  void quit() override;

  // The command line used to open an address (for tests of the argument list).
  static std::vector<std::string> openCommand(const std::string& url);
};

}  // namespace desktop
