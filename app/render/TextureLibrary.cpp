/*
 * Paints a texture the first time its name is asked for and hands out the cached GL handle after
 * that. get() looks in the map and calls make() on a miss; make() takes pixels from TexturePainter
 * and uploads them. The size limit and the anisotropy are baked into an upload, so changing either
 * one empties the map, and handles given out earlier must not be used again.
 */
#include "app/render/TextureLibrary.h"

#include <algorithm>

#include "app/render/TexturePainter.h"
#include "platform/core/Log.h"

namespace desktop {

TextureLibrary::~TextureLibrary() {
  clear();
  if (white_) glDeleteTextures(1, &white_);
}

void TextureLibrary::clear() {
  // Unknown names are stored with the white texture's handle. It is skipped here so that white()
  // can go on returning it, and the destructor deletes it once.
  for (auto& [k, t] : textures_)
    if (t != white_) glDeleteTextures(1, &t);
  textures_.clear();
}

void TextureLibrary::setAnisotropy(float maxAnisotropy) {
  maxAnisotropy = std::clamp(maxAnisotropy, 1.0f, 16.0f);
  // Compared after clamping, so asking for 20 while 16 is in force costs no repaint.
  if (maxAnisotropy == anisotropy_) return;
  clear();
  anisotropy_ = maxAnisotropy;
}

bool TextureLibrary::isSoftwareRenderer(const std::string& glRenderer) {
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "SWR", "Software Rasterizer"})
    if (glRenderer.find(name) != std::string::npos) return true;
  return false;
}

void TextureLibrary::setLimit(int limit) {
  limit = std::clamp(limit, 0, 3);
  if (limit == limit_) return;
  clear();
  limit_ = limit;
}

GLuint TextureLibrary::white() {
  if (!white_) {
    const std::uint32_t px = 0xffffffffu;
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  return white_;
}

GLuint TextureLibrary::get(const std::string& name) {
  if (name.empty()) return white();
  auto it = textures_.find(name);
  if (it != textures_.end()) return it->second;
  const GLuint t = make(name);
  // An unknown name is stored too, so its warning is not logged again until clear().
  textures_.emplace(name, t);
  return t;
}

GLuint TextureLibrary::make(const std::string& name) {
  // Limits 0 to 3 give 256, 128, 64 and 32 texels a side.
  const int size = 256 >> limit_;
  std::vector<std::uint8_t> px;
  bool tiles = true;
  if (!TexturePainter::paint(name, size, px, tiles)) {
    sky::logWarning("renderer: no procedural texture named '" + name + "'; drawing the material's colour alone");
    return white();
  }
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Track decks and the sea are seen at grazing angles: anisotropic
  // filtering keeps them from shimmering where the driver offers it.
  static const bool aniso = hasGlExtension("GL_EXT_texture_filter_anisotropic") ||
                            hasGlExtension("GL_ARB_texture_filter_anisotropic");
  if (aniso && anisotropy_ > 1) glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy_);
  // Clamping keeps the opposite edge from bleeding into pictures that do not repeat, such as
  // decals.
  const GLint wrap = tiles ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return t;
}

}  // namespace desktop
