#pragma once
// Hands the primary touch (or the mouse acting as one) to the UI widgets
// where no window does it: the headless runner. Before every frame's
// updates it lays the UI out at the input's screen size and feeds the
// pointer's press, movement and release of that frame to a UiPointer, so
// `input touch` presses buttons, drags drag surfaces and works colour
// pickers as a finger on the window does. The game sees the same touches
// too, as in the window (pinch zoom, drag movers, on-screen controls).
//
// Touches fed between two frames arrive together: a press is delivered at
// the finger's position when it came down, then one move to where it is.
#include "app/ui/UiLayout.h"
#include "app/ui/UiPointer.h"
#include "platform/core/Engine.h"

namespace ui {

class UiTouchRouter : public sky::EngineSystem {
 public:
  explicit UiTouchRouter(sky::Engine& engine) : engine_(engine) {}
  // Installs the router once; later calls return the same one.
  static UiTouchRouter& install(sky::Engine& engine);

  void beforeUpdate() override;
  void sceneUnloading() override { pointer_.reset(); }

  const UiPointer& pointer() const { return pointer_; }

 private:
  sky::Engine& engine_;
  UiLayout layout_;
  UiPointer pointer_;
};

}  // namespace ui
