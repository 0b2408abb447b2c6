// The level map: the PNG encoder against a reference file, stored blocks
// for large images, and what the picture shows.
#include <gtest/gtest.h>

#include "app/console/LevelMap.h"
#include "content/levels/LevelGenerator.h"

using console::RgbImage;

namespace {

std::uint32_t be32(const std::vector<std::uint8_t>& v, std::size_t at) {
  return (std::uint32_t{v[at]} << 24) | (std::uint32_t{v[at + 1]} << 16) | (std::uint32_t{v[at + 2]} << 8) | v[at + 3];
}

int count(const RgbImage& img, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  int n = 0;
  for (std::size_t i = 0; i + 2 < img.pixels.size(); i += 3)
    n += img.pixels[i] == r && img.pixels[i + 1] == g && img.pixels[i + 2] == b;
  return n;
}

}  // namespace

// Byte for byte what a reference zlib (level 0) writer produces for a 2x2
// image: signature, chunk lengths, CRCs, the stored block and Adler-32.
TEST(LevelMap, PngMatchesTheReferenceEncoding) {
  RgbImage img{2, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30}};
  const std::vector<std::uint8_t> expected = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
      0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xfd, 0xd4, 0x9a, 0x73, 0x00,
      0x00, 0x00, 0x19, 0x49, 0x44, 0x41, 0x54, 0x78, 0x01, 0x01, 0x0e, 0x00, 0xf1, 0xff, 0x00, 0xff, 0x00,
      0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0xff, 0x0a, 0x14, 0x1e, 0x1a, 0x58, 0x03, 0x3a, 0xcd, 0x98,
      0xdb, 0x4b, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  EXPECT_EQ(console::encodePng(img), expected);
}

TEST(LevelMap, LargeImagesSplitIntoStoredBlocksThatHoldEveryScanline) {
  RgbImage img{300, 100, {}};
  img.pixels.resize(300 * 100 * 3);
  for (std::size_t i = 0; i < img.pixels.size(); ++i) img.pixels[i] = static_cast<std::uint8_t>(i * 7);
  const auto png = console::encodePng(img);
  // IHDR is 25 bytes from offset 8; IDAT follows.
  const std::size_t idat = 8 + 25;
  const std::uint32_t len = be32(png, idat);
  ASSERT_EQ(std::string(png.begin() + idat + 4, png.begin() + idat + 8), "IDAT");
  std::size_t at = idat + 8 + 2;  // past the zlib header
  std::vector<std::uint8_t> payload;
  int blocks = 0;
  for (bool last = false; !last; ++blocks) {
    last = png[at] & 1;
    const std::size_t n = png[at + 1] | (png[at + 2] << 8);
    EXPECT_EQ(n ^ 0xFFFF, static_cast<std::size_t>(png[at + 3] | (png[at + 4] << 8)));
    payload.insert(payload.end(), png.begin() + static_cast<std::ptrdiff_t>(at + 5),
                   png.begin() + static_cast<std::ptrdiff_t>(at + 5 + n));
    at += 5 + n;
  }
  EXPECT_EQ(blocks, 2);
  EXPECT_EQ(at + 4, idat + 8 + len) << "Adler-32 closes the stream";
  ASSERT_EQ(payload.size(), 100u * (1 + 300 * 3));
  for (int y = 0; y < 100; ++y) {
    EXPECT_EQ(payload[static_cast<std::size_t>(y) * 901], 0) << "filter byte of row " << y;
    EXPECT_EQ(payload[static_cast<std::size_t>(y) * 901 + 1], img.pixels[static_cast<std::size_t>(y) * 900]);
  }
}

TEST(LevelMap, ShowsTheTrackWithItsStartCheckpointsAndFinish) {
  const RgbImage easy = console::drawLevelMap(content::generateLevel(1));
  const RgbImage hard = console::drawLevelMap(content::generateLevel(100));
  for (const RgbImage* img : {&easy, &hard}) {
    EXPECT_GT(count(*img, 60, 220, 80), 10) << "start line";
    EXPECT_GT(count(*img, 255, 140, 20), 10) << "checkpoints";
    EXPECT_GT(count(*img, 20, 20, 20), 10) << "finish checkers";
    EXPECT_GT(count(*img, 255, 215, 40), 10) << "coins";
  }
  EXPECT_GT(count(hard, 230, 40, 30), count(easy, 230, 40, 30)) << "more obstacles on level 100";
  EXPECT_GT(hard.height, easy.height) << "a longer track";
}
