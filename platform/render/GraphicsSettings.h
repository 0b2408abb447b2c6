#pragma once
// Which render profile is in force, process-wide: the graphics settings'
// default pipeline and the current quality level's pipeline, which wins
// when set. With neither set the renderer uses the high profile.
#include "platform/render/RenderPipelineAsset.h"

namespace sky {

struct GraphicsSettings {
  static inline RenderPipelineAssetPtr defaultRenderPipeline;
  static inline RenderPipelineAssetPtr qualityRenderPipeline;

  static RenderPipelineAssetPtr activeRenderPipeline() {
    return qualityRenderPipeline ? qualityRenderPipeline : defaultRenderPipeline;
  }
};

}  // namespace sky
