#pragma once
// A render profile: what the renderer spends on a frame. Assets are shared
// by reference; a scene holds two (see RenderPipelineSettings) and the
// device's memory picks one at start-up.
//
// Tunables: shadowResolution texels square (0 = no shadows), shadowDistance
// metres from the camera, renderScale fraction of the window's pixels the
// 3D view is drawn at (the UI always draws at full resolution),
// maxParticles across all emitters, antiAliasing: 0 none, 1 an edge filter
// on the finished picture, 2 or more that many samples per pixel where the
// GPU multisamples (software GL gets the edge filter instead);
// nightLights point and spot lights at most under a night sky.
#include <memory>
#include <string>

namespace sky {

class RenderPipelineAsset {
 public:
  std::string name = "High";
  int shadowResolution = 2048;
  float shadowDistance = 90;
  float renderScale = 1;
  int maxParticles = 2000;
  int nightLights = 12;
  int antiAliasing = 4;

  bool shadows() const { return shadowResolution > 0; }

  // The two profiles the game ships: no shadows and 70 % resolution for
  // small devices, full quality otherwise.
  static std::shared_ptr<RenderPipelineAsset> low();
  static std::shared_ptr<RenderPipelineAsset> high();
};

using RenderPipelineAssetPtr = std::shared_ptr<RenderPipelineAsset>;

}  // namespace sky
