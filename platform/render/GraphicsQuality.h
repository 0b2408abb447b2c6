#pragma once
// The player's graphics choice, process-wide: a preset (low, medium, high,
// or auto), a frame cap and a battery saver. The renderer takes the lower of
// these figures and the render profile's (RenderPipelineAsset); the hosts
// pace their frames by frameCap() and size their canvas by maxPixelRatio.
//
// Auto starts from startLevel (medium on a phone, high elsewhere), watches
// the frame interval of the first seconds of play and steps down one level
// each time a window of play frames stays slow; it never steps up within a
// launch, so a scene that is briefly cheap cannot make it swing.
//
// Tunables (per level, in kLevels): renderScale (share of the window's
// pixels the 3D view is drawn at), shadowResolution (texels square, 0 none),
// effectDensity (share of the particle budget), nightLights (point and spot
// lights at most under a night sky), msaa (samples of the 3D view, 0 none),
// maxPixelRatio (canvas pixels per CSS pixel in the browser).
// Battery saver: 30 fps and batterySaverScale of the resolution.
// Auto: kWarmupSeconds of play ignored after a scene starts, then windows of
// kWindowSeconds; a window whose median interval is over kSlowFactor times
// the cap's interval is slow.
#include <string>
#include <vector>

#include "platform/render/RenderPipelineAsset.h"

namespace sky {

struct QualityLevel {
  const char* name;
  float renderScale;
  int shadowResolution;
  float effectDensity;
  int nightLights;
  int msaa;
  float maxPixelRatio;
};

class GraphicsQuality {
 public:
  enum class Preset { Auto = 0, Low = 1, Medium = 2, High = 3 };

  static constexpr float kBatterySaverScale = 0.75f;
  static constexpr double kWarmupSeconds = 1.0;
  static constexpr double kWindowSeconds = 2.5;
  static constexpr double kSlowFactor = 1.3;

  static GraphicsQuality& current();
  // The figures of a fixed level (Low, Medium or High).
  static const QualityLevel& level(Preset p);
  static const char* presetName(Preset p);

  // The choice as saved (GameOptions keeps it); a preset out of range is
  // auto, a cap other than 30 is 60.
  void setPreset(int preset);
  void setFrameCap(int fps);
  void setBatterySaver(bool on) { batterySaver_ = on; }
  // Where auto starts: medium on a phone (its canvas stays at 1.5 device
  // pixels per CSS pixel), high elsewhere. Resets what auto learned.
  void setStartLevel(Preset p);

  Preset preset() const { return preset_; }
  // The fixed level in force: the preset, or the one auto is on.
  Preset activeLevel() const { return preset_ == Preset::Auto ? autoLevel_ : preset_; }
  int frameCap() const { return batterySaver_ ? 30 : frameCap_; }
  int chosenFrameCap() const { return frameCap_; }
  bool batterySaver() const { return batterySaver_; }
  // The active level's figures with the battery saver applied.
  QualityLevel effective() const;
  // The render profile as this choice trims it: the lower of each figure.
  RenderPipelineAsset trim(const RenderPipelineAsset& profile) const;
  // One line for the figures overlay: "auto: medium  scale 0.80 ...".
  std::string describe() const;

  // The interval since the last drawn frame, in ms; `playing` while a level
  // runs (menus and loading screens do not teach auto anything). A change of
  // scene starts a new warm-up. Returns true when auto stepped down.
  bool frameMeasured(double intervalMs, bool playing);
  // The level changes auto made this launch, oldest first ("high->medium").
  const std::vector<std::string>& autoSteps() const { return steps_; }

 private:
  Preset preset_ = Preset::Auto;
  Preset startLevel_ = Preset::High;
  Preset autoLevel_ = Preset::High;
  int frameCap_ = 60;
  bool batterySaver_ = false;
  double playedMs_ = 0;
  std::vector<double> window_;
  double windowMs_ = 0;
  std::vector<std::string> steps_;
};

}  // namespace sky
