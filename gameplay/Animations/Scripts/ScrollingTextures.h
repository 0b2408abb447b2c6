#pragma once
// A scrolling surface (conveyor belts, booster strips, water): at every
// physics step, while `scroll` is set, the main texture offset of the
// object's own material follows game time: (time × `horizontalScrollSpeed`,
// time × `verticalScrollSpeed`). The material is this object's own instance,
// so surfaces never share an offset.
//
// Tunables: `horizontalScrollSpeed`, `verticalScrollSpeed` (texture widths
// per second of game time; defaults 0 and 0.03), `scroll` (default true).
// `DoActivateTrigger` toggles `scroll`; a stopped surface keeps its last
// offset and jumps to the offset of the current time when restarted.
#include "platform/core/Component.h"
#include "platform/core/KeptComponent.h"

namespace sky {
class MeshRenderer;
}

class ScrollingTextures : public sky::Component {
 public:
  float horizontalScrollSpeed = 0;
  float verticalScrollSpeed = 0.03f;
  bool scroll = true;

  void DoActivateTrigger();

 protected:
  void fixedUpdate() override;

 private:
  bool reportedMissing_ = false;
  sky::KeptComponent<sky::MeshRenderer> renderer_;
};

// The bindings of a scrolling surface type (this one or its twin).
template <class T>
void bindScrollingSurface(sky::Binder<T>& b) {
  b.op("DoActivateTrigger", static_cast<void (T::*)()>(&ScrollingTextures::DoActivateTrigger));
  b.field("horizontalScrollSpeed", static_cast<float T::*>(&ScrollingTextures::horizontalScrollSpeed));
  b.field("verticalScrollSpeed", static_cast<float T::*>(&ScrollingTextures::verticalScrollSpeed));
  b.field("scroll", static_cast<bool T::*>(&ScrollingTextures::scroll));
}
