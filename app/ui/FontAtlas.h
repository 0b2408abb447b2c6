#pragma once
// Glyphs of TrueType fonts rasterised by stb_truetype at the exact pixel
// size they are drawn at (so text is crisp at every size) and packed into
// one single-channel atlas texture shared by all text of a frame.
//
// Tunables: atlas 2048x2048 texels; pixel sizes are whole pixels from 6 to
// 256. When the atlas fills up it is cleared at the start of the next
// frame and refilled with what that frame draws. Only the texture holds the
// atlas's pixels (FontTexture, in the renderer); a new glyph's bitmap waits
// here until the renderer takes it, so text layout needs no GPU.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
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

  // A glyph's bitmap waiting to go into the texture.
  struct Pending {
    int x = 0, y = 0, w = 0, h = 0;  // texels, ring included
    std::vector<std::uint8_t> pixels;
  };
  // The texture's side in texels.
  int size() const { return size_; }
  // The bitmaps laid out since the last call, for the texture to take.
  std::vector<Pending> takePending() { return std::exchange(pending_, {}); }
  // Start of a frame: clears a full atlas.
  void beginFrame();
  static std::vector<std::uint32_t> decode(std::string_view utf8);

 private:
  struct FontData;
  bool pack(int w, int h, int& x, int& y);

  std::vector<std::unique_ptr<FontData>> fonts_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::vector<Pending> pending_;
  int size_ = 2048;
  int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
  bool full_ = false;
};

// The game's font set over one atlas.
struct Fonts {
  FontAtlas atlas;
  int ui = -1;       // bold, for the game's labels
  int regular = -1;  // typed text
  int mono = -1;     // console and overlays
};

}  // namespace desktop
