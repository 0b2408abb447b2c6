#pragma once
// A material: colour, main texture with offset and scale, and named colour,
// texture and float properties. Materials are assets shared by reference
// (std::shared_ptr); a renderer that changes its own look asks for its own
// instance (MeshRenderer::material()).
#include <map>
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace sky {

enum class ShaderKind { Lit, Unlit, Transparent, Emissive, Sky, Water };

class Material {
 public:
  explicit Material(std::string name = "Material", Color color = {1, 1, 1, 1}) : name(std::move(name)), color(color) {}

  std::string name;
  ShaderKind shader = ShaderKind::Lit;
  Color color{1, 1, 1, 1};
  std::string mainTexture;  // name of a procedural texture; empty: plain colour
  Vec2 mainTextureOffset{0, 0};
  Vec2 mainTextureScale{1, 1};
  float metallic = 0;
  float smoothness = 0.3f;
  std::map<std::string, Color, std::less<>> colors;
  std::map<std::string, std::string, std::less<>> textures;
  std::map<std::string, float, std::less<>> floats;

  Color getColor(std::string_view property) const;
  void setColor(std::string_view property, Color c);
  std::string getTexture(std::string_view property) const;
  void setTexture(std::string_view property, std::string texture);

  std::shared_ptr<Material> clone() const;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr makeMaterial(std::string name, Color color, ShaderKind shader = ShaderKind::Lit) {
  auto m = std::make_shared<Material>(std::move(name), color);
  m->shader = shader;
  return m;
}

}  // namespace sky
