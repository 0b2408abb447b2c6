#pragma once
// The UI layout is shared with the headless runner and the browser build;
// it lives in app/ui. The desktop code keeps using it by these names.
#include "app/ui/UiLayout.h"

namespace desktop {
using ui::UiLayout;
using ui::UiNode;
}  // namespace desktop
