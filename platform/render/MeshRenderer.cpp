/*
 * Gives a renderer its own material on first request, and the same one again until another is set.
 */
#include "platform/render/MeshRenderer.h"

namespace sky {

const MaterialPtr& MeshRenderer::material() {
  if (!ownsInstance_) {
    // With no material set a default one is made, so callers need no null check.
    material_ = material_ ? material_->clone() : std::make_shared<Material>();
    ownsInstance_ = true;
  }
  return material_;
}

SKY_BIND(MeshRenderer) { b.field("castShadows", &MeshRenderer::castShadows); }

}  // namespace sky
