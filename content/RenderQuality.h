#pragma once
// The render-quality object of "Splash": RenderPipelineSettings with the two
// profiles the game ships (RenderPipelineAsset::low for devices of 2500 MB
// or less, ::high otherwise). The choice is process-wide, so the one pick at
// start-up holds for every later scene.
#include "platform/core/Engine.h"

namespace content {

sky::Object* buildRenderQuality(sky::Engine& engine);

}  // namespace content
