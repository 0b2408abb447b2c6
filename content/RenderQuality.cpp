/*
 * Creates one object whose settings component is handed both a low and a high pipeline profile;
 * nothing is chosen between them here.
 */
#include "content/RenderQuality.h"

#include "scenery/RenderPipelineSettings.h"

namespace content {

using namespace sky;

Object* buildRenderQuality(Engine& engine) {
  Object* o = engine.createObject("RenderQuality");
  auto* settings = o->addComponent<RenderPipelineSettings>();
  settings->defaultRenderPipelineAsset = RenderPipelineAsset::low();
  settings->overrideRenderPipelineAsset = RenderPipelineAsset::high();
  return o;
}

}  // namespace content
