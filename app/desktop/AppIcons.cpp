/*
 * Draws one picture at each icon size into an offscreen target at twice the width and height,
 * reads the pixels back, averages them down and writes a PNG. The tool window has to open first,
 * since the drawing needs its GL context. Each size then goes through the same order: begin and
 * clear the target, draw, flush, read back, write. The first failure ends the run.
 */
#include "app/desktop/AppIcons.h"

#include "app/render/Gl.h"

#include <string>
#include <vector>

#include "app/render/FontTexture.h"
#include "app/ui/FontFiles.h"
#include "app/render/Pictures.h"
#include "app/render/PostPass.h"
#include "app/render/UiBatch.h"
#include "app/render/UiRenderer.h"
#include "app/desktop/ToolWindow.h"

namespace desktop {

namespace {

constexpr int kSizes[] = {192, 512};
constexpr int kSuper = 2;  // drawn twice as large and averaged down: smooth edges at any GL

// RGBA of the bound framebuffer (size*s square) averaged down by s, in the
// order the UI batch's frame puts rows (top first).
std::vector<unsigned char> readDown(int size, int s) {
  const int big = size * s;
  std::vector<unsigned char> raw(static_cast<std::size_t>(big) * big * 4), out(static_cast<std::size_t>(size) * size * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, big, big, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  for (int row = 0; row < size; ++row)
    for (int col = 0; col < size; ++col)
      for (int c = 0; c < 4; ++c) {
        // Each colour value is the mean of an s by s block: with s at 2, samples 10, 20, 30 and 41
        // sum to 101 and give 25, the fraction dropped.
        int sum = 0;
        for (int dy = 0; dy < s; ++dy)
          for (int dx = 0; dx < s; ++dx)
            sum += raw[(static_cast<std::size_t>(row * s + dy) * big + col * s + dx) * 4 + c];
        // Alpha is forced to 255, so the icon is opaque whatever blending left in the target.
        out[(static_cast<std::size_t>(row) * size + col) * 4 + c] = static_cast<unsigned char>(c == 3 ? 255 : sum / (s * s));
      }
  return out;
}

}  // namespace

int runAppIcons(const console::Options& o, std::ostream& out, std::ostream& err) {
  // Declared before the GL users so that it is destroyed after them.
  ToolWindow tool;
  if (const int status = tool.open(o, "--app-icons", "DIR", "Sky Stunt icons", err)) return status;
  PostPass target;
  UiBatch batch;
  Fonts fonts;
  FontTexture fontTexture;
  if (!target.init() || !batch.init()) return tool.shadersFailed(err);
  fonts.ui = fonts.atlas.addFont(fontfiles::bold());
  for (const int size : kSizes) {
    const int big = size * kSuper;
    fonts.atlas.beginFrame();
    target.begin(big, big);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    batch.begin(big, big);
    PictureContext ctx{batch, fonts.atlas, fonts.ui};
    // UI frames run y up from the bottom-left corner.
    Pictures::draw(ctx, "app_icon", Affine2{1, 0, 0, 1, 0, 0}, sky::Vec2(0, 0), sky::Vec2(static_cast<float>(big)),
                   sky::Color{1, 1, 1, 1});
    batch.flush(fontTexture.upload(fonts.atlas));
    // readDown takes whatever framebuffer is bound, so it has to run after the flush and before
    // another target is bound.
    const std::vector<unsigned char> rgba = readDown(size, kSuper);
    const std::string path = o.out + "/icon-" + std::to_string(size) + ".png";
    if (!ToolWindow::writePng(path, size, size, 4, rgba.data(), err)) return 1;
    out << path << "\n";
  }
  return 0;
}

}  // namespace desktop
