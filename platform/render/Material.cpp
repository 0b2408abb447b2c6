#include "platform/render/Material.h"

namespace sky {

// "_Color" and "_MainTex" name the main colour and texture, as shaders
// conventionally call them; other names live in the property maps.
Color Material::getColor(std::string_view property) const {
  if (property == "_Color") return color;
  auto it = colors.find(property);
  return it == colors.end() ? Color{0, 0, 0, 0} : it->second;
}

void Material::setColor(std::string_view property, Color c) {
  if (property == "_Color") color = c;
  else colors[std::string(property)] = c;
}

std::string Material::getTexture(std::string_view property) const {
  if (property == "_MainTex") return mainTexture;
  auto it = textures.find(property);
  return it == textures.end() ? std::string() : it->second;
}

void Material::setTexture(std::string_view property, std::string texture) {
  if (property == "_MainTex") mainTexture = std::move(texture);
  else textures[std::string(property)] = std::move(texture);
}

std::shared_ptr<Material> Material::clone() const {
  auto m = std::make_shared<Material>(*this);
  m->name = name + " (Instance)";
  return m;
}

}  // namespace sky
