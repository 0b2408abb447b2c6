#pragma once
// The engine the picture tools draw in (the car and scenery sheets, the car
// pictures): an in-memory save, so a tool writes nothing to the player's,
// a stand-in device, every template the game registers, and one stage
// scene of the tool's own, loaded at once. The stage names the object that
// holds its camera; the shots are drawn with the high render pipeline.
#include <string>

#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderPipelineAsset.h"

namespace desktop {

class SheetStage {
 public:
  // Builds the stage `scene` with `build` and finds its camera on the
  // object named `cameraObject` (null when the stage has none).
  SheetStage(const std::string& scene, sky::SceneBuilder build, const std::string& cameraObject);
  SheetStage(const SheetStage&) = delete;
  SheetStage& operator=(const SheetStage&) = delete;

  sky::Engine& engine() { return engine_; }
  sky::Object* cameraObject() const { return cameraObject_; }
  sky::Camera* camera() const { return camera_; }
  const sky::RenderPipelineAsset& pipeline() const { return *pipeline_; }

 private:
  // Declared after the save and the device it uses, the engine is
  // destroyed before them.
  sky::MemoryPreferenceStore prefs_;
  sky::Device device_;
  sky::Engine engine_;
  sky::Object* cameraObject_ = nullptr;
  sky::Camera* camera_ = nullptr;
  sky::RenderPipelineAssetPtr pipeline_ = sky::RenderPipelineAsset::high();
};

}  // namespace desktop
