#pragma once
// The controls a player can press right now, each named by its object path
// in the form a REF takes (/Scene/Name/Name[i]), so `press` and `click` take
// the printed path back.
#include <string>
#include <vector>

namespace sky {
class Button;
class Engine;
}  // namespace sky

namespace console {

struct PressableButton {
  std::string path;
  sky::Button* button = nullptr;
};

// Buttons that are active in the hierarchy, enabled and interactable, in
// the engine's object order (keep-alive objects first, then creation order).
std::vector<PressableButton> pressableButtons(sky::Engine& engine);

}  // namespace console
