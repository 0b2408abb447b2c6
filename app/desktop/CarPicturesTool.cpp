#include "app/desktop/CarPicturesTool.h"

#include "app/render/Gl.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>

#include "app/desktop/ToolWindow.h"
#include "app/render/CarPictures.h"
#include "app/render/PostPass.h"
#include "app/render/SceneRenderer.h"
#include "content/cars/CarCatalog.h"

namespace desktop {

namespace {

// A difference of more than this (of 255) in a premultiplied channel is one
// a player would see; a renderer's rounding stays well below it.
constexpr int kVisible = 40;

struct CellFigures {
  float cover = 0;       // share of the cell's pixels the car covers
  bool atEdge = false;   // the car reaches the cell's outermost pixels (it is cut off)
  float mean = 0;        // mean difference from the built-in, per premultiplied channel, of 255
  float visible = 0;     // share of pixels that differ visibly from the built-in
  // A point of the car where its colour is even (the middle of a panel), as
  // fractions of the cell from the top-left, and that colour: where a
  // window test looks for this car in a picture on the screen.
  float probeX = 0.5f, probeY = 0.5f;
  int probe[3] = {0, 0, 0};
};

// The most even opaque spot of the cell (the least spread of colour over a
// square of 2r+1 pixels), the more colourful (paint, not tyre or grille)
// and the nearer the cell's centre the better.
void findProbe(const CarPictures::Image& im, int x0, int y0, CellFigures& f) {
  constexpr int r = 4;
  const int w = CarPictures::kCellW, h = CarPictures::kCellH;
  float best = 1e9f;
  for (int y = r; y < h - r; ++y)
    for (int x = r; x < w - r; ++x) {
      int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
      bool opaque = true;
      for (int dy = -r; dy <= r && opaque; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
          const std::size_t p = (static_cast<std::size_t>(y0 + y + dy) * im.width + x0 + x + dx) * 4;
          if (im.rgba[p + 3] < 255) {
            opaque = false;
            break;
          }
          for (int c = 0; c < 3; ++c) {
            lo[c] = std::min(lo[c], static_cast<int>(im.rgba[p + c]));
            hi[c] = std::max(hi[c], static_cast<int>(im.rgba[p + c]));
          }
        }
      if (!opaque) continue;
      const float cx = (x + 0.5f) / w - 0.5f, cy = (y + 0.5f) / h - 0.5f;
      const std::size_t p = (static_cast<std::size_t>(y0 + y) * im.width + x0 + x) * 4;
      const int chroma = std::max({im.rgba[p], im.rgba[p + 1], im.rgba[p + 2]}) - std::min({im.rgba[p], im.rgba[p + 1], im.rgba[p + 2]});
      const float score = static_cast<float>(std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]})) + 40 * (cx * cx + cy * cy) -
                          0.5f * static_cast<float>(chroma);
      if (score < best) {
        best = score;
        f.probeX = (x + 0.5f) / w;
        f.probeY = (y + 0.5f) / h;
        for (int c = 0; c < 3; ++c) f.probe[c] = im.rgba[p + c];
      }
    }
}

int premultiplied(const CarPictures::Image& im, std::size_t p, int c) {
  const int a = im.rgba[p + 3];
  return c == 3 ? a : (im.rgba[p + c] * a + 127) / 255;
}

CellFigures measure(const CarPictures::Image& fresh, const CarPictures::Image& built, int n) {
  CellFigures f;
  const bool compare = built.width == fresh.width && built.height == fresh.height;
  const int x0 = ((n - 1) % CarPictures::kCols) * CarPictures::kCellW, y0 = ((n - 1) / CarPictures::kCols) * CarPictures::kCellH;
  long long covered = 0, differ = 0, sum = 0;
  for (int y = 0; y < CarPictures::kCellH; ++y)
    for (int x = 0; x < CarPictures::kCellW; ++x) {
      const std::size_t p = (static_cast<std::size_t>(y0 + y) * fresh.width + x0 + x) * 4;
      if (fresh.rgba[p + 3] > 8) {
        ++covered;
        if (x == 0 || y == 0 || x == CarPictures::kCellW - 1 || y == CarPictures::kCellH - 1) f.atEdge = true;
      }
      if (!compare) continue;
      int worst = 0;
      for (int c = 0; c < 4; ++c) {
        const int d = std::abs(premultiplied(fresh, p, c) - premultiplied(built, p, c));
        sum += d;
        worst = std::max(worst, d);
      }
      if (worst > kVisible) ++differ;
    }
  findProbe(fresh, x0, y0, f);
  const float pixels = static_cast<float>(CarPictures::kCellW * CarPictures::kCellH);
  f.cover = static_cast<float>(covered) / pixels;
  f.mean = static_cast<float>(sum) / (pixels * 4);
  f.visible = static_cast<float>(differ) / pixels;
  return f;
}

}  // namespace

int runCarPictures(const console::Options& o, std::ostream& out, std::ostream& err) {
  ToolWindow tool;
  if (const int status = tool.open(o, "--car-pictures", "FILE.png", "Sky Stunt car pictures", err)) return status;
  CarPictures::Image fresh;
  {
    SceneRenderer scene;
    PostPass target;
    if (!scene.init() || !target.init()) return tool.shadersFailed(err);
    fresh = CarPictures::render(scene, target);
  }
  if (fresh.rgba.empty()) {
    err << "error: the picture stage did not load\n";
    return 1;
  }
  const CarPictures::Image built = CarPictures::builtIn();
  if (built.rgba.empty()) out << "the built-in car pictures do not decode\n";
  for (int n = 1; n <= content::kPlayerCarCount; ++n) {
    const CellFigures f = measure(fresh, built, n);
    char line[256];
    std::snprintf(line, sizeof line,
                  "Car%d %s: covers %d%%, %s, differs from the built-in by %.2f, %.2f%% of pixels, probe %.3f %.3f %d %d %d\n", n,
                  content::playerCar(n).name, static_cast<int>(f.cover * 100 + 0.5f),
                  f.atEdge ? "cut by the cell's edge" : "clear of the edges", built.rgba.empty() ? 255.0f : f.mean,
                  built.rgba.empty() ? 100.0f : f.visible * 100, f.probeX, f.probeY, f.probe[0], f.probe[1], f.probe[2]);
    out << line;
  }
  if (!ToolWindow::writePng(o.out, fresh.width, fresh.height, 4, fresh.rgba.data(), err)) return 1;
  out << o.out << "\n";
  return 0;
}

}  // namespace desktop
