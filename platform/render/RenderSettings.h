#pragma once
// The look of the active scene (sky, ambient light, fog), reset when a scene
// loads, and the process-wide quality settings.
#include <string>

#include "platform/core/Engine.h"
#include "platform/render/Material.h"

namespace sky {

enum class RenderPipeline { Default, Lightweight };

class RenderSettings : public EngineSystem {
 public:
  static RenderSettings& of(Engine& engine);

  MaterialPtr skybox;  // ShaderKind::Sky: color is the zenith, "_Horizon" the horizon colour
  Color ambient{0.45f, 0.5f, 0.6f, 1};
  bool fog = true;
  Color fogColor{0.7f, 0.8f, 0.9f, 1};
  float fogStart = 150;  // world units
  float fogEnd = 900;

  void sceneUnloading() override;
};

struct QualitySettings {
  static inline int masterTextureLimit = 0;  // 0 full resolution, 1 half, 2 quarter
  static inline int pixelLightCount = 4;
  static inline RenderPipeline renderPipeline = RenderPipeline::Default;
};

}  // namespace sky
