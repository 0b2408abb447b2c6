#pragma once
// The pieces the picture sheets (cars, scenery) are made of: a sheet image
// the tiles are copied into, the tile read back from the framebuffer, the
// box and triangle count of what an object draws, and a line of text in the
// UI batch. A sheet is drawn once and written as a PNG, so none of this is
// on a per-frame path.
#include <string>
#include <vector>

#include "app/ui/FontAtlas.h"
#include "platform/core/Math.h"

namespace sky {
class Object;
}

namespace desktop {

class UiBatch;

// An RGB image, rows top to bottom.
struct SheetImage {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  SheetImage(int w, int h) : width(w), height(h), rgb(static_cast<std::size_t>(w) * h * 3, 0) {}
  // Copies a w x h RGB tile with its top-left corner at (x, y).
  void put(int x, int y, int w, int h, const std::vector<unsigned char>& tile);
};

// Reads the bound framebuffer (w*s x h*s) averaged down by s: RGB, rows
// top to bottom.
std::vector<unsigned char> readTile(int w, int h, int s);

// The world box round what an object and its active children draw; both
// corners 0 when it draws nothing.
void drawnBounds(sky::Object* root, sky::Vec3& lo, sky::Vec3& hi);
long long drawnTriangles(sky::Object* root);

// One line of text with its top-left corner at (x, y) in sheet pixels.
void sheetText(UiBatch& batch, Fonts& fonts, int font, const std::string& s, int px, float x, float y, sky::Color c);

}  // namespace desktop
