/*
 * Each material is built on the first call, inside a function-local static, and the same pointer
 * is returned from then on.
 */
#include "content/environment/Sky.h"

#include "content/Textures.h"

namespace content {

sky::MaterialPtr daySky() {
  static sky::MaterialPtr m = [] {
    // The static's initialiser runs once even if threads race to the first call; later calls skip
    // it, so a colour set on the returned material stays set.
    auto s = sky::makeMaterial("Sky Day", {0.25f, 0.52f, 0.92f, 1}, sky::ShaderKind::Sky);
    s->mainTexture = std::string(textures::SkyDay);
    s->setColor("_Horizon", {0.78f, 0.88f, 0.98f, 1});
    s->setColor("_Sun", {1, 0.95f, 0.8f, 1});
    return s;
  }();
  return m;
}

sky::MaterialPtr nightSky() {
  static sky::MaterialPtr m = [] {
    auto s = sky::makeMaterial("Sky Night", {0.02f, 0.03f, 0.1f, 1}, sky::ShaderKind::Sky);
    s->mainTexture = std::string(textures::SkyNight);
    s->setColor("_Horizon", {0.12f, 0.14f, 0.3f, 1});
    s->setColor("_Sun", {0.8f, 0.85f, 1, 1});
    return s;
  }();
  return m;
}

std::vector<sky::MaterialPtr> skyboxes() { return {daySky(), nightSky()}; }

}  // namespace content
