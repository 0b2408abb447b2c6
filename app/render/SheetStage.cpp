/*
 * Prefs, device and content templates go into the engine before the scene is loaded, and the
 * camera is looked up last because it lives in that scene.
 */
#include "app/render/SheetStage.h"

#include "content/Scenes.h"

namespace desktop {

using namespace sky;

SheetStage::SheetStage(const std::string& scene, SceneBuilder build, const std::string& cameraObject) {
  engine_.setPrefs(&prefs_);
  engine_.setDevice(&device_);
  content::registerAll(engine_);
  engine_.registerScene(scene, std::move(build));
  engine_.loadSceneNow(scene);
  cameraObject_ = engine_.findObject(cameraObject);
  if (cameraObject_) camera_ = cameraObject_->getComponent<Camera>();
}

}  // namespace desktop
