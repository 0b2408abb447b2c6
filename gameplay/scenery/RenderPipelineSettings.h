#pragma once
// Chooses the render profile by the device's memory when it starts: 2500 MB
// or less takes defaultRenderPipelineAsset (the low profile: no shadows,
// lower resolution), more takes overrideRenderPipelineAsset. The choice
// becomes both the graphics settings' default pipeline and the pipeline of
// the current quality level.
#include "platform/core/Component.h"
#include "platform/render/RenderPipelineAsset.h"

class RenderPipelineSettings : public sky::Component {
 public:
  static constexpr int kLowMemoryMb = 2500;

  sky::RenderPipelineAssetPtr defaultRenderPipelineAsset;
  sky::RenderPipelineAssetPtr overrideRenderPipelineAsset;

 protected:
  void start() override;
};
