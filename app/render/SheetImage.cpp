/*
 * Supplies the steps for composing a picture sheet: measure an object, read the drawn framebuffer
 * back at reduced size, copy that tile into the sheet, and place text. readTile returns rows top
 * to bottom in RGB, which is the layout put expects, so its result can be passed straight on.
 */
#include "app/render/SheetImage.h"

#include <algorithm>

#include "app/render/Gl.h"
#include "app/render/UiBatch.h"
#include "app/ui/Affine2.h"
#include "platform/core/Object.h"
#include "platform/render/MeshRenderer.h"

namespace desktop {

using namespace sky;

// Nothing is clipped: the tile must lie wholly inside the sheet and hold at least w * h * 3 bytes.
void SheetImage::put(int x, int y, int w, int h, const std::vector<unsigned char>& tile) {
  for (int row = 0; row < h; ++row)
    std::copy_n(&tile[static_cast<std::size_t>(row) * w * 3], static_cast<std::size_t>(w) * 3,
                &rgb[(static_cast<std::size_t>(y + row) * width + x) * 3]);
}

std::vector<unsigned char> readTile(int w, int h, int s) {
  std::vector<unsigned char> raw(static_cast<std::size_t>(w * s) * (h * s) * 4), tile(static_cast<std::size_t>(w) * h * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w * s, h * s, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col)
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int dy = 0; dy < s; ++dy)
          for (int dx = 0; dx < s; ++dx) {
            // With h = 2 and s = 2, output row 0 averages GL rows 2 and 3, the top of the picture.
            const int sy = (h - 1 - row) * s + dy, sx = col * s + dx;  // GL rows run bottom-up
            sum += raw[(static_cast<std::size_t>(sy) * (w * s) + sx) * 4 + c];
          }
        tile[(static_cast<std::size_t>(row) * w + col) * 3 + c] = static_cast<unsigned char>(sum / (s * s));
      }
  return tile;
}

void drawnBounds(Object* root, Vec3& lo, Vec3& hi) {
  lo = Vec3(1e9f);
  hi = Vec3(-1e9f);
  for (MeshRenderer* r : root->getComponentsInChildren<MeshRenderer>(false)) {
    if (!r->mesh || !r->object().activeInHierarchy()) continue;
    const Mat4 m = r->transform().localToWorld();
    // All eight corners are needed, because a rotated box can have its world extremes at any of
    // them.
    for (int i = 0; i < 8; ++i) {
      const Vec3 c{i & 1 ? r->mesh->boundsMax.x : r->mesh->boundsMin.x, i & 2 ? r->mesh->boundsMax.y : r->mesh->boundsMin.y,
                   i & 4 ? r->mesh->boundsMax.z : r->mesh->boundsMin.z};
      const Vec3 w(m * Vec4(c, 1));
      lo = glm::min(lo, w);
      hi = glm::max(hi, w);
    }
  }
  // With no mesh found, lo is still 1e9 and hi -1e9.
  if (lo.x > hi.x) lo = hi = Vec3(0);
}

long long drawnTriangles(Object* root) {
  long long n = 0;
  for (MeshRenderer* r : root->getComponentsInChildren<MeshRenderer>(false))
    if (r->mesh && r->object().activeInHierarchy()) n += static_cast<long long>(r->mesh->indices.size() / 3);
  return n;
}

// Glyph corners go in with y negated and the -1 in `screen` turns them back, so y grows downwards.
void sheetText(UiBatch& batch, Fonts& fonts, int font, const std::string& s, int px, float x, float y, Color c) {
  const Affine2 screen{1, 0, 0, -1, 0, 0};
  const TextLayout lay = fonts.atlas.layout(font, s, px, 0, Align::Left);
  for (const PlacedGlyph& g : lay.glyphs)
    batch.glyph(screen, Vec2(x + g.x0, -(y + g.y1)), Vec2(x + g.x1, -(y + g.y0)), g.u0, g.v0, g.u1, g.v1, c);
}

}  // namespace desktop
