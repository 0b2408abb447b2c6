/*
 * Button handlers change GraphicsQuality, Input or the preference store, and update() rereads
 * those same places and rewrites the labels, so no handler touches a label itself. The graphics
 * handlers change the live GraphicsQuality first and then save what it reports back. Vibration has
 * no live object: its saved key is the whole state. The tilt zone goes through tiltZoneDegrees()
 * for startup, button and label alike, so all three agree on how a missing or odd saved value
 * reads.
 */
#include "options/GameOptions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/GraphicsQuality.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

using sky::GraphicsQuality;

namespace {

std::string upper(const char* s) {
  std::string u(s);
  // std::toupper is undefined for negative values, so each character passes through unsigned char
  // first.
  std::transform(u.begin(), u.end(), u.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return u;
}

void show(sky::Ref<sky::Text>& label, const std::string& text) {
  // update() calls this repeatedly; comparing first leaves a label untouched while its text stays
  // the same.
  if (label && label->text != text) label->text = text;
}

}  // namespace

void GameOptions::applySaved(sky::PreferenceStore& prefs, sky::Engine& engine) {
  GraphicsQuality& q = GraphicsQuality::current();
  q.setPreset(prefs.getInt(keys::skyGraphics));
  q.setFrameCap(prefs.getInt(keys::skyFrameCap));
  q.setBatterySaver(prefs.getInt(keys::skyBatterySaver) == 1);
  sky::Input::of(engine).setTiltNeutralDegrees(tiltZoneDegrees(prefs));
}

// The key stores the opposite of the answer: 1 means off, and any other number reads as on.
bool GameOptions::vibrationOn() { return prefs::getInt(keys::skyVibrationOff) != 1; }

float GameOptions::tiltZoneDegrees(sky::PreferenceStore& prefs) {
  // 0 is a valid zone, so a missing key must be told apart from a saved 0 before the value is
  // read.
  if (!prefs.find(keys::skyTiltZone)) return kDefaultTiltZone;
  const float deg = prefs.getFloat(keys::skyTiltZone);
  // std::clamp would let NaN through, hence the finite check first. A saved 12 reads as 10, -1 as
  // 0, and infinity as the default.
  return std::isfinite(deg) ? std::clamp(deg, kTiltZones.front(), kTiltZones.back()) : kDefaultTiltZone;
}

void GameOptions::Graphics_next() { Set_graphics((static_cast<int>(GraphicsQuality::current().preset()) + 1) % 4); }

void GameOptions::Set_graphics(int preset) {
  GraphicsQuality& q = GraphicsQuality::current();
  q.setPreset(preset);
  // Saves the preset in force after the call, not the argument, so the store and GraphicsQuality
  // agree.
  prefs::setInt(keys::skyGraphics, static_cast<int>(q.preset()));
}

void GameOptions::FrameCap_toggle() {
  GraphicsQuality& q = GraphicsQuality::current();
  // A cap other than 60 goes to 60, so an unexpected value joins the cycle at the next press.
  q.setFrameCap(q.chosenFrameCap() == 60 ? 30 : 60);
  prefs::setInt(keys::skyFrameCap, q.chosenFrameCap());
}

void GameOptions::BatterySaver_toggle() {
  GraphicsQuality& q = GraphicsQuality::current();
  q.setBatterySaver(!q.batterySaver());
  prefs::setInt(keys::skyBatterySaver, q.batterySaver() ? 1 : 0);
}

void GameOptions::Vibration_toggle() { prefs::setInt(keys::skyVibrationOff, vibrationOn() ? 1 : 0); }

void GameOptions::TiltZone_next() {
  // The small margin added below makes a value just under a step count as that step: 2.9995 moves
  // on to 5, not to 3.
  const float now = tiltZoneDegrees(engine().prefs());
  // The first zone past the current one; a value between two steps goes to the next.
  const auto next = std::upper_bound(kTiltZones.begin(), kTiltZones.end(), now + 1e-3f);
  // From 10 there is no larger zone, so the cycle wraps to 0.
  const float zone = next == kTiltZones.end() ? kTiltZones.front() : *next;
  prefs::setFloat(keys::skyTiltZone, zone);
  sky::Input::of(engine()).setTiltNeutralDegrees(zone);
}

void GameOptions::update() {
  const GraphicsQuality& q = GraphicsQuality::current();
  std::string graphics = upper(GraphicsQuality::presetName(q.preset()));
  // Auto shows two names, the choice itself and in brackets the level active now.
  if (q.preset() == GraphicsQuality::Preset::Auto)
    graphics += " (" + upper(GraphicsQuality::presetName(q.activeLevel())) + ")";
  show(graphicsText, graphics);
  show(frameCapText, std::to_string(q.chosenFrameCap()) + " FPS");
  show(batterySaverText, q.batterySaver() ? "ON" : "OFF");
  show(vibrationText, vibrationOn() ? "ON" : "OFF");
  char zone[16];
  // %g drops trailing zeros, so 3 prints without decimals; the two escaped bytes are the degree
  // sign in UTF-8.
  std::snprintf(zone, sizeof zone, "%g\xC2\xB0", tiltZoneDegrees(engine().prefs()));
  show(tiltZoneText, zone);
}

SKY_BIND(GameOptions) {
  b.op("Graphics_next", &GameOptions::Graphics_next);
  b.op("Set_graphics", &GameOptions::Set_graphics);
  b.op("FrameCap_toggle", &GameOptions::FrameCap_toggle);
  b.op("BatterySaver_toggle", &GameOptions::BatterySaver_toggle);
  b.op("Vibration_toggle", &GameOptions::Vibration_toggle);
  b.op("TiltZone_next", &GameOptions::TiltZone_next);
  b.field("graphicsText", &GameOptions::graphicsText);
  b.field("frameCapText", &GameOptions::frameCapText);
  b.field("batterySaverText", &GameOptions::batterySaverText);
  b.field("vibrationText", &GameOptions::vibrationText);
  b.field("tiltZoneText", &GameOptions::tiltZoneText);
}
