#pragma once
// The twin of ScrollingTextures, used by the newer track pieces; it behaves
// exactly the same (same fields, same defaults, same toggle).
#include "Animations/Scripts/ScrollingTextures.h"

class ScrollingTexturesNew final : public ScrollingTextures {};
