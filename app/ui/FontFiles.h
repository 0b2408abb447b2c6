#pragma once
// Where the game's fonts live: DejaVu Sans from Debian's fonts-dejavu-core
// (listed in packages.txt). SKY_FONT_DIR overrides the directory.
#include <cstdlib>
#include <string>

namespace desktop::fontfiles {

inline std::string directory() {
  if (const char* d = std::getenv("SKY_FONT_DIR"); d && *d) return d;
  return "/usr/share/fonts/truetype/dejavu";
}
inline std::string regular() { return directory() + "/DejaVuSans.ttf"; }
inline std::string bold() { return directory() + "/DejaVuSans-Bold.ttf"; }
inline std::string mono() { return directory() + "/DejaVuSansMono.ttf"; }

}  // namespace desktop::fontfiles
