#include "platform/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <exception>
#include <unordered_set>

#include "platform/core/GuardedCall.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/prefs/MemoryPreferenceStore.h"

namespace sky {

namespace {

// A queue worked through as a batch while callbacks refill it: the batch
// takes the spare's room, and the bigger of the two is kept as the spare
// afterwards, so a steady frame does not allocate. The spare is moved out,
// not borrowed, so a re-entered call finds none.
template <class T>
std::vector<T> takeSpare(std::vector<T>& spare) {
  std::vector<T> batch = std::move(spare);
  batch.clear();
  return batch;
}

template <class T>
void giveBackSpare(std::vector<T>& batch, std::vector<T>& spare) {
  batch.clear();
  if (batch.capacity() > spare.capacity()) spare = std::move(batch);
}

}  // namespace


Engine* Engine::current_ = nullptr;

struct Engine::Scheduled {
  Component* owner;
  std::string op;
  double due;
  double period;
  bool repeating;
  std::uint64_t seq;
  bool cancelled = false;
};

struct Engine::RoutineEntry {
  RoutineId id;
  Component* owner;
  std::vector<Routine::Handle> stack;
  bool cancelled = false;
  bool finished = false;
};

namespace {

// Fallbacks so an engine made without services (a unit test) still works.
MemoryPreferenceStore& fallbackPrefs() {
  static MemoryPreferenceStore store;
  return store;
}
Device& fallbackDevice() {
  static Device device;
  return device;
}

}  // namespace

Engine::Engine() {
  assert(!current_ && "only one engine at a time");
  current_ = this;
}

std::size_t Engine::nextSystemSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

Engine::~Engine() {
  // Tear the scene down with the usual callbacks so components can release
  // what they hold, then the keep-alive objects.
  for (auto* pool : {&scene_, &keepAlive_}) {
    std::vector<Object*> all;
    for (auto& o : pool->objects) all.push_back(o.get());
    for (Object* o : all) freeObject(o);
  }
  live_.clear();
  fixedCallers_.clear();
  updateCallers_.clear();
  lateCallers_.clear();
  for (auto& r : routines_) destroyRoutine(*r);
  routines_.clear();
  scheduled_.clear();
  scene_.objects.clear();
  keepAlive_.objects.clear();
  systems_.clear();
  if (current_ == this) current_ = nullptr;
}

Engine& Engine::current() {
  assert(current_);
  return *current_;
}

Engine* Engine::currentOrNull() { return current_; }

PreferenceStore& Engine::prefs() const { return prefs_ ? *prefs_ : fallbackPrefs(); }
Device& Engine::device() const { return device_ ? *device_ : fallbackDevice(); }

void Engine::setTimeScale(float s) {
  if (!(s >= 0)) s = 0;  // also catches NaN
  time_.timeScale = s;
}

// Lifecycle -----------------------------------------------------------------

Engine::Pool& Engine::poolFor(const Object* o) { return o->keepAlive_ ? keepAlive_ : scene_; }

Object* Engine::createObject(std::string name, Object* parent) {
  auto owned = std::make_unique<Object>(*this, std::move(name));
  Object* o = owned.get();
  if (parent && parent->keepAlive_) o->keepAlive_ = true;
  poolFor(o).objects.push_back(std::move(owned));
  if (parent) o->setParent(parent, false);
  if (buildDepth_ > 0) builtRoots_.push_back(o);
  return o;
}

void Engine::runBuild(void (*call)(void*), void* fn) {
  ++buildDepth_;
  try {
    call(fn);
  } catch (const std::exception& e) {
    logError(std::string("build failed: ") + e.what());
  }
  if (--buildDepth_ > 0) return;
  // Wake in creation order; waking can create more objects, which wake at
  // once because the build is over.
  // The list and its spare trade their room (as in runStarts), so a build
  // in a steady frame allocates nothing here either.
  std::vector<Object*> built = takeSpare(spareBuilt_);
  built.swap(builtRoots_);
  for (Object* o : built) {
    if (o->destroyed_ || !o->activeInHierarchy_) continue;
    for (size_t i = 0; i < o->components_.size(); ++i) wake(*o->components_[i]);
  }
  giveBackSpare(built, spareBuilt_);
}

void Engine::componentAttached(Component& c) {
  if (buildDepth_ > 0) {
    builtRoots_.push_back(&c.object());
    return;
  }
  if (c.object().activeInHierarchy_) wake(c);
}

void Engine::wake(Component& c) {
  if (c.awoken_ || c.destroyed_) return;
  c.awoken_ = true;
  // A pooled instance's components wake again on reuse; they are still
  // listed from their first time, in the frame's lists too.
  if (!c.listed_) {
    c.listed_ = true;
    live_.push_back(&c);
    callersDirty_ = true;
  }
  guardedCall(c, "awake", [&] { c.awake(); });
  if (c.enabled_ && c.object().activeInHierarchy_ && !c.destroyed_) enable(c);
}

void Engine::enable(Component& c) {
  if (c.enabledCalled_) return;
  c.enabledCalled_ = true;
  if (!c.started_ && !c.inStartQueue_) {
    c.inStartQueue_ = true;
    startQueue_.push_back(&c);
  }
  guardedCall(c, "onEnable", [&] { c.onEnable(); });
}

void Engine::disable(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  guardedCall(c, "onDisable", [&] { c.onDisable(); });
}

void Engine::activationChanged(Object& o, bool nowActive) {
  if (nowActive) {
    if (buildDepth_ > 0) {
      builtRoots_.push_back(&o);
      return;
    }
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      if (!c.awoken_) wake(c);
      else if (c.enabled_) enable(c);
    }
  } else {
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      stopRoutines(c);
      disable(c);
    }
  }
}

void Engine::componentEnabledChanged(Component& c) {
  if (!c.awoken_ || !c.object().activeInHierarchy_) return;
  if (c.enabled_) enable(c);
  else disable(c);
}

void Engine::runStarts() {
  // Starting can enable more components; loop until the queue is empty.
  // The queue and the batch trade their room back and forth, so enabling a
  // component mid-run (an effect spawned on a trigger) does not allocate.
  // The spare is moved out, not borrowed, so a re-entered call finds none.
  while (!startQueue_.empty()) {
    std::vector<Component*> batch = takeSpare(spareStartBatch_);
    batch.swap(startQueue_);
    for (Component* c : batch) {
      c->inStartQueue_ = false;
      if (c->destroyed_ || c->started_ || !c->enabledCalled_) continue;
      c->started_ = true;
      guardedCall(*c, "start", [&] { c->start(); });
    }
    giveBackSpare(batch, spareStartBatch_);
  }
}

// Destroy ---------------------------------------------------------------------

void Engine::destroy(Object* object, float delay) {
  if (!object || object->destroyed_) return;
  if (delay > 0) {
    delayedDestroys_.push_back({Ref<Object>(object), time_.time + delay});
    return;
  }
  destroyQueue_.push_back(object);
}

void Engine::destroy(Component* component) {
  if (!component || component->destroyed_) return;
  componentDestroyQueue_.push_back(component);
}

void Engine::keepAlive(Object* object) {
  if (!object || object->keepAlive_) return;
  if (object->parent()) object->setParent(nullptr, true);
  std::vector<Object*> subtree{object};
  for (size_t i = 0; i < subtree.size(); ++i)
    for (Transform* ch : subtree[i]->transform().children()) subtree.push_back(&ch->object());
  std::unordered_set<Object*> moving(subtree.begin(), subtree.end());
  auto& from = scene_.objects;
  for (auto it = from.begin(); it != from.end();) {
    if (moving.count(it->get())) {
      (*it)->keepAlive_ = true;
      keepAlive_.objects.push_back(std::move(*it));
      it = from.erase(it);
    } else {
      ++it;
    }
  }
}

void Engine::freeObject(Object* o) {
  if (o->destroyed_) return;
  // Children go first so a parent's onDestroy sees a consistent tree above.
  // The children as they are now are noted on a stack the nested calls
  // share (their callbacks may change the tree; a dying effect must not
  // allocate): each call works through its own stretch and drops it.
  const std::size_t base = freeingKids_.size();
  const auto& kids = o->transform().children();
  freeingKids_.insert(freeingKids_.end(), kids.begin(), kids.end());
  const std::size_t end = freeingKids_.size();
  for (std::size_t i = base; i < end; ++i) freeObject(&freeingKids_[i]->object());
  freeingKids_.resize(base);
  for (size_t i = 0; i < o->components_.size(); ++i) {
    Component& c = *o->components_[i];
    stopRoutines(c);
    cancelScheduled(c);
    disable(c);
  }
  for (size_t i = 0; i < o->components_.size(); ++i) {
    Component& c = *o->components_[i];
    if (c.awoken_) guardedCall(c, "onDestroy", [&] { c.onDestroy(); });
    // onDestroy may have scheduled or started things on its way out.
    stopRoutines(c);
    cancelScheduled(c);
    c.destroyed_ = true;
    c.lifeline_->target = nullptr;
  }
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->objectDestroyed(*o);
  o->destroyed_ = true;
  o->lifeline_->target = nullptr;
}

void Engine::dropDeadFromFrameLists() {
  const std::size_t before = live_.size();
  live_.erase(std::remove_if(live_.begin(), live_.end(), [](Component* c) { return !c || c->destroyed_; }),
              live_.end());
  // The frame's lists are rebuilt only when someone left them (an effect
  // going back to its pool leaves nobody).
  if (live_.size() != before) callersDirty_ = true;
  startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(), [](Component* c) { return c->destroyed_; }),
                    startQueue_.end());
}

void Engine::processDestroys() {
  for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
    if (!it->object) {
      it = delayedDestroys_.erase(it);
    } else if (it->at <= time_.time) {
      destroyQueue_.push_back(it->object.get());
      it = delayedDestroys_.erase(it);
    } else {
      ++it;
    }
  }
  if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;

  // Callbacks may destroy more; keep going until nothing is queued.
  bool freedObjects = false;
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // The spares give the queues room while the batches are worked
    // through (an onDestroy that destroys more must not allocate either).
    std::vector<Component*> comps = takeSpare(spareComponentBatch_);
    comps.swap(componentDestroyQueue_);
    for (Component* c : comps) {
      if (c->destroyed_) continue;
      stopRoutines(*c);
      cancelScheduled(*c);
      disable(*c);
      if (c->awoken_) guardedCall(*c, "onDestroy", [&] { c->onDestroy(); });
      stopRoutines(*c);
      cancelScheduled(*c);
      c->destroyed_ = true;
      c->lifeline_->target = nullptr;
    }
    std::vector<Object*> objs = takeSpare(spareObjectBatch_);
    objs.swap(destroyQueue_);
    for (Object* o : objs) {
      if (o->destroyed_ || o->idle_) continue;
      if (o->pool_ && !o->keepAlive_) {
        retire(o);
        continue;
      }
      freeObject(o);
      freedObjects = true;
    }
    // The queues and spares keep their room for the next destroy (a coin
    // taken while driving must not allocate).
    giveBackSpare(comps, spareComponentBatch_);
    giveBackSpare(objs, spareObjectBatch_);
  }

  // Drop dead components from the frame lists before freeing their memory.
  dropDeadFromFrameLists();
  for (auto* pool : {&scene_, &keepAlive_}) {
    for (auto& o : pool->objects) {
      auto& cs = o->components_;
      cs.erase(std::remove_if(cs.begin(), cs.end(), [](auto& c) { return c->destroyed_; }), cs.end());
    }
  }
  if (freedObjects) {
    for (auto* pool : {&scene_, &keepAlive_}) {
      for (auto& o : pool->objects)
        if (o->destroyed_) o->transform().detachFromParent();
      // Detach survivors from dead parents is not needed: a parent's
      // subtree is always freed with it.
      pool->objects.erase(std::remove_if(pool->objects.begin(), pool->objects.end(),
                                         [](auto& o) { return o->destroyed_; }),
                          pool->objects.end());
    }
  }
}

// Scenes and templates ------------------------------------------------------------

void Engine::registerScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

bool Engine::hasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

void Engine::loadScene(std::string_view name) {
  if (!hasScene(name)) {
    logError("scene '" + std::string(name) + "' is not registered; staying in '" + activeScene_ + "'");
    return;
  }
  pendingScene_ = std::string(name);
  if (!inFrame_) {
    // Outside a frame (console between frames) the load still waits for the
    // end of the next frame, as it would in game.
  }
}

bool Engine::loadSceneNow(std::string_view name) {
  if (!hasScene(name)) {
    logError("scene '" + std::string(name) + "' is not registered");
    return false;
  }
  performSceneLoad(std::string(name));
  return true;
}

void Engine::performSceneLoad(std::string name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) return;
  pendingScene_.clear();
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->sceneUnloading();
  // Kept instances are scene objects: they go with it.
  for (auto& [path, entry] : templates_) entry.idle.clear();
  std::vector<Object*> all;
  for (auto& o : scene_.objects) all.push_back(o.get());
  for (Object* o : all) freeObject(o);
  destroyQueue_.clear();
  componentDestroyQueue_.clear();
  dropDeadFromFrameLists();
  scene_.objects.clear();
  activeScene_ = name;
  SceneBuilder builder = it->second;  // a builder may register more scenes
  build([&] { builder(*this); });
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->sceneLoaded();
}

void Engine::registerTemplate(std::string path, TemplateBuilder builder) {
  templates_[std::move(path)].builder = std::move(builder);
}

void Engine::poolTemplate(std::string_view path) {
  auto it = templates_.find(path);
  if (it == templates_.end()) {
    logError("cannot pool template '" + std::string(path) + "': it does not exist");
    return;
  }
  it->second.pooled = true;
}

void Engine::prewarmTemplate(std::string_view path, int count) {
  auto it = templates_.find(path);
  if (it == templates_.end() || !it->second.pooled) {
    logError("cannot prewarm template '" + std::string(path) + "': it is not a pooled template");
    return;
  }
  std::vector<Object*>& idle = it->second.idle;
  idle.reserve(static_cast<std::size_t>(std::max(count, 0)));
  while (static_cast<int>(idle.size()) < count) {
    Object* o = buildInstance(path, it->second, {}, identityQuat(), nullptr);
    if (!o) return;
    retire(o);
  }
}

int Engine::pooledCount(std::string_view path) const {
  auto it = templates_.find(path);
  return it == templates_.end() ? 0 : static_cast<int>(it->second.idle.size());
}

void Engine::retire(Object* o) {
  // Switched off as a whole (onDisable, routines stopped), then nothing of
  // its last use may reach its next: scheduled calls and timed destroys go.
  if (o->parent()) o->setParent(nullptr, false);
  o->setActive(false);
  const std::size_t base = freeingKids_.size();  // the stack may be in use below us
  freeingKids_.push_back(&o->transform());
  for (std::size_t i = base; i < freeingKids_.size(); ++i) {
    Object& x = freeingKids_[i]->object();
    for (auto& c : x.components_) {
      stopRoutines(*c);
      cancelScheduled(*c);
    }
    for (Transform* ch : x.transform().children()) freeingKids_.push_back(ch);
  }
  freeingKids_.resize(base);
  std::erase_if(delayedDestroys_, [o](const DelayedDestroy& d) { return d.object.get() == o; });
  o->idle_ = true;
  o->pool_->push_back(o);
}

void Engine::reuse(Object* o, Vec3 position, Quat rotation, Object* parent) {
  o->idle_ = false;
  if (parent) o->setParent(parent, false);
  o->transform().setPosition(position);
  o->transform().setRotation(rotation);
  // Every component of the subtree starts over, as a new instance's would.
  const std::size_t base = freeingKids_.size();  // the stack may be in use below us
  freeingKids_.push_back(&o->transform());
  for (std::size_t i = base; i < freeingKids_.size(); ++i) {
    Object& x = freeingKids_[i]->object();
    for (auto& c : x.components_) {
      c->awoken_ = false;
      c->started_ = false;
    }
    for (Transform* ch : x.transform().children()) freeingKids_.push_back(ch);
  }
  freeingKids_.resize(base);
  o->setActive(true);
}

bool Engine::hasTemplate(std::string_view path) const { return templates_.find(path) != templates_.end(); }

std::vector<std::string> Engine::templatePaths() const {
  std::vector<std::string> out;
  for (auto& [k, v] : templates_) out.push_back(k);
  return out;
}

Object* Engine::instantiate(std::string_view path, Vec3 position, Quat rotation, Object* parent) {
  auto it = templates_.find(path);
  if (it == templates_.end()) {
    logError("template '" + std::string(path) + "' does not exist");
    return nullptr;
  }
  TemplateEntry& entry = it->second;
  if (!entry.idle.empty()) {
    Object* kept = entry.idle.back();
    entry.idle.pop_back();
    reuse(kept, position, rotation, parent);
    return kept;
  }
  return buildInstance(path, entry, position, rotation, parent);
}

Object* Engine::buildInstance(std::string_view path, TemplateEntry& entry, Vec3 position, Quat rotation,
                              Object* parent) {
  Object* root = nullptr;
  // Called where it is stored, not copied (a copy allocates): a builder may
  // register other templates, never its own path again.
  const TemplateBuilder& builder = entry.builder;
  build([&] {
    root = builder(*this);
    if (!root) return;
    if (parent) root->setParent(parent, false);
    root->transform().setPosition(position);
    root->transform().setRotation(rotation);
  });
  if (!root) logError("template '" + std::string(path) + "' built nothing");
  else if (entry.pooled && !root->parent()) root->pool_ = &entry.idle;
  return root;
}

std::vector<Object*> Engine::allObjects() const {
  std::vector<Object*> out;
  out.reserve(keepAlive_.objects.size() + scene_.objects.size());
  for (auto* pool : {&keepAlive_, &scene_})
    for (auto& o : pool->objects)
      if (!o->destroyed_) out.push_back(o.get());
  return out;
}

std::vector<Object*> Engine::rootObjects() const {
  std::vector<Object*> out;
  for (Object* o : allObjects())
    if (!o->parent()) out.push_back(o);
  return out;
}

Object* Engine::findWithTag(std::string_view tag) const {
  for (auto* pool : {&keepAlive_, &scene_})
    for (auto& o : pool->objects)
      if (!o->destroyed_ && o->activeInHierarchy() && o->tag() == tag) return o.get();
  return nullptr;
}

std::vector<Object*> Engine::findObjectsWithTag(std::string_view tag) const {
  std::vector<Object*> out;
  for (auto* pool : {&keepAlive_, &scene_})
    for (auto& o : pool->objects)
      if (!o->destroyed_ && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
  return out;
}

Object* Engine::findObject(std::string_view name) const {
  for (auto* pool : {&keepAlive_, &scene_})
    for (auto& o : pool->objects)
      if (!o->destroyed_ && o->activeInHierarchy() && o->name() == name) return o.get();
  return nullptr;
}

Component* Engine::findComponentByTypeName(std::string_view typeName) const {
  for (auto* pool : {&keepAlive_, &scene_})
    for (auto& o : pool->objects) {
      if (o->destroyed_) continue;
      for (auto& c : o->components_)
        if (!c->destroyed_ && c->typeName() == typeName) return c.get();
    }
  return nullptr;
}

// Scheduled calls ---------------------------------------------------------------------

void Engine::schedule(Component& c, std::string_view op, float delay, float period, bool repeating) {
  if (!c.typeInfo().findOp(op)) {
    logError(c.describe() + ": cannot schedule '" + std::string(op) + "': no such operation");
    return;
  }
  if (c.destroyed_) return;
  std::unique_ptr<Scheduled> s;
  if (!spareScheduled_.empty()) {
    s = std::move(spareScheduled_.back());
    spareScheduled_.pop_back();
  } else {
    s = std::make_unique<Scheduled>();
  }
  s->owner = &c;
  s->op.assign(op);
  s->cancelled = false;
  s->due = time_.time + std::max(0.0f, delay);
  s->period = period;
  s->repeating = repeating;
  s->seq = nextScheduleSeq_++;
  scheduled_.push_back(std::move(s));
}

void Engine::cancelScheduled(Component& c, std::string_view op) {
  for (auto& s : scheduled_)
    if (s->owner == &c && s->op == op) s->cancelled = true;
}

void Engine::cancelScheduled(Component& c) {
  for (auto& s : scheduled_)
    if (s->owner == &c) s->cancelled = true;
}

bool Engine::isScheduled(const Component& c, std::string_view op) const {
  for (auto& s : scheduled_)
    if (!s->cancelled && s->owner == &c && s->op == op) return true;
  return false;
}

bool Engine::isScheduled(const Component& c) const {
  for (auto& s : scheduled_)
    if (!s->cancelled && s->owner == &c) return true;
  return false;
}

void Engine::runScheduled() {
  // Fire every call that is due, earliest first (creation order on ties); a
  // repeating call catches up by firing once per elapsed period.
  constexpr int kMaxFiresPerFrame = 100000;
  for (int fired = 0; fired < kMaxFiresPerFrame; ++fired) {
    Scheduled* next = nullptr;
    for (auto& s : scheduled_) {
      if (s->cancelled || s->due > time_.time) continue;
      if (!next || s->due < next->due || (s->due == next->due && s->seq < next->seq)) next = s.get();
    }
    if (!next) break;
    Component* owner = next->owner;
    const std::string op = next->op;
    if (next->repeating) {
      // A non-positive period fires once per frame.
      next->due = next->period > 0 ? next->due + next->period : time_.time + 1e-9;
      if (next->period <= 0) next->due = std::max(next->due, time_.time) + 1e-9;
    } else {
      next->cancelled = true;
    }
    callOperation(*owner, op);
  }
  // Finished entries go to the spares, the rest keep their order.
  // (A compaction by hand: std::stable_partition takes a heap buffer.)
  constexpr std::size_t kMaxSpare = 256;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < scheduled_.size(); ++i) {
    if (!scheduled_[i]->cancelled) {
      if (i != kept) scheduled_[kept] = std::move(scheduled_[i]);
      ++kept;
    } else if (spareScheduled_.size() < kMaxSpare) {
      spareScheduled_.push_back(std::move(scheduled_[i]));
    }
  }
  scheduled_.resize(kept);
}

// Routines -------------------------------------------------------------------------

RoutineId Engine::startRoutine(Component& c, Routine r) {
  if (!r.valid()) return 0;
  if (c.destroyed_ || !c.object().activeInHierarchy_) {
    logWarning(c.describe() + ": routine not started because the object is inactive");
    return 0;
  }
  std::unique_ptr<RoutineEntry> e;
  if (!spareRoutines_.empty()) {
    e = std::move(spareRoutines_.back());
    spareRoutines_.pop_back();
    e->stack.clear();
    e->cancelled = e->finished = false;
  } else {
    e = std::make_unique<RoutineEntry>();
  }
  e->id = nextRoutineId_++;
  e->owner = &c;
  e->stack.push_back(r.release());
  RoutineEntry* raw = e.get();
  routines_.push_back(std::move(e));
  // Runs at once up to its first suspension.
  if (!stepRoutine(*raw)) {
    raw->finished = true;
    destroyRoutine(*raw);
  }
  return raw->finished ? 0 : raw->id;
}

void Engine::destroyRoutine(RoutineEntry& e) {
  if (&e == runningRoutine_) {
    e.cancelled = true;  // destroyed once it has suspended
    return;
  }
  for (auto it = e.stack.rbegin(); it != e.stack.rend(); ++it)
    if (*it) it->destroy();
  e.stack.clear();
  e.finished = true;
}

void Engine::stopRoutine(Component& c, RoutineId id) {
  for (auto& e : routines_)
    if (e->owner == &c && e->id == id && !e->finished) {
      e->cancelled = true;
      destroyRoutine(*e);
    }
}

void Engine::stopRoutines(Component& c) {
  for (auto& e : routines_)
    if (e->owner == &c && !e->finished) {
      e->cancelled = true;
      destroyRoutine(*e);
    }
}

std::size_t Engine::routineCount() const {
  std::size_t n = 0;
  for (auto& e : routines_)
    if (!e->finished) ++n;
  return n;
}

bool Engine::stepRoutine(RoutineEntry& e) {
  for (;;) {
    if (e.cancelled || e.stack.empty()) return false;
    Routine::Handle top = e.stack.back();
    RoutineEntry* outer = runningRoutine_;
    runningRoutine_ = &e;
    top.resume();
    runningRoutine_ = outer;
    if (e.cancelled) {
      destroyRoutine(e);
      return false;
    }
    auto& promise = top.promise();
    if (top.done()) {
      std::exception_ptr err = promise.error;
      top.destroy();
      e.stack.pop_back();
      if (err) {
        try {
          std::rethrow_exception(err);
        } catch (const std::exception& ex) {
          logError(e.owner->describe() + ": exception in routine: " + ex.what());
        } catch (...) {
          logError(e.owner->describe() + ": unknown exception in routine");
        }
        destroyRoutine(e);
        return false;
      }
      if (e.stack.empty()) return false;
      continue;  // the parent resumes at once after its child ends
    }
    if (promise.child) {
      e.stack.push_back(promise.child);
      promise.child = {};
      continue;  // the child runs at once up to its first suspension
    }
    return true;
  }
}

void Engine::resumeRoutines(bool fixed) {
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineEntry* e = routines_[i].get();
    if (e->finished || e->cancelled || e->stack.empty()) continue;
    const WaitState& w = e->stack.back().promise().wait;
    bool ready = false;
    switch (w.kind) {
      case WaitKind::FixedStep: ready = fixed && time_.fixedStepCount > w.after; break;
      case WaitKind::None: ready = !fixed; break;
      case WaitKind::Frame: ready = !fixed && time_.frameCount > w.after; break;
      case WaitKind::Seconds: ready = !fixed && time_.frameCount > w.after && time_.time >= w.until; break;
      case WaitKind::RealSeconds:
        ready = !fixed && time_.frameCount > w.after && time_.unscaledTime >= w.until;
        break;
      case WaitKind::Until: {
        if (fixed || time_.frameCount <= w.after) break;
        try {
          ready = !w.predicate || w.predicate();
        } catch (...) {
          ready = true;
        }
        break;
      }
    }
    if (!ready) continue;
    if (!stepRoutine(*e)) {
      e->finished = true;
      destroyRoutine(*e);
    }
  }
  // Finished entries go to the spares with their stacks' room (a flare
  // starts a routine each time it fades), the rest keep their order.
  constexpr std::size_t kMaxSpare = 64;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    if (!routines_[i]->finished) {
      if (i != kept) routines_[kept] = std::move(routines_[i]);
      ++kept;
    } else if (spareRoutines_.size() < kMaxSpare) {
      spareRoutines_.push_back(std::move(routines_[i]));
    }
  }
  routines_.resize(kept);
}

void WaitAwaiter::await_suspend(Routine::Handle h) noexcept {
  Engine* eng = Engine::currentOrNull();
  WaitState w = state;
  if (eng) {
    const GameTime& t = eng->time();
    switch (w.kind) {
      case WaitKind::Seconds: w.until = t.time + w.until; w.after = t.frameCount; break;
      case WaitKind::RealSeconds: w.until = t.unscaledTime + w.until; w.after = t.frameCount; break;
      case WaitKind::FixedStep: w.after = t.fixedStepCount; break;
      default: w.after = t.frameCount; break;
    }
  }
  h.promise().wait = std::move(w);
}

WaitAwaiter waitSeconds(float seconds) { return WaitAwaiter{{WaitKind::Seconds, std::max(0.0f, seconds), 0, {}}}; }
WaitAwaiter waitSecondsRealtime(float seconds) {
  return WaitAwaiter{{WaitKind::RealSeconds, std::max(0.0f, seconds), 0, {}}};
}
WaitAwaiter nextFrame() { return WaitAwaiter{{WaitKind::Frame, 0, 0, {}}}; }
WaitAwaiter nextFixedStep() { return WaitAwaiter{{WaitKind::FixedStep, 0, 0, {}}}; }
WaitAwaiter waitUntil(std::function<bool()> predicate) {
  return WaitAwaiter{{WaitKind::Until, 0, 0, std::move(predicate)}};
}

// The frame ------------------------------------------------------------------------

// The frame walks three short lists instead of every live component: most
// components (colliders, renderers, UI) use none of the frame callbacks, and
// walking them all cost more than the game's own logic on a big level. The
// lists keep live_'s creation order and are rebuilt only between loops, so a
// component woken during a loop is first called on the next one, as before.
void Engine::refreshCallers() {
  if (!callersDirty_) return;
  callersDirty_ = false;
  fixedCallers_.clear();
  updateCallers_.clear();
  lateCallers_.clear();
  for (Component* c : live_) {
    if (!c || c->destroyed_) continue;
    if (c->usesFixedUpdate_) fixedCallers_.push_back(c);
    if (c->usesUpdate_) updateCallers_.push_back(c);
    if (c->usesLateUpdate_) lateCallers_.push_back(c);
  }
}

void Engine::tick(float unscaledDelta) {
  assert(!inFrame_);
  inFrame_ = true;
  if (!(unscaledDelta >= 0)) unscaledDelta = 0;
  const float dt = std::min(unscaledDelta, time_.maximumDeltaTime);
  ++time_.frameCount;
  time_.unscaledDeltaTime = dt;
  time_.unscaledTime += dt;
  const float scaled = dt * time_.timeScale;

  runStarts();

  // Fixed steps in scaled time.
  fixedAccumulator_ += scaled;
  const double step = time_.fixedDeltaTime;
  int steps = 0;
  while (step > 0 && fixedAccumulator_ >= step) {
    if (steps == time_.maxFixedStepsPerFrame) {
      fixedAccumulator_ = 0;  // drop the backlog rather than spiral
      break;
    }
    fixedAccumulator_ -= step;
    ++steps;
    ++time_.fixedStepCount;
    time_.fixedTime += step;
    time_.inFixedStep = true;
    time_.deltaTime = time_.fixedDeltaTime;
    refreshCallers();
    const size_t n = fixedCallers_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = fixedCallers_[i];
      if (c->usesFixedUpdate_ && c->started_ && c->enabledCalled_ && !c->destroyed_) {
        guardedCall(*c, "fixedUpdate", [&] { c->fixedUpdate(); });
        callersDirty_ |= !c->usesFixedUpdate_;
      }
    }
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->fixedStep(time_.fixedDeltaTime);
    resumeRoutines(true);
    time_.inFixedStep = false;
  }

  // Game time advances by the scaled frame; updates see the frame's delta.
  time_.deltaTime = scaled;
  time_.time += scaled;

  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->beforeUpdate();
  runStarts();
  {
    refreshCallers();
    const size_t n = updateCallers_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = updateCallers_[i];
      if (c->usesUpdate_ && c->started_ && c->enabledCalled_ && !c->destroyed_) {
        guardedCall(*c, "update", [&] { c->update(); });
        callersDirty_ |= !c->usesUpdate_;
      }
    }
  }
  runScheduled();
  resumeRoutines(false);
  {
    refreshCallers();
    const size_t n = lateCallers_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = lateCallers_[i];
      if (c->usesLateUpdate_ && c->started_ && c->enabledCalled_ && !c->destroyed_) {
        guardedCall(*c, "lateUpdate", [&] { c->lateUpdate(); });
        callersDirty_ |= !c->usesLateUpdate_;
      }
    }
  }
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->afterLateUpdate();

  processDestroys();
  inFrame_ = false;
  if (!pendingScene_.empty()) performSceneLoad(pendingScene_);
}

}  // namespace sky
