/*
 * Builds the two render profiles as a new asset on each call, so editing one result leaves the
 * others alone.
 */
#include "platform/render/RenderPipelineAsset.h"

namespace sky {

std::shared_ptr<RenderPipelineAsset> RenderPipelineAsset::low() {
  auto a = std::make_shared<RenderPipelineAsset>();
  a->name = "Low";
  a->shadowResolution = 0;
  a->shadowDistance = 0;
  a->renderScale = 0.7f;
  a->maxParticles = 600;
  a->antiAliasing = 1;
  return a;
}

// The class's member defaults are this profile; low() also inherits those it does not set, such as
// nightLights.
std::shared_ptr<RenderPipelineAsset> RenderPipelineAsset::high() { return std::make_shared<RenderPipelineAsset>(); }

}  // namespace sky
