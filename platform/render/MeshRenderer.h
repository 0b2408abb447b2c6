#pragma once
// Draws a mesh with a material. The material is shared (an asset) until
// material() is asked for, which gives this renderer its own copy, the way
// a component that tints only its own object expects.
#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace sky {

class MeshRenderer : public Component {
 public:
  MeshPtr mesh;
  bool castShadows = true;
  bool receiveShadows = true;

  const MaterialPtr& sharedMaterial() const { return material_; }
  void setSharedMaterial(MaterialPtr m) {
    material_ = std::move(m);
    ownsInstance_ = false;
  }
  // This renderer's own instance (made on first use).
  const MaterialPtr& material();
  void setMaterial(MaterialPtr m) { setSharedMaterial(std::move(m)); }

 private:
  MaterialPtr material_;
  bool ownsInstance_ = false;
};

}  // namespace sky
