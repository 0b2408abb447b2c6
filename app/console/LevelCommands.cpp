// Console commands of the generated levels and the autopilot.
#include <cmath>
#include <cstdio>
#include <ostream>

#include "app/console/Console.h"
#include "content/Templates.h"
#include "content/levels/Autopilot.h"
#include "content/levels/LevelGenerator.h"
#include "content/levels/TrackLevel.h"
#include "platform/core/Engine.h"
#include "platform/core/FieldTraits.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/vehicle/CarController.h"
#include "shell/PrefKeys.h"

namespace console {

using namespace sky;

namespace {

// Advances the game by one frame of fixed length, 1/60 s at 60 fps, however long the frame really
// takes. ctx.frame replaces the plain engine tick when it is set. fps must not be zero.
void tickOnce(Context& ctx) {
  const float dt = 1.0f / ctx.fps;
  if (ctx.frame) ctx.frame(dt);
  else ctx.engine.tick(dt);
}

// Null when there is no player car. Look the car up again after running frames, since a scene load
// or respawn may have replaced it.
Object* playerCar(Engine& e) {
  CarController* c = CarController::playerCar(e);
  return c ? &c->object() : nullptr;
}

// One enabled trigger collider among the object's components is enough; solid colliders beside it
// do not matter. Inactive objects are refused first, so a trigger that has been switched off is
// never a target for cmdDrive.
bool isLiveTrigger(Object* o) {
  if (!o->activeInHierarchy()) return false;
  for (auto& c : o->components())
    if (auto* col = dynamic_cast<Collider*>(c.get()); col && col->isTrigger && col->isActiveAndEnabled()) return true;
  return false;
}

std::string cmdAutopilot(Context& ctx, const Args& a) {
  if (a.size() == 1) {
    Object* car = playerCar(ctx.engine);
    auto* ap = car ? car->getComponent<content::Autopilot>() : nullptr;
    // An Autopilot that does not steer is the watcher added by cmdDrive, so it is reported as off.
    if (!ap || !ap->isActiveAndEnabled() || !ap->steer) {
      ctx.out << "autopilot off\n";
      return {};
    }
    ctx.out << "autopilot on\nrespawns " << ap->respawns << "\nfinished " << (ap->finished ? "true" : "false")
            << "\nlaps " << ap->laps << '\n';
    return {};
  }
  if (a.size() != 2 || (a[1] != "on" && a[1] != "off")) return "usage: autopilot [on|off]";
  const bool on = a[1] == "on";
  content::keepAutopilotOn(ctx.engine, on);
  // A null result with `on` is not an error: it is reported as waiting for the player car.
  content::Autopilot* ap = content::setAutopilot(ctx.engine, on);
  ctx.out << (on ? (ap ? "autopilot on\n" : "autopilot on (waiting for the player car)\n") : "autopilot off\n");
  return {};
}

// Picks the nearest untouched trigger ahead by distance along the level's path, places the car in
// it and runs frames until the car's Autopilot has recorded the touch. That record stays with the
// component, so repeating the command moves on to the next trigger.
std::string cmdDrive(Context& ctx, const Args& a) {
  if (a.size() != 2) return "usage: drive TAG";
  const std::string& tag = a[1];
  Object* car = playerCar(ctx.engine);
  if (!car) return "no player car in the scene";
  auto* level = ctx.engine.findComponent<content::TrackLevel>();
  if (!level) return "no level in the scene";
  auto* ap = car->getComponent<content::Autopilot>();
  if (!ap) {
    // Watch the triggers only; the driving stays with the player.
    ctx.engine.build([&] {
      ap = car->addComponent<content::Autopilot>();
      ap->steer = false;
    });
  }
  const float from = level->distanceAlongPath(car->transform().position());
  Object* target = nullptr;
  float best = 0;
  for (Object* o : ctx.engine.findObjectsWithTag(tag)) {
    if (!isLiveTrigger(o) || ap->hasTouched(o)) continue;
    const float s = level->distanceAlongPath(o->transform().position());
    // One metre of slack keeps a trigger level with the car in play: with the car at 120 m, one at
    // 119.5 m still counts and one at 118 m is skipped.
    if (s < from - 1) continue;
    if (!target || s < best) {
      target = o;
      best = s;
    }
  }
  if (!target) return "no trigger tagged '" + tag + "' ahead that the car has not entered";
  // Into the volume, facing along the path; the next physics step reports it.
  auto* controller = car->getComponent<CarController>();
  const Transform& t = target->transform();
  // Aims at the first path point more than 4 m beyond the trigger: for one at 50 m, the first past
  // 54 m. If the path ends sooner, ahead stays on the trigger, dir is zero and the trigger's own
  // rotation is used.
  Vec3 ahead = t.position();
  for (const Vec3& p : level->path)
    if (level->distanceAlongPath(p) > best + 4) {
      ahead = p;
      break;
    }
  Vec3 dir = ahead - t.position();
  dir.y = 0;
  // The angle is measured from +z towards +x, so dir (1, 0, 0) gives a quarter turn about the y
  // axis. The length test avoids taking a direction from a zero vector.
  const Quat facing = glm::length(dir) > 1e-3f ? glm::angleAxis(std::atan2(dir.x, dir.z), Vec3(0, 1, 0)) : t.rotation();
  controller->placeAt(t.position() + Vec3(0, 0.4f, 0), facing);
  // The frames may end the level or replace the car (a finish, a scene
  // load, a respawn): hold both by Ref and stop when either is gone.
  const std::string targetName = target->name();
  const Ref<content::Autopilot> watcher(ap);
  const Ref<Object> trigger(target);
  // Both Refs are tested before hasTouched, which needs the watcher alive. The limit of 60 frames
  // is one second at 60 fps, and a quit request ends the wait early.
  for (int i = 0; i < 60 && watcher && trigger && !watcher->hasTouched(target) && !ctx.quit; ++i) tickOnce(ctx);
  if (!watcher || !trigger) return "the car or " + targetName + " left the scene while driving to it";
  if (!watcher->hasTouched(target)) return "the car did not enter " + targetName + " within 60 frames";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(best));
  ctx.out << "entered " << targetName << " at " << buf << " m\n";
  return {};
}

std::string cmdLevel(Context& ctx, const Args& a) {
  if (a.size() == 2 && a[1] == "info") {
    auto* level = ctx.engine.findComponent<content::TrackLevel>();
    if (!level) return "no level in the scene";
    ctx.out << level->describeCounts();
    return {};
  }
  if (a.size() == 3 && a[1] == "play") {
    std::string path;
    int n = 0;
    if (a[2] == "park") path = content::kFreeParkPath;
    else if (a[2] == "race") path = content::kRaceTrackPath;
    else if (parseInt(a[2], n) && n >= 1 && n <= content::kLevelCount) path = content::levelTemplatePath(n);
    else return "level play: '" + a[2] + "' is not a level (1 to 100, park or race)";
    // The preference counts cars from 0 and the request from 1: a stored 3 asks for car 4. A value
    // outside 0 to 9 falls back to 0, so car 1 is loaded.
    int car = ctx.prefs.getInt(keys::SelectedCar);
    if (car < 0 || car > 9) car = 0;
    content::requestLevelPlay(ctx.engine, path, car + 1);
    tickOnce(ctx);  // the scene loads at the end of this frame
    // The request itself reports nothing here, so success is judged by finding a TrackLevel once
    // the frame has run.
    if (!ctx.engine.findComponent<content::TrackLevel>()) return "level play: '" + path + "' did not build";
    ctx.out << path << '\n';
    return {};
  }
  return "usage: level info | level play N|park|race";
}

}  // namespace

const std::vector<Command>& levelCommands() {
  static const std::vector<Command> table = {
      {"autopilot", "autopilot [on|off]", "let the computer driver drive the player's car (no argument: its state)",
       cmdAutopilot},
      {"drive", "drive TAG", "move the player's car into the nearest trigger tagged TAG ahead that it has not entered",
       cmdDrive},
      {"level", "level info | level play N|park|race",
       "print the level's piece, checkpoint, coin, booster and obstacle counts and path length; or load the "
       "LevelPlay scene: that level, the environment and the selected car, outside the level run",
       cmdLevel},
  };
  return table;
}

}  // namespace console
