/*
 * Applies one of two fixed light setups, chosen from a stored preference that is read once at
 * start, so a later change has no effect on a component already started.
 */
#include "content/environment/DayNightLighting.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderSettings.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

namespace content {

void DayNightLighting::start() {
  const bool night = prefs::getInt(keys::DayAndNight) != 0;
  // Either light may be unset; ambient and fog are still applied.
  if (sun) sun->setActive(!night);
  if (moon) moon->setActive(night);
  auto& rs = sky::RenderSettings::of(engine());
  rs.ambient = night ? sky::Color{0.17f, 0.19f, 0.32f, 1} : sky::Color{0.5f, 0.55f, 0.62f, 1};
  rs.fogColor = night ? sky::Color{0.05f, 0.06f, 0.14f, 1} : sky::Color{0.72f, 0.82f, 0.93f, 1};
}

SKY_BIND(DayNightLighting) {
  b.field("sun", &DayNightLighting::sun);
  b.field("moon", &DayNightLighting::moon);
}

}  // namespace content
