// Font files are read whole and at their size: the fonts live as long as
// the game, so a buffer grown while reading would keep its slack for good.
// A file that cannot be read gives no bytes and no font, never a crash.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "app/ui/FontAtlas.h"
#include "app/ui/FontFiles.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

struct TempDir {
  fs::path path = fs::temp_directory_path() / ("skystunt-fonts-" + std::to_string(::getpid()));
  TempDir() { fs::create_directories(path); }
  ~TempDir() { fs::remove_all(path); }
  fs::path write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path / name, std::ios::binary) << bytes;
    return path / name;
  }
};

TEST(FontFiles, ReadsTheWholeFileAtItsSize) {
  TempDir dir;
  std::string bytes(70001, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 % 251);
  const auto got = fontfiles::read(dir.write("font.ttf", bytes).string());
  ASSERT_EQ(got.size(), bytes.size());
  EXPECT_TRUE(std::equal(got.begin(), got.end(), bytes.begin(),
                         [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); }));
  EXPECT_EQ(got.capacity(), got.size()) << "no slack kept beside the font";
}

TEST(FontFiles, WhatCannotBeReadGivesNoBytesAndNoFont) {
  TempDir dir;
  const struct {
    const char* what;
    std::string path;
  } cases[] = {
      {"a missing file", (dir.path / "missing.ttf").string()},
      {"an empty file", dir.write("empty.ttf", "").string()},
      {"a directory", dir.path.string()},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(fontfiles::read(c.path).empty()) << c.what;
    FontAtlas atlas;
    EXPECT_EQ(atlas.addFont(c.path), -1) << c.what;
    EXPECT_FALSE(atlas.hasFont(0)) << c.what;
  }
}

TEST(FontFiles, TheGameFontsLoad) {
  if (fontfiles::read(fontfiles::bold()).empty()) GTEST_SKIP() << "no DejaVu fonts on this machine";
  FontAtlas atlas;
  const int bold = atlas.addFont(fontfiles::bold());
  ASSERT_GE(bold, 0);
  EXPECT_TRUE(atlas.glyph(bold, 'A', 24).visible);
}

}  // namespace
}  // namespace desktop
