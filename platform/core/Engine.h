#pragma once
// The engine: owns the scene objects, runs the frame, keeps the clocks, the
// scheduled calls and the routines, loads scenes by name and instantiates
// templates by path. One engine is current at a time (Engine::current()).
//
// One frame (tick):
//   1. clocks advance (clamped, scaled);
//   2. pending starts run;
//   3. fixed steps due in scaled time, at most maxFixedStepsPerFrame:
//      fixedUpdate on all, systems' fixedStep (physics and its contacts),
//      routines waiting for nextFixedStep;
//   4. systems' beforeUpdate (input), pending starts again, update on all;
//   5. scheduled calls that are due, in due order;
//   6. routines waiting for time or nextFrame;
//   7. lateUpdate on all, systems' afterLateUpdate;
//   8. deferred destroys, then a requested scene load.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/GameTime.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"

namespace sky {

class PreferenceStore;
class Device;

// Engine services that take part in the frame (physics, input, audio,
// rendering). Registered once; called in registration order. A system may be
// created lazily from inside another system's callback: the frame walks the
// list by index, so the newcomer joins from the next call on.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void fixedStep(float /*dt*/) {}
  virtual void beforeUpdate() {}
  virtual void afterLateUpdate() {}
  // Before the objects of the outgoing scene are destroyed / after the new
  // scene is built and awake.
  virtual void sceneUnloading() {}
  virtual void sceneLoaded() {}
  // Called for every object that is about to be freed.
  virtual void objectDestroyed(Object&) {}
};

using SceneBuilder = std::function<void(Engine&)>;
using TemplateBuilder = std::function<Object*(Engine&)>;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& current();
  static Engine* currentOrNull();

  // Services. The engine does not own the store or the device; whoever makes
  // the engine sets them before the first scene loads.
  void setPrefs(PreferenceStore* prefs) { prefs_ = prefs; }
  PreferenceStore& prefs() const;
  void setDevice(Device* device) { device_ = device; }
  Device& device() const;
  Random& random() { return random_; }
  GameTime& time() { return time_; }
  const GameTime& time() const { return time_; }
  void setTimeScale(float s);

  template <class T, class... Args>
  T& addSystem(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    const std::size_t slot = systemSlot<T>();
    if (systemsBySlot_.size() <= slot) systemsBySlot_.resize(slot + 1, nullptr);
    systemsBySlot_[slot] = owned.get();
    systems_.push_back(std::move(owned));
    return ref;
  }
  // Asked many times a frame (Input::of and friends): an index, not a
  // search by type name.
  template <class T>
  T* system() const {
    const std::size_t slot = systemSlot<T>();
    return slot < systemsBySlot_.size() ? static_cast<T*>(systemsBySlot_[slot]) : nullptr;
  }

  // Objects. Created in the active scene (or under `parent`).
  Object* createObject(std::string name, Object* parent = nullptr);
  // Destroys at the end of this frame, or after `delay` game seconds.
  void destroy(Object* object, float delay = 0);
  void destroy(Component* component);
  // Moves a root object (a child is detached first) out of the scene so it
  // survives scene loads.
  void keepAlive(Object* object);

  // Builds a tree with waking deferred until `build` returns, so that the
  // builder can wire fields first. Nests. Takes the callable by reference
  // (no std::function): an effect instantiated mid-run must not allocate.
  template <class F>
  void build(F&& fn) {
    runBuild([](void* f) { (*static_cast<std::remove_reference_t<F>*>(f))(); }, &fn);
  }

  // Scenes and templates.
  void registerScene(std::string name, SceneBuilder builder);
  bool hasScene(std::string_view name) const;
  // Takes effect at the end of the current frame; an unknown name is logged.
  void loadScene(std::string_view name);
  // Loads now (start-up and tests; never from inside a frame).
  bool loadSceneNow(std::string_view name);
  const std::string& activeSceneName() const { return activeScene_; }
  const std::string& pendingSceneName() const { return pendingScene_; }

  void registerTemplate(std::string path, TemplateBuilder builder);
  bool hasTemplate(std::string_view path) const;
  std::vector<std::string> templatePaths() const;
  // Null (and a message) for an unknown path or a builder that fails.
  Object* instantiate(std::string_view path, Vec3 position = {}, Quat rotation = identityQuat(),
                      Object* parent = nullptr);
  // Pooled templates: a destroyed instance of one is kept, switched off,
  // and instantiate hands it out again, so the effects a drive spawns (a
  // hammer's cracks, landing dust) cost no allocation once the pool has
  // room. A kept instance comes back as a new one would: set at the pose,
  // switched on, and every component of it gets awake, onEnable and start
  // again (their fields keep what they held), so such a template's per-use
  // work belongs in those callbacks, never in its builder. Kept instances
  // die with their scene.
  void poolTemplate(std::string_view path);
  // Makes instances of a pooled template for the active scene until
  // `count` are kept (a level run does it for the effects it spawns).
  void prewarmTemplate(std::string_view path, int count);
  // Kept instances of a pooled template (for tests and tools).
  int pooledCount(std::string_view path) const;

  // Queries over the active scene and the keep-alive objects.
  Object* findWithTag(std::string_view tag) const;  // first active one
  std::vector<Object*> findObjectsWithTag(std::string_view tag) const;
  Object* findObject(std::string_view name) const;  // first active root-first match
  Component* findComponentByTypeName(std::string_view typeName) const;
  template <class T>
  T* findComponent() const {
    for (Object* o : allObjects())
      if (auto* c = o->getComponent<T>()) return c;
    return nullptr;
  }
  // Every live object, keep-alive ones first, each list in creation order.
  std::vector<Object*> allObjects() const;
  // The same objects in the same order, visited without building a list:
  // for lookups that run every frame. `f` must not create or destroy
  // objects.
  template <class F>
  void forEachObject(F&& f) const {
    for (const Pool* pool : {&keepAlive_, &scene_})
      for (const auto& o : pool->objects)
        if (!o->isDestroyed()) f(o.get());
  }
  std::vector<Object*> rootObjects() const;

  // Runs one frame of `unscaledDelta` real seconds.
  void tick(float unscaledDelta);
  bool inFrame() const { return inFrame_; }

  // Scheduled calls and routines (used through Component).
  void schedule(Component& c, std::string_view op, float delay, float period, bool repeating);
  void cancelScheduled(Component& c, std::string_view op);
  void cancelScheduled(Component& c);
  bool isScheduled(const Component& c, std::string_view op) const;
  bool isScheduled(const Component& c) const;
  RoutineId startRoutine(Component& c, Routine r);
  void stopRoutine(Component& c, RoutineId id);
  void stopRoutines(Component& c);
  std::size_t routineCount() const;

  // Lifecycle plumbing used by Object and Component.
  void componentAttached(Component& c);
  void activationChanged(Object& root, bool nowActive);
  void componentEnabledChanged(Component& c);

  // Quit request from the game (the runner decides what it means).
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

 private:
  struct Scheduled;
  struct RoutineEntry;
  struct Pool {
    std::vector<std::unique_ptr<Object>> objects;
  };

  Pool& poolFor(const Object* o);
  void runBuild(void (*call)(void*), void* fn);
  void wake(Component& c);
  void enable(Component& c);
  void disable(Component& c);
  void runStarts();
  void runScheduled();
  void resumeRoutines(bool fixed);
  bool stepRoutine(RoutineEntry& e);
  void destroyRoutine(RoutineEntry& e);
  void processDestroys();
  // Destroyed components leave live_, the callback lists and the start queue.
  void dropDeadFromFrameLists();
  void freeObject(Object* o);
  // A destroyed instance of a pooled template goes back to its pool.
  void retire(Object* o);
  void reuse(Object* o, Vec3 position, Quat rotation, Object* parent);
  struct TemplateEntry;
  Object* buildInstance(std::string_view path, TemplateEntry& entry, Vec3 position, Quat rotation, Object* parent);
  void performSceneLoad(std::string name);
  void wakeTree(Object& o);
  void refreshCallers();

  static Engine* current_;

  PreferenceStore* prefs_ = nullptr;
  Device* device_ = nullptr;
  Random random_;
  GameTime time_;
  double fixedAccumulator_ = 0;

  std::vector<std::unique_ptr<EngineSystem>> systems_;
  // By system type: each type takes the next slot the first time it is
  // named, in any engine.
  std::vector<EngineSystem*> systemsBySlot_;
  static std::size_t nextSystemSlot();
  template <class T>
  static std::size_t systemSlot() {
    static const std::size_t slot = nextSystemSlot();
    return slot;
  }

  Pool scene_;
  Pool keepAlive_;
  std::string activeScene_;
  std::string pendingScene_;
  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  struct TemplateEntry {
    TemplateBuilder builder;
    bool pooled = false;
    std::vector<Object*> idle;  // kept instances, switched off
  };
  std::map<std::string, TemplateEntry, std::less<>> templates_;

  // Every woken component in creation order; null slots are compacted at the
  // end of the frame so iteration stays safe while the list changes.
  std::vector<Component*> live_;
  // The members of live_ that use each frame callback (see refreshCallers).
  std::vector<Component*> fixedCallers_, updateCallers_, lateCallers_;
  bool callersDirty_ = true;
  std::vector<Component*> startQueue_;
  // Room kept for the batch runStarts works through (see there).
  std::vector<Component*> spareStartBatch_;
  std::vector<std::unique_ptr<Scheduled>> scheduled_;
  // Finished entries kept for reuse: a component may schedule a call every
  // frame, and a frame must not allocate.
  std::vector<std::unique_ptr<Scheduled>> spareScheduled_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::vector<std::unique_ptr<RoutineEntry>> spareRoutines_;  // finished, kept for reuse
  RoutineEntry* runningRoutine_ = nullptr;
  RoutineId nextRoutineId_ = 1;
  std::uint64_t nextScheduleSeq_ = 1;

  struct DelayedDestroy {
    Ref<Object> object;
    double at;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<Object*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  // Room kept for the batches processDestroys works through.
  std::vector<Component*> spareComponentBatch_;
  std::vector<Object*> spareObjectBatch_;
  // The children freeObject still has to free, down the tree (see there);
  // retire and reuse walk a pooled instance's tree on it too.
  std::vector<Transform*> freeingKids_;

  int buildDepth_ = 0;
  std::vector<Object*> builtRoots_;
  std::vector<Object*> spareBuilt_;
  bool inFrame_ = false;
  bool quitRequested_ = false;
};

}  // namespace sky
