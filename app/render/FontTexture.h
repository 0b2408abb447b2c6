#pragma once
// The GPU copy of a FontAtlas: one single-channel texture of the atlas's
// size, made on first use in the current GL context, into which the glyph
// bitmaps the atlas laid out since the last frame are copied.
#include "app/render/Gl.h"
#include "app/ui/FontAtlas.h"

namespace desktop {

class FontTexture {
 public:
  FontTexture() = default;
  FontTexture(const FontTexture&) = delete;
  FontTexture& operator=(const FontTexture&) = delete;
  ~FontTexture();

  // The texture with every glyph of `atlas` laid out so far.
  GLuint upload(FontAtlas& atlas);

 private:
  GLuint texture_ = 0;
};

}  // namespace desktop
