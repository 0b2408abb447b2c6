#include "records/ReplayView.h"

#include <cmath>
#include <cstdio>

#include "Scripts/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Registrar.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "records/GhostCar.h"
#include "records/Medals.h"
#include "records/RunRecords.h"

using namespace sky;

namespace {

const char* const kCameraNames[] = {"CHASE", "TRACKSIDE", "ORBIT"};
const char* const kSpeedNames[] = {"PAUSED", "x0.25", "x1", "x4"};

// A path is a chain of child indices: "0/3/1" is the root's first child, that one's fourth child,
// then its second. An index out of range, or a part that is no number, gives null; so does an
// empty path.
Object* byPath(Object* root, const std::string& path) {
  Object* at = root;
  std::size_t from = 0;
  while (at && from <= path.size()) {
    const std::size_t slash = path.find('/', from);
    const std::string part = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
    int index = -1;
    try {
      // std::stoi throws on text without a leading number and on one too large for int; both end
      // as not found.
      index = std::stoi(part);
    } catch (...) {
      return nullptr;
    }
    if (index < 0 || index >= at->transform().childCount()) return nullptr;
    at = &at->transform().child(index)->object();
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
  return at;
}

Rigidbody* bodyOf(Object* o) { return o ? o->getComponentInChildren<Rigidbody>(true) : nullptr; }

}  // namespace

void ReplayView::start() { instance = this; }

void ReplayView::watchReplay() {
  GameManager* g = GameManager::instance.get();
  if (!RunRecords::hasLastRun || !g || playing) return;
  Object* runCar = g->playerCarfff.get();
  Object* runLevel = g->gameplaylevelobjshide3.get();
  if (runCar && runLevel) {
    play(RunRecords::lastRun, runCar, runLevel);
  } else if (buildStandIns(RunRecords::lastRun)) {
    play(RunRecords::lastRun, standIns_[1].get(), standIns_[0].get());
  }
}

bool ReplayView::buildStandIns(const RunRecording& recorded) {
  GameManager* g = GameManager::instance.get();
  const std::string path = g ? g->levelTemplatePath() : std::string();
  // Without a GameManager or a template path there is no level to build, and the caller then does
  // nothing.
  if (path.empty()) return false;
  Object* level = engine().instantiate(path);
  GhostCar* stand = level ? GhostCar::spawn(engine(), recorded, "REPLAY", false) : nullptr;
  if (!stand) {
    // A level without its car is of no use, so it is removed before giving up.
    if (level) engine().destroy(level);
    return false;
  }
  // The order matters: watchReplay() takes index 0 as the level and 1 as the car. The environment
  // comes after them and may be missing.
  standIns_ = {level, &stand->object()};
  if (Object* env = engine().instantiate("Environment/Final Environment")) standIns_.push_back(env);
  return true;
}

bool ReplayView::play(const RunRecording& recorded, Object* carObject, Object* root) {
  if (playing || !carObject || !root || recorded.carTrack.empty()) return false;
  // The copy comes before the movers are built, because each keeps a pointer to a track inside
  // run_. run_ must not be replaced while movers_ is filled; the playing check above sees to that.
  run_ = recorded;
  car = carObject;
  levelRoot = root;
  // Taken before showPoses() moves the car, as this is the pose that closing returns to.
  carBefore_ = Pose{carObject->transform().position(), carObject->transform().rotation()};
  if (Rigidbody* rb = bodyOf(carObject)) {
    carWasKinematic_ = rb->isKinematic;
    // Kinematic, so that physics forces do not pull the car off the recorded path; the earlier
    // flag is kept for closeReplay().
    rb->isKinematic = true;
  }
  movers_.clear();
  missingMovers = 0;
  for (const RunRecording::Mover& m : run_.movers) {
    Object* o = byPath(root, m.path);
    if (!o) {
      // An obstacle not found in this level is counted and left out; the rest still play.
      ++missingMovers;
      continue;
    }
    Mover mv{o, &m.track, Pose{o->transform().position(), o->transform().rotation()}, {}};
    // The obstacle's own motion stops: the replay moves it.
    for (auto& c : o->components())
      if (c->enabled() && !dynamic_cast<Rigidbody*>(c.get()) && !dynamic_cast<Collider*>(c.get()) &&
          !dynamic_cast<MeshRenderer*>(c.get())) {
        // Only components that were enabled are switched off and listed, so closing does not wake
        // one that was already off.
        c->setEnabled(false);
        mv.switchedOff.emplace_back(c.get());
      }
    movers_.push_back(std::move(mv));
  }
  hidden_.clear();
  for (auto& s : screens)
    if (s && s->activeSelf()) {
      s->setActive(false);
      // Remembers only the screens that were showing, so those already hidden stay hidden after
      // closing.
      hidden_.push_back(s);
    }
  if (panel) panel->setActive(true);
  if (camera) camera->object().setActive(true);
  playhead = 0;
  speedIndex = 2;
  playing = true;
  // Poses and camera are set at once, so the first view does not wait for update().
  showPoses();
  placeCamera();
  return true;
}

void ReplayView::setCamera(int mode) {
  if (mode >= 0 && mode <= 2) cameraMode = mode;
}

void ReplayView::setSpeed(int index) {
  // Index 0 pauses and leaves the playhead where it is; an index out of range keeps the current
  // speed.
  if (index >= 0 && index <= 3) speedIndex = index;
  // Playing again from the end starts over.
  if (speedIndex > 0 && playhead >= run_.carTrack.steps() - 1) playhead = 0;
}

void ReplayView::closeReplay() {
  if (!playing) return;
  playing = false;
  for (Mover& m : movers_) {
    // The references may have emptied during the replay, so objects and components are checked
    // before they are restored.
    if (Object* o = m.object.get()) o->transform().setPositionAndRotation(m.before.position, m.before.rotation);
    for (auto& c : m.switchedOff)
      if (c) c->setEnabled(true);
  }
  movers_.clear();
  if (Object* c = car.get()) {
    c->transform().setPositionAndRotation(carBefore_.position, carBefore_.rotation);
    if (Rigidbody* rb = bodyOf(c)) rb->isKinematic = carWasKinematic_;
  }
  if (panel) panel->setActive(false);
  if (camera) camera->object().setActive(false);
  for (auto& s : hidden_)
    if (s) s->setActive(true);
  hidden_.clear();
  // Only buildStandIns() fills this list, so the run's own car and level are not destroyed here.
  for (auto& o : standIns_)
    if (o) engine().destroy(o.get());
  standIns_.clear();
}

void ReplayView::update() {
  if (!playing) return;
  const double stepSeconds = run_.stepMicros / 1e6;
  const float dt = engine().time().unscaledDeltaTime;
  // Real seconds become steps: with 20000 microseconds a step, a 0.016 s frame at x4 advances
  // 0.016 * 4 / 0.02 = 3.2 steps.
  playhead += dt * kSpeeds[speedIndex] / stepSeconds;
  // The last pose is at steps - 1; the max keeps an empty track from giving a negative end.
  const double end = std::max(0, run_.carTrack.steps() - 1);
  if (playhead >= end) {
    playhead = end;
    speedIndex = 0;  // holds on the last frame
  }
  // Uses plain frame time, not the replay speed, so the orbit keeps turning while paused.
  orbitAngle_ += 25.0f * dt;
  showPoses();
  placeCamera();
  if (clockText) clockText->text = records::formatTime(static_cast<int>(playhead * stepSeconds * 1000));
  if (modeText) modeText->text = std::string(kCameraNames[cameraMode]) + "  " + kSpeedNames[speedIndex];
}

void ReplayView::showPoses() {
  if (Object* c = car.get()) {
    const Pose p = run_.carTrack.at(playhead);
    c->transform().setPositionAndRotation(p.position, p.rotation);
  }
  for (Mover& m : movers_)
    if (Object* o = m.object.get()) {
      // The car and obstacles are read at the same playhead, which keeps them in step with each
      // other.
      const Pose p = m.track->at(playhead);
      o->transform().setPositionAndRotation(p.position, p.rotation);
    }
}

void ReplayView::placeCamera() {
  Camera* cam = camera.get();
  Object* c = car.get();
  if (!cam || !c) return;
  const Vec3 target = c->transform().position();
  Vec3 eye;
  if (cameraMode == 1) {
    // A post by the track the car passes, moved on every 200 steps.
    const int post = static_cast<int>(playhead / 200) * 200 + 100;
    // Steps 0 to 199 are watched from beside the car's place at step 100, steps 200 to 399 from
    // step 300, so the eye stands still while the car goes by.
    const Pose at = run_.carTrack.at(post);
    const Vec3 side = at.rotation * Vec3(1, 0, 0);
    eye = at.position + side * 12.0f + Vec3(0, 5, 0);
  } else if (cameraMode == 2) {
    const float a = glm::radians(orbitAngle_);
    // Sine and cosine of one angle trace a level circle of radius 11 round the car.
    eye = target + Vec3(std::sin(a) * 11, 4, std::cos(a) * 11);
  } else {
    Vec3 back = c->transform().rotation() * Vec3(0, 0, -1);
    // Dropping the height keeps the camera level when the car pitches or rolls. A car pointing
    // straight up or down leaves almost no length to normalize, so a fixed direction is used
    // instead.
    back.y = 0;
    back = glm::length(back) > 1e-3f ? glm::normalize(back) : Vec3(0, 0, -1);
    eye = target + back * 9.0f + Vec3(0, 3.5f, 0);
  }
  cam->object().transform().setPosition(eye);
  cam->object().transform().lookAt(target);
}

std::string ReplayView::describe() const {
  char buf[160];
  // The position is cut to a whole step, and the missing count is that of the latest play().
  std::snprintf(buf, sizeof buf, "playing %s\nat %d of %d\ncamera %s\nspeed %s\nmovers %zu\nmissing %d\n",
                playing ? "true" : "false", static_cast<int>(playhead), run_.carTrack.steps(),
                kCameraNames[cameraMode], kSpeedNames[speedIndex], movers_.size(), missingMovers);
  return buf;
}

SKY_BIND(ReplayView) {
  b.staticField("instance", &ReplayView::instance);
  b.op("watchReplay", &ReplayView::watchReplay);
  b.op("setCamera", &ReplayView::setCamera);
  b.op("setSpeed", &ReplayView::setSpeed);
  b.op("closeReplay", &ReplayView::closeReplay);
  b.field("cameraMode", &ReplayView::cameraMode);
  b.field("speedIndex", &ReplayView::speedIndex);
  b.field("playing", &ReplayView::playing);
  b.field("panel", &ReplayView::panel);
}
