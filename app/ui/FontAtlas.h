#pragma once
// Glyphs of TrueType fonts rasterised by stb_truetype at the exact pixel
// size they are drawn at (so text is crisp at every size) and packed into
// one single-channel atlas texture shared by all text of a frame.
//
// Tunables: atlas 2048x2048 texels; pixel sizes are whole pixels from 6 to
// 256. When the atlas fills up it is cleared at the start of the next
// frame and refilled with what that frame draws. Only the texture holds the
// atlas's pixels; a new glyph's bitmap waits on the CPU until the next
// upload (texture()), so headless text layout needs no GPU.
#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace desktop {

struct Glyph {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // box from the pen on the baseline, pixels, y down
  float advance = 0;
  bool visible = false;
};

struct PlacedGlyph {
  float x0, y0, x1, y1;  // pixels from the layout's top-left, y down
  float u0, v0, u1, v1;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  float width = 0;
  float height = 0;
  int lines = 0;
};

enum class Align { Left, Center, Right };

class FontAtlas {
 public:
  FontAtlas();
  ~FontAtlas();
  // Loads a font file; returns its id, or -1 (and a message) when it cannot
  // be read. Text in a missing font lays out empty.
  int addFont(const std::string& path);
  bool hasFont(int id) const { return id >= 0 && id < static_cast<int>(fonts_.size()); }

  const Glyph& glyph(int font, std::uint32_t codepoint, int pixelSize);
  float lineHeight(int font, int pixelSize) const;
  float ascent(int font, int pixelSize) const;

  // Lays out UTF-8 text: lines split at '\n' and wrapped at spaces to
  // `maxWidth` pixels (0 = no wrapping), each line aligned in maxWidth.
  TextLayout layout(int font, std::string_view utf8, int pixelSize, float maxWidth, Align align);
  float measure(int font, std::string_view utf8, int pixelSize);

  GLuint texture();
  // Start of a frame: uploads pending glyphs, clears a full atlas.
  void beginFrame();
  static std::vector<std::uint32_t> decode(std::string_view utf8);

 private:
  struct FontData;
  bool pack(int w, int h, int& x, int& y);
  void uploadPending();
  struct Pending {
    int x = 0, y = 0, w = 0, h = 0;  // texels, ring included
    std::vector<std::uint8_t> pixels;
  };

  std::vector<std::unique_ptr<FontData>> fonts_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::vector<Pending> pending_;
  GLuint texture_ = 0;
  int size_ = 2048;
  int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
  bool full_ = false;
};

}  // namespace desktop
