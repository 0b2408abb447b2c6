#pragma once
// A button. Its clicks call bound operations by name, the way a scene wires
// its controls: each entry names a target component, an operation and the
// argument the control passes.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace sky {

struct ButtonAction {
  Ref<Component> target;
  std::string op;
  OpArg arg;
};

class Button : public Component {
 public:
  bool interactable = true;
  std::vector<ButtonAction> onClick;

  void addAction(Component* target, std::string op, OpArg arg = {}) {
    onClick.push_back({Ref<Component>(target), std::move(op), std::move(arg)});
  }
  // A press by the player: ignored while not interactable or not active.
  // Returns whether the click was taken.
  bool click();
  void onClickOp() { click(); }
};

}  // namespace sky
