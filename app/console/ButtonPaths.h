#pragma once
// The controls a player can press right now, named by their object path:
// the names from the root object down, joined by '/'. A name that an earlier
// sibling already has gets "#k" (k-th of that name, from 1), so every path
// names one object while the tree stands as it is.
#include <string>
#include <string_view>
#include <vector>

namespace sky {
class Button;
class Engine;
class Object;
}  // namespace sky

namespace console {

struct PressableButton {
  std::string path;
  sky::Button* button = nullptr;
};

// Buttons that are active in the hierarchy, enabled and interactable, in
// the engine's object order (keep-alive objects first, then creation order).
std::vector<PressableButton> pressableButtons(sky::Engine& engine);
// The path `press` takes: scene-relative names, "#k" for the k-th repeat.
std::string pressPath(const sky::Object& object);
// Null if no live object has that path.
sky::Object* objectAtPressPath(sky::Engine& engine, std::string_view path);

}  // namespace console
