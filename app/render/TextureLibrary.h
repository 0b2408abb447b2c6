#pragma once
// Procedural textures by name. Materials name their main texture (the
// content lists every name it uses in content/Textures.h); the first use of
// a name paints it on the CPU and uploads it with mipmaps. The names painted
// here are the table in TexturePainter.cpp; any other name draws plain white
// (the material's colour alone) and is reported once.
//
// Tunables: 256 texels square at full quality, halved per step of the
// texture limit of the quality settings; anisotropic filtering up to 8x on
// hardware renderers and none on software rasterizers (see setAnisotropy).
#include "app/render/Gl.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace desktop {

class TextureLibrary {
 public:
  ~TextureLibrary();
  // A texture for `name`; empty names and unknown names give white.
  GLuint get(const std::string& name);
  GLuint white();
  // Forgets every upload (the quality level changed).
  void clear();
  // The resolution limit in force (0 full, 1 half, ...); a change repaints.
  void setLimit(int limit);
  // The most anisotropic filtering that uploads ask for; 1 switches it off.
  // llvmpipe's anisotropic sampler walks the footprint texel by texel, so on
  // a surface whose texture repeats thousands of times per triangle (the
  // sea) one frame would take minutes: software renderers get 1.
  void setAnisotropy(float maxAnisotropy);
  // Whether a GL_RENDERER string names a software rasterizer.
  static bool isSoftwareRenderer(const std::string& glRenderer);

 private:
  GLuint make(const std::string& name);
  std::unordered_map<std::string, GLuint> textures_;
  GLuint white_ = 0;
  int limit_ = 0;
  float anisotropy_ = 8;
};

}  // namespace desktop
