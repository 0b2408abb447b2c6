#include "platform/ui/Button.h"

#include "platform/core/Log.h"

namespace sky {

bool Button::click() {
  if (!interactable || !isActiveAndEnabled()) return false;
  // Copy: an action may rebuild this button's list (or destroy it).
  auto actions = onClick;
  for (auto& a : actions) {
    if (Component* t = a.target.get()) {
      callOperation(*t, a.op, a.arg);
    } else {
      logWarning(describe() + ": click target of '" + a.op + "' is gone");
    }
  }
  return true;
}

SKY_BIND(Button) {
  b.field("interactable", &Button::interactable);
  b.op("click", &Button::onClickOp);
}

}  // namespace sky
