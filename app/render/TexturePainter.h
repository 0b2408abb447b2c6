#pragma once
// Paints the game's procedural textures on the CPU, by name: one table of
// painters (TexturePainter.cpp) covers every name the content uses, with the
// camo, vinyl, decal and plate families drawn from a few parametrised
// painters. Pure CPU work, no GL.
#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

class TexturePainter {
 public:
  // RGBA8 pixels, `size` square, rows from v = 0. Returns false for a name
  // it does not know. `tiles` says whether the texture repeats.
  static bool paint(const std::string& name, int size, std::vector<std::uint8_t>& rgba, bool& tiles);
  static std::vector<std::string> names();
};

}  // namespace desktop
