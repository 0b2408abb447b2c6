#pragma once
// What the two drag surfaces of the menu cameras share: a drag event on the
// touch surface (wired in the scene to OnDrag) sets the surface's static
// flag, the end of the drag (OnEndDrag) clears it. The flag is flag().
#include "platform/core/Component.h"

class DragFlagSurface : public sky::Component {
 public:
  void OnDrag() { flag() = true; }
  void OnEndDrag() { flag() = false; }

 protected:
  virtual bool& flag() = 0;
};
