#pragma once
// Where the game's fonts live: DejaVu Sans from Debian's fonts-dejavu-core
// (listed in packages.txt). SKY_FONT_DIR overrides the directory.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace desktop::fontfiles {

inline std::string directory() {
  if (const char* d = std::getenv("SKY_FONT_DIR"); d && *d) return d;
  return "/usr/share/fonts/truetype/dejavu";
}
inline std::string regular() { return directory() + "/DejaVuSans.ttf"; }
inline std::string bold() { return directory() + "/DejaVuSans-Bold.ttf"; }
inline std::string mono() { return directory() + "/DejaVuSansMono.ttf"; }

// A font file's bytes, read at the file's size (grown byte by byte a buffer
// keeps up to twice the file for as long as the font lives); empty when it
// cannot be read.
inline std::vector<unsigned char> read(const std::string& path) {
  // Asked first: a directory opens as a stream and reports a size past any
  // allocation.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {};
  const std::uintmax_t length = std::filesystem::file_size(path, error);
  if (error || length == 0 || length > (std::uintmax_t{1} << 30)) return {};
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes(static_cast<std::size_t>(length));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(length));
  if (!in || in.gcount() != static_cast<std::streamsize>(length)) return {};
  return bytes;
}

}  // namespace desktop::fontfiles
