// The level matrix as a heat map: one block per mode, a column a level and a
// row a car. A finished cell is coloured by its finish time (blue fast, red
// slow, on the scale drawn under the blocks) with a white dot per respawn; a
// cell not finished is black with a red cross, so failures stand out.
//
// usage: skystunt_matrix_picture CELLS.tsv OUT.png
//   CELLS.tsv: mode level car result seconds respawns ... (scripts/level-matrix)
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <stb_easy_font.h>
#include <stb_image_write.h>

namespace {

// Reads the table of runs into cells grouped by mode, lays out one block per mode, paints them
// into an RGB buffer in memory and writes that as a PNG. The reading pass also finds the highest
// car number and the fastest and slowest finish, which fix the block height and the colour scale,
// so it must end before any layout or drawing. The layout comes next because the image size
// depends on it. All drawing goes through Image::put, which drops pixels outside the picture.
struct Rgb {
  std::uint8_t r, g, b;
};

struct Cell {
  int level = 0, car = 0, seconds = 0, respawns = 0;
  bool ok = false;
};

// Cells are drawn one pixel smaller than this pitch each way, which leaves the grid lines between
// them.
constexpr int kCellW = 11, kCellH = 15, kLeft = 60, kTop = 34, kBlockGap = 40;
constexpr Rgb kBack{250, 250, 250}, kInk{30, 30, 30}, kFail{0, 0, 0}, kCross{240, 30, 30}, kEmpty{215, 215, 215};

class Image {
 public:
  Image(int w, int h) : w_(w), h_(h), px_(static_cast<std::size_t>(w * h * 3)) { rect(0, 0, w, h, kBack); }
  void put(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    std::uint8_t* p = &px_[static_cast<std::size_t>((y * w_ + x) * 3)];
    p[0] = c.r, p[1] = c.g, p[2] = c.b;
  }
  void rect(int x, int y, int w, int h, Rgb c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + w; ++i) put(i, j, c);
  }
  // stb_easy_font emits quads of 4 vertices (x, y, z, colour), 16 bytes each.
  void text(int x, int y, const std::string& s, Rgb c) {
    // At 64 bytes a quad this holds 937 quads; text beyond that is cut off.
    static char buf[60000];
    const int quads = stb_easy_font_print(static_cast<float>(x), static_cast<float>(y), const_cast<char*>(s.c_str()),
                                          nullptr, buf, sizeof buf);
    for (int q = 0; q < quads; ++q) {
      // A vertex is four floats, so v[0], v[1] is the first corner and v[8], v[9] the third, the
      // opposite one; together they give the rectangle.
      const float* v = reinterpret_cast<const float*>(buf + q * 64);
      const int x0 = static_cast<int>(v[0]), y0 = static_cast<int>(v[1]);
      const int x1 = static_cast<int>(v[8]), y1 = static_cast<int>(v[9]);
      rect(x0, y0, x1 - x0, y1 - y0, c);
    }
  }
  bool save(const std::string& path) const { return stbi_write_png(path.c_str(), w_, h_, 3, px_.data(), w_ * 3) != 0; }

 private:
  int w_, h_;
  std::vector<std::uint8_t> px_;
};

// Blue through green and yellow to red as t goes from 0 to 1.
Rgb heat(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const Rgb stops[] = {{40, 90, 200}, {40, 170, 120}, {235, 210, 60}, {225, 90, 40}, {170, 20, 60}};
  const float f = t * 4;
  // At t = 1, f is 4 and there is no stop after the last, so i is held at 3 and u becomes 1. For t
  // = 0.6, f is 2.4: 40% of the way from the third stop to the fourth.
  const int i = std::min(3, static_cast<int>(f));
  const float u = f - static_cast<float>(i);
  auto mix = [&](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a + (b - a) * u); };
  return {mix(stops[i].r, stops[i + 1].r), mix(stops[i].g, stops[i + 1].g), mix(stops[i].b, stops[i + 1].b)};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: skystunt_matrix_picture CELLS.tsv OUT.png\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "skystunt_matrix_picture: cannot read " << argv[1] << '\n';
    return 1;
  }
  // Sets the order of the blocks; a mode that is not listed gets no block.
  const std::vector<std::string> order = {"classic", "timer", "race", "park"};
  std::map<std::string, std::vector<Cell>> modes;
  int maxCar = 1, worst = 1, best = 1 << 30;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream row(line);
    std::string mode, result;
    Cell c;
    // Rows that do not parse, such as a heading line, are skipped, and further columns are
    // ignored.
    if (!(row >> mode >> c.level >> c.car >> result >> c.seconds >> c.respawns)) continue;
    c.ok = result == "ok";
    maxCar = std::max(maxCar, c.car);
    // Only finished cells set the scale, so the time of a failed run cannot stretch it.
    if (c.ok) worst = std::max(worst, c.seconds), best = std::min(best, c.seconds);
    modes[mode].push_back(c);
  }
  // With no finished cell, best still holds its huge starting value.
  if (best > worst) best = 0;

  // Blocks side by side when small (race, park), else one under another.
  struct Block {
    std::string mode;
    int x, y, columns;
    std::vector<int> levels;
  };
  std::vector<Block> blocks;
  int y = kTop, x = kLeft, width = 0, rowHeight = 0;
  for (const std::string& m : order) {
    auto it = modes.find(m);
    if (it == modes.end()) continue;
    std::vector<int> levels;
    for (const Cell& c : it->second) levels.push_back(c.level);
    // Sorted and without duplicates, so a level's index is its column and the binary search below
    // can find it.
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    const int cols = static_cast<int>(levels.size());
    const int w = std::max(cols * kCellW, 60);
    // A block of more than 10 levels needs a row of its own, so it first closes a row already
    // begun by small blocks.
    if (cols > 10 && x > kLeft) {
      y += rowHeight + kBlockGap;
      x = kLeft;
    }
    blocks.push_back({m, x, y, cols, levels});
    rowHeight = maxCar * kCellH + 16;
    width = std::max(width, x + w);
    if (cols > 10) {
      y += rowHeight + kBlockGap;
      x = kLeft;
      // y is already past this block; keeping the height would count it twice in the picture's
      // height.
      rowHeight = 0;
    } else {
      x += w + 30;
    }
  }
  const int height = y + rowHeight + 70;
  Image img(std::max(width + 20, 420), height);
  img.text(8, 8, "level x car: finish time (game s), dots = respawns, black with red cross = not finished", kInk);

  for (const Block& b : blocks) {
    img.text(b.x, b.y - 12, b.mode, kInk);
    for (int car = 1; car <= maxCar; ++car) img.text(b.x - 40, b.y + (car - 1) * kCellH + 4, "car " + std::to_string(car), kInk);
    for (int i = 0; i < b.columns; ++i) {
      const int lv = b.levels[static_cast<std::size_t>(i)];
      // Columns are too narrow for a number each, so wide blocks label only level 1 and the tens.
      if (b.columns <= 10 || lv == 1 || lv % 10 == 0)
        img.text(b.x + i * kCellW, b.y + maxCar * kCellH + 4, std::to_string(lv), kInk);
      // Grey goes under every cell first, so a level and car with no row in the table stays grey.
      for (int car = 1; car <= maxCar; ++car) img.rect(b.x + i * kCellW, b.y + (car - 1) * kCellH, kCellW - 1, kCellH - 1, kEmpty);
    }
    for (const Cell& c : modes[b.mode]) {
      const int i = static_cast<int>(std::lower_bound(b.levels.begin(), b.levels.end(), c.level) - b.levels.begin());
      const int cx = b.x + i * kCellW, cy = b.y + (c.car - 1) * kCellH;
      if (!c.ok) {
        img.rect(cx, cy, kCellW - 1, kCellH - 1, kFail);
        // k runs from 1 to 8 while ky goes from 2 to 11; each step sets a pixel and its mirror
        // image, two pixels thick, to draw both diagonals.
        for (int k = 1; k < kCellW - 2; ++k) {
          const int ky = 1 + k * (kCellH - 3) / (kCellW - 2);
          img.put(cx + k, cy + ky, kCross), img.put(cx + kCellW - 2 - k, cy + ky, kCross);
          img.put(cx + k, cy + ky + 1, kCross), img.put(cx + kCellW - 2 - k, cy + ky + 1, kCross);
        }
        continue;
      }
      // The + 1 avoids dividing by zero when all times are equal. With best 20 and worst 59 the
      // slowest cell gets 39/40, just short of full red.
      img.rect(cx, cy, kCellW - 1, kCellH - 1, heat(static_cast<float>(c.seconds - best) / static_cast<float>(worst - best + 1)));
      // At most four dots fit, two by two, so four stands for four or more.
      for (int r = 0; r < std::min(c.respawns, 4); ++r) img.rect(cx + 2 + (r % 2) * 4, cy + 3 + (r / 2) * 5, 3, 3, {255, 255, 255});
    }
  }
  // The time scale.
  const int sy = height - 40;
  img.text(kLeft - 50, sy + 2, "time", kInk);
  // Dividing by 299 makes the last of the 300 columns exactly 1, the red end.
  for (int i = 0; i < 300; ++i) img.rect(kLeft + i, sy, 1, 12, heat(static_cast<float>(i) / 299.0f));
  img.text(kLeft, sy + 16, std::to_string(best) + " s", kInk);
  img.text(kLeft + 270, sy + 16, std::to_string(worst) + " s", kInk);
  if (!img.save(argv[2])) {
    std::cerr << "skystunt_matrix_picture: cannot write " << argv[2] << '\n';
    return 1;
  }
  std::cout << argv[2] << '\n';
  return 0;
}
