#pragma once
// Shared with the headless runner; lives in app/ui.
#include "app/ui/Affine2.h"

namespace desktop {
using ui::Affine2;
}  // namespace desktop
