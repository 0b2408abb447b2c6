#pragma once
// Helpers shared by the physics, vehicle and input tests: running the engine
// for a while at a fixed frame rate, and a component that records the
// contacts its object hears.
#include <string>
#include <vector>

#include "platform/core/Engine.h"

namespace sky::testkit {

inline void runFrames(Engine& engine, int frames, float fps = 60) {
  for (int i = 0; i < frames; ++i) engine.tick(1.0f / fps);
}

inline void runSeconds(Engine& engine, double seconds, float fps = 60) {
  runFrames(engine, static_cast<int>(seconds * fps + 0.5), fps);
}

class ContactLog : public Component {
 public:
  struct Entry {
    bool trigger;
    std::string tag;
    Object* other;
    Vec3 normal;
  };
  std::vector<Entry> entries;

  int count(bool trigger, const std::string& tag) const {
    int n = 0;
    for (const Entry& e : entries)
      if (e.trigger == trigger && e.tag == tag) ++n;
    return n;
  }

 protected:
  void onTriggerEnter(const Contact& c) override { entries.push_back({true, c.otherTag, c.other, c.normal}); }
  void onCollisionEnter(const Contact& c) override { entries.push_back({false, c.otherTag, c.other, c.normal}); }
};

}  // namespace sky::testkit
