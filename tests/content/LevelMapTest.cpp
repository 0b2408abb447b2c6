// The level map: the PNG encoder and what the picture shows.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <string>

#include "app/console/LevelMap.h"
#include "content/levels/LevelGenerator.h"

using console::RgbImage;

namespace {

int count(const RgbImage& img, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  int n = 0;
  for (std::size_t i = 0; i + 2 < img.pixels.size(); i += 3)
    n += img.pixels[i] == r && img.pixels[i + 1] == g && img.pixels[i + 2] == b;
  return n;
}

}  // namespace

// What the encoder writes decodes back to the same pixels, for a tiny image
// and one with many rows; a picture with large plain areas, as a map is,
// comes out far smaller than its pixels.
TEST(LevelMap, PngDecodesToTheSamePixelsAndIsCompressed) {
  RgbImage tiny{2, 2, {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30}};
  RgbImage striped{300, 100, {}};
  striped.pixels.resize(300 * 100 * 3);
  for (std::size_t i = 0; i < striped.pixels.size(); ++i) striped.pixels[i] = static_cast<std::uint8_t>(i * 7);
  for (const RgbImage* img : {&tiny, &striped}) {
    const auto png = console::encodePng(*img);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    int w = 0, h = 0, n = 0;
    unsigned char* back = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &n, 3);
    ASSERT_TRUE(back);
    EXPECT_EQ(w, img->width);
    EXPECT_EQ(h, img->height);
    EXPECT_TRUE(std::equal(img->pixels.begin(), img->pixels.end(), back));
    stbi_image_free(back);
  }
  const RgbImage map = console::drawLevelMap(content::generateLevel(50));
  EXPECT_LT(console::encodePng(map).size(), map.pixels.size() / 10);
  EXPECT_TRUE(console::encodePng(RgbImage{4, 4, {}}).empty()) << "pixels missing";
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
