#include "platform/ui/UiRect.h"

namespace sky {

void UiRect::resolve(Vec2 parentMin, Vec2 parentSize, Vec2& outMin, Vec2& outSize) const {
  const Vec2 aMin = parentMin + parentSize * anchorMin;
  const Vec2 aMax = parentMin + parentSize * anchorMax;
  outSize = (aMax - aMin) + sizeDelta;
  const Vec2 anchorPoint = aMin + (aMax - aMin) * pivot;
  outMin = anchorPoint + anchoredPosition - outSize * pivot;
}

SKY_BIND(UiRect) { b.field("sortOrder", &UiRect::sortOrder); }

}  // namespace sky
