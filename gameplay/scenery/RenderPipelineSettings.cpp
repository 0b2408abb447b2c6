/*
 * Picks one of two render pipeline assets by system memory at start and assigns it to both
 * graphics settings; exactly kLowMemoryMb still counts as small.
 */
#include "scenery/RenderPipelineSettings.h"

#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/render/GraphicsSettings.h"

using namespace sky;

void RenderPipelineSettings::start() {
  const bool small = engine().device().systemMemoryMb() <= kLowMemoryMb;
  const RenderPipelineAssetPtr chosen = small ? defaultRenderPipelineAsset : overrideRenderPipelineAsset;
  GraphicsSettings::defaultRenderPipeline = chosen;
  GraphicsSettings::qualityRenderPipeline = chosen;
}

SKY_BIND(RenderPipelineSettings) {}
