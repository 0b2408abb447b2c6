/*
 * Holds the player's graphics choice and turns it into figures for the renderer. The active
 * level's row is copied by effective(), which applies the battery saver, and trim() then caps a
 * render profile with the result. Separately, frameMeasured() collects frame intervals during play
 * and lowers the automatic level when their median is too long, which changes what the next
 * effective() returns.
 */
#include "platform/render/GraphicsQuality.h"

#include <algorithm>
#include <cmath>
#include <cstdio>


namespace sky {

namespace {

// Low: a phone's small canvas, no shadows, few particles. High: everything
// the renderer has. Medium sits between, with a phone's 1.5 pixel ratio.
constexpr QualityLevel kLevels[] = {
    {"low", 0.6f, 0, 0.35f, 2, 0, 1.0f},
    {"medium", 0.8f, 1024, 0.7f, 6, 0, 1.5f},
    {"high", 1.0f, 2048, 1.0f, 12, 4, 2.0f},
};

// Checked before the cast, so a saved number outside 0 to 3 becomes Auto instead of an enum value
// with no name.
GraphicsQuality::Preset presetOf(int v) {
  return v >= 0 && v <= 3 ? static_cast<GraphicsQuality::Preset>(v) : GraphicsQuality::Preset::Auto;
}

}  // namespace

GraphicsQuality& GraphicsQuality::current() {
  static GraphicsQuality q;
  return q;
}

const QualityLevel& GraphicsQuality::level(Preset p) {
  // Presets count from 1 and rows from 0. Auto has no row of its own and clamps to the low one, so
  // callers pass activeLevel() instead.
  const int i = std::clamp(static_cast<int>(p), 1, 3) - 1;
  return kLevels[i];
}

const char* GraphicsQuality::presetName(Preset p) { return p == Preset::Auto ? "auto" : level(p).name; }

void GraphicsQuality::setPreset(int preset) { preset_ = presetOf(preset); }

void GraphicsQuality::setFrameCap(int fps) { frameCap_ = fps == 30 ? 30 : 60; }

void GraphicsQuality::setStartLevel(Preset p) {
  startLevel_ = p == Preset::Auto ? Preset::High : p;
  autoLevel_ = startLevel_;
  steps_.clear();
  playedMs_ = 0;
  window_.clear();
  windowMs_ = 0;
}

QualityLevel GraphicsQuality::effective() const {
  QualityLevel q = level(activeLevel());
  // Scales a copy, so the table keeps its figures: medium's 0.8 becomes 0.6.
  if (batterySaver_) q.renderScale *= kBatterySaverScale;
  return q;
}

RenderPipelineAsset GraphicsQuality::trim(const RenderPipelineAsset& profile) const {
  const QualityLevel q = effective();
  RenderPipelineAsset p = profile;
  p.renderScale = std::min(profile.renderScale, q.renderScale);
  // Zero on either side means no shadows, so it wins over any size.
  p.shadowResolution = profile.shadows() && q.shadowResolution > 0 ? std::min(profile.shadowResolution, q.shadowResolution) : 0;
  // The density is a share of the profile's own budget, not a cap: 1000 particles at low's 0.35
  // become 350.
  p.maxParticles = static_cast<int>(std::lround(profile.maxParticles * std::clamp(q.effectDensity, 0.0f, 1.0f)));
  p.nightLights = std::min(profile.nightLights, q.nightLights);
  p.antiAliasing = std::min(profile.antiAliasing, q.msaa);
  return p;
}

std::string GraphicsQuality::describe() const {
  const QualityLevel q = effective();
  char buf[200];
  std::snprintf(buf, sizeof buf, "graphics %s%s%s   scale %.2f   shadows %d   effects %d%%   night lights %d   msaa %d   cap %d fps%s",
                presetName(preset_), preset_ == Preset::Auto ? ": " : "",
                preset_ == Preset::Auto ? presetName(autoLevel_) : "", q.renderScale, q.shadowResolution,
                static_cast<int>(q.effectDensity * 100 + 0.5f), q.nightLights, q.msaa, frameCap(),
                batterySaver_ ? "   battery saver" : "");
  return buf;
}

bool GraphicsQuality::frameMeasured(double intervalMs, bool playing) {
  if (!playing) {
    // Out of play: the next level run warms up again.
    playedMs_ = 0;
    window_.clear();
    windowMs_ = 0;
    return false;
  }
  // Written as a negated test so that NaN is rejected too.
  if (!(intervalMs > 0) || intervalMs > 1000) return false;  // a hitch (a load, a hidden tab) is no frame rate
  playedMs_ += intervalMs;
  if (playedMs_ < kWarmupSeconds * 1000) return false;
  window_.push_back(intervalMs);
  windowMs_ += intervalMs;
  if (windowMs_ < kWindowSeconds * 1000) return false;
  // Only the middle element needs its sorted place. The median ignores a few long frames that
  // would pull an average up.
  std::nth_element(window_.begin(), window_.begin() + static_cast<std::ptrdiff_t>(window_.size() / 2), window_.end());
  const double median = window_[window_.size() / 2];
  window_.clear();
  windowMs_ = 0;
  // Checked after the window is emptied, so a fixed preset does not let samples pile up. Low has
  // no level beneath it.
  if (preset_ != Preset::Auto || autoLevel_ == Preset::Low) return false;
  // At a 60 fps cap the limit is 1.3 * 16.7, about 21.7 ms; at 30 fps it is about 43.3 ms.
  if (median <= kSlowFactor * 1000.0 / frameCap()) return false;
  const Preset lower = static_cast<Preset>(static_cast<int>(autoLevel_) - 1);
  steps_.push_back(std::string(presetName(autoLevel_)) + "->" + presetName(lower));
  autoLevel_ = lower;
  return true;
}

}  // namespace sky
