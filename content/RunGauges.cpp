/*
 * Each frame this reads the HUD switch first and stops there if the gauges are hidden; otherwise
 * it works down from the car's speed and nitro to the path progress and then the race. The later
 * steps lean on the earlier ones: the race gap reuses the distance found for the progress line and
 * needs the same usable path. Results are kept in the shown fields and then copied to the widgets,
 * nearly all of which may be missing.
 */
#include "content/RunGauges.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Scripts/GameManager.h"
#include "Scripts/MenuManager.h"
#include "Scripts/NosHolder.h"
#include "content/levels/TrackLevel.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/FollowCamera.h"
#include "shell/PrefKeys.h"
#include "shell/Prefs.h"

namespace content {

using namespace sky;

namespace {

constexpr int kRaceMode = 4;

// Depth first, with the starting object included. The result is in tree order, not path order, so
// the caller sorts what it derives from it.
void collectTagged(Object* o, const std::string& tag, std::vector<Object*>& out) {
  if (o->tag() == tag) out.push_back(o);
  for (int i = 0; i < o->childCount(); ++i) collectTagged(o->child(i), tag, out);
}

// Writes only on a change, so a text that stays the same from frame to frame is not assigned
// again.
void setText(Text* t, const std::string& s) {
  if (t && t->text != s) t->text = s;
}

// Moves a marker to fraction f of its parent's width.
void placeAt(UiRect* r, float f) {
  // Both x anchors go to the same fraction with no offset, so the marker stays in place when the
  // parent's width changes; the vertical placement is untouched.
  if (r) {
    r->anchorMin.x = r->anchorMax.x = std::clamp(f, 0.0f, 1.0f);
    r->anchoredPosition.x = 0;
  }
}
void placeAt(Object* o, float f) { placeAt(o ? o->getComponent<UiRect>() : nullptr, f); }

}  // namespace

bool RunGauges::gaugesHidden() { return prefs::getInt(keys::HudGaugesHidden) == 1; }

void RunGauges::toggleGauges() {
  prefs::setInt(keys::HudGaugesHidden, gaugesHidden() ? 0 : 1);
  applySwitch();
}

// Each object is switched only when its state differs from the preference. The result tells update
// whether to go on, and toggleGauges calls this too, so a press shows at once.
bool RunGauges::applySwitch() {
  const bool hidden = gaugesHidden();
  if (gauges && gauges->activeSelf() == hidden) gauges->setActive(!hidden);
  if (switchOn && switchOn->activeSelf() == hidden) switchOn->setActive(!hidden);
  if (switchOff && switchOff->activeSelf() != hidden) switchOff->setActive(hidden);
  return hidden;
}

TrackLevel* RunGauges::runLevel() {
  GameManager* gm = GameManager::instance.get();
  return level_.of(gm ? gm->gameplaylevelobjshide3.get() : nullptr);
}

// Savepoints become sorted fractions of the path: one 150 m along a 600 m path gives 0.25. Marks
// beyond the number of savepoints are hidden, and savepoints beyond the number of marks get none.
void RunGauges::placeCheckpoints(const TrackLevel& level) {
  checkpointFractions.clear();
  std::vector<Object*> points;
  collectTagged(&level.object(), "Savepoint", points);
  // At least 1, so the division below cannot be by zero.
  const float len = std::max(1.0f, level.pathLength);
  for (Object* p : points) checkpointFractions.push_back(std::clamp(level.distanceAlongPath(p->transform().position()) / len, 0.0f, 1.0f));
  std::sort(checkpointFractions.begin(), checkpointFractions.end());
  for (std::size_t i = 0; i < checkpointMarks.size(); ++i) {
    Object* mark = checkpointMarks[i].get();
    if (!mark) continue;
    const bool used = i < checkpointFractions.size();
    mark->setActive(used);
    if (used) placeAt(mark, checkpointFractions[i]);
  }
}

void RunGauges::update() {
  // While hidden, the shown fields keep their last values.
  if (applySwitch()) return;
  GameManager* gm = GameManager::instance.get();

  if (UiRect* r = speedometerRect_.of(speedometer.get())) {
    // The resting height is taken once, before any lift. Taking it again while the bar is up would
    // add another 220 each frame.
    if (!speedometerPlaced_) {
      speedometerY_ = r->anchoredPosition.y;
      speedometerPlaced_ = true;
    }
    constexpr float kObjectiveBarRoom = 220;  // the bar and the records strip on it
    const bool barUp = gm && gm->objectivebarpanel && gm->objectivebarpanel->activeInHierarchy();
    r->anchoredPosition.y = speedometerY_ + (barUp ? kObjectiveBarRoom : 0);
  }
  CarController* car = gm ? gm->carController.get() : nullptr;

  // Speed.
  shownSpeed = car ? std::max(0.0f, car->speed) : 0.0f;
  setText(speedText.get(), std::to_string(static_cast<int>(std::lround(shownSpeed))));
  // At the default full scale of 260, a speed of 130 fills half the bar. The lower bound of 1
  // keeps a zero scale from dividing.
  if (speedFill) speedFill->fillAmount = std::clamp(shownSpeed / std::max(1.0f, fullScaleSpeed), 0.0f, 1.0f);

  // Nitro: how far the burn has widened the view, so the gauge fills while
  // it burns and drains as the view narrows back.
  const NosHolder* nos = nos_.of(car ? &car->object() : nullptr);
  const FollowCamera* follow = follow_.of(gm ? gm->mainCamera.get() : nullptr);
  shownNitro = 0;
  // With a minFOV of 60 and a MaxFOV of 80, a view of 70 gives 0.5. The strict comparison also
  // rules out a zero divisor.
  if (nos && follow && nos->MaxFOV > nos->minFOV)
    shownNitro = std::clamp((follow->maxFieldOfView - nos->minFOV) / (nos->MaxFOV - nos->minFOV), 0.0f, 1.0f);
  // A burn that has only just begun still shows a sliver of 5 percent.
  if (nos && nos->IsNosRun) shownNitro = std::max(shownNitro, 0.05f);
  if (nitroFill) nitroFill->fillAmount = shownNitro;
  if (nitroGlow) {
    const bool burning = nos && nos->IsNosRun;
    if (nitroGlow->activeSelf() != burning) nitroGlow->setActive(burning);
  }

  // Progress along the level's path, start to finish.
  TrackLevel* level = runLevel();
  // A looping path has no finish to measure to, and a length above 1 keeps the division below
  // sound. Without a path the race box is hidden as well.
  const bool hasPath = level && !level->pathLoops && level->path.size() >= 2 && level->pathLength > 1;
  if (progressBox && progressBox->activeSelf() != hasPath) progressBox->setActive(hasPath);
  float along = 0;
  if (hasPath) {
    // The marks are laid out again only when the level object changes, not every frame.
    if (placedFor_.get() != &level->object()) {
      placedFor_ = &level->object();
      placeCheckpoints(*level);
    }
    if (car) along = level->distanceAlongPath(car->transform().position());
    shownProgress = std::clamp(along / level->pathLength, 0.0f, 1.0f);
    if (progressFill) progressFill->fillAmount = shownProgress;
    placeAt(progressCarRect_.of(progressCar.get()), shownProgress);
    const int metres = static_cast<int>(std::lround(std::max(0.0f, level->pathLength - along)));
    setText(remainingText.get(), std::to_string(metres) + " M");
  } else {
    shownProgress = 0;
  }

  // The race: who is ahead along the path, and by how much.
  const bool race = MenuManager::singleModeIntValue == kRaceMode;
  Object* rival = gm ? gm->carAIMP.get() : nullptr;
  const bool showRace = race && hasPath && car && rival && rival->activeInHierarchy();
  if (raceBox && raceBox->activeSelf() != showRace) raceBox->setActive(showRace);
  shownPosition = 0;
  shownGap = 0;
  if (showRace) {
    // With the car at 350 m and the rival at 338 m the gap is 12, shown as "1ST" and "+12 M". A
    // tie counts as first.
    shownGap = along - level->distanceAlongPath(rival->transform().position());
    shownPosition = shownGap >= 0 ? 1 : 2;
    setText(positionText.get(), shownPosition == 1 ? "1ST" : "2ND");
    char gap[32];
    std::snprintf(gap, sizeof gap, "%+d M", static_cast<int>(std::lround(shownGap)));
    setText(gapText.get(), gap);
  }
}

SKY_BIND(RunGauges) {
  b.field("fullScaleSpeed", &RunGauges::fullScaleSpeed);
  b.field("shownSpeed", &RunGauges::shownSpeed);
  b.field("shownNitro", &RunGauges::shownNitro);
  b.field("shownProgress", &RunGauges::shownProgress);
  b.field("shownPosition", &RunGauges::shownPosition);
  b.field("shownGap", &RunGauges::shownGap);
  b.op("toggleGauges", &RunGauges::toggleGauges);
}

}  // namespace content
