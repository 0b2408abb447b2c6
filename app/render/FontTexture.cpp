/*
 * Keeps a font atlas's glyph bitmaps on the GPU. The texture is made on the first upload, and
 * every call copies in just the rectangles the atlas has queued since the previous one.
 */
#include "app/render/FontTexture.h"

namespace desktop {

FontTexture::~FontTexture() {
  if (texture_) glDeleteTextures(1, &texture_);
}

GLuint FontTexture::upload(FontAtlas& atlas) {
  if (!texture_) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Left undefined: only glyph rectangles and their rings are ever read.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.size(), atlas.size(), 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  const std::vector<FontAtlas::Pending> pending = atlas.takePending();
  if (pending.empty()) return texture_;
  glBindTexture(GL_TEXTURE_2D, texture_);
  // Glyph rows are packed byte to byte, so GL's default alignment of 4 would skew any glyph whose
  // width is not a multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (const FontAtlas::Pending& p : pending)
    glTexSubImage2D(GL_TEXTURE_2D, 0, p.x, p.y, p.w, p.h, GL_RED, GL_UNSIGNED_BYTE, p.pixels.data());
  return texture_;
}

}  // namespace desktop
