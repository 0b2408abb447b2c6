#include "content/environment/IslandGroup.h"

#include "content/Textures.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"

namespace content {

using namespace sky;

namespace {

// One material per style draws every island of it: the colours ride on the
// vertices, the texture only adds grain.
MaterialPtr groundMaterial(const std::string& name) {
  auto m = makeMaterial(name, {1, 1, 1, 1});
  m->mainTexture = std::string(textures::TerrainDetail);
  m->smoothness = 0.08f;
  return m;
}

MaterialPtr foamMaterial() {
  static const MaterialPtr m = makeMaterial("Shore Foam", {1, 1, 1, 1}, ShaderKind::Transparent);
  return m;
}

MaterialPtr propMaterial() {
  static const MaterialPtr m = [] {
    auto p = makeMaterial("Shore Props", {1, 1, 1, 1});
    p->smoothness = 0.12f;
    return p;
  }();
  return m;
}

}  // namespace

void IslandGroup::awake() {
  if (built) return;
  built = true;
  MeshBuilder land, foam, props;
  for (const IslandShape& s : shapes) buildIsland(s, land, foam, props, vegetation);
  // The world round the track casts no shadows.
  drawMerged(engine(), &object(), "Slopes", land, groundMaterial(groundName), false);
  drawMerged(engine(), &object(), "Shore", foam, foamMaterial(), false);
  drawMerged(engine(), &object(), "Rocks", props, propMaterial(), false);
}

SKY_BIND(IslandGroup) {
  b.field("vegetation", &IslandGroup::vegetation);
  b.field("built", &IslandGroup::built);
}

}  // namespace content
