#pragma once
// Shared by drawing and by pointer handling in every host; lives in app/ui.
#include "app/ui/PickerGeometry.h"

namespace desktop {
using ui::PickerGeometry;
}  // namespace desktop
