/*
 * Wraps one Window for the picture tools: open() has to return 0 before anything is drawn, as GL
 * needs its context, while writePng() is static and needs no window.
 */
#include "app/desktop/ToolWindow.h"

#include <stb_image_write.h>

namespace desktop {

int ToolWindow::open(const console::Options& o, const std::string& flag, const std::string& what,
                     const std::string& title, std::ostream& err) {
  if (o.out.empty()) {
    err << "error: " << flag << " needs --out " << what << "\n";
    return 2;
  }
  std::string error;
  if (!window_.open(title, 320, 240, false, false, error)) {
    err << "error: " << error << "\n";
    return 1;
  }
  return 0;
}

int ToolWindow::shadersFailed(std::ostream& err) const {
  err << "error: the OpenGL shaders do not build on " << window_.renderer() << "\n";
  return 1;
}

bool ToolWindow::writePng(const std::string& path, int w, int h, int channels, const unsigned char* pixels,
                          std::ostream& err) {
  // The stride means rows are packed without padding: 2400 pixels of 3 bytes take 7200.
  if (stbi_write_png(path.c_str(), w, h, channels, pixels, w * channels)) return true;
  err << "error: cannot write " << path << "\n";
  return false;
}

}  // namespace desktop
