/*
 * Turns objects into slash-separated name paths and finds them again from such a path. The same
 * helper writes a segment in both directions, so a lookup compares freshly built segments and has
 * no parser for "#k". Segments depend on sibling order, so adding, removing or renaming a sibling
 * can change which object a path names.
 */
#include "app/console/ButtonPaths.h"

#include "platform/core/Engine.h"
#include "platform/ui/Button.h"

namespace console {

namespace {

// The segment naming `o` among `siblings`.
std::string segment(const sky::Object& o, const std::vector<sky::Object*>& siblings) {
  // Counts only the earlier siblings with this name: three objects named Key become Key, Key#1 and
  // Key#2.
  int same = 0;
  for (const sky::Object* s : siblings) {
    if (s == &o) break;
    if (s->name() == o.name()) ++same;
  }
  return same == 0 ? o.name() : o.name() + "#" + std::to_string(same);
}

std::vector<sky::Object*> childrenOf(const sky::Object& o) {
  std::vector<sky::Object*> out;
  for (int i = 0; i < o.childCount(); ++i) out.push_back(o.child(i));
  return out;
}

}  // namespace

std::string pressPath(const sky::Object& object) {
  std::string path;
  for (const sky::Object* o = &object; o; o = o->parent()) {
    const std::vector<sky::Object*> siblings =
        o->parent() ? childrenOf(*o->parent()) : o->engine().rootObjects();
    // The walk goes from the object up to its root, so each new segment is put in front.
    path = path.empty() ? segment(*o, siblings) : segment(*o, siblings) + "/" + path;
  }
  return path;
}

sky::Object* objectAtPressPath(sky::Engine& engine, std::string_view path) {
  std::vector<sky::Object*> level = engine.rootObjects();
  // Stays null for an empty path, as the loop then never runs.
  sky::Object* found = nullptr;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view want = path.substr(0, slash);
    // Without a further slash the rest becomes empty, which ends the loop after this segment.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    found = nullptr;
    for (sky::Object* o : level)
      if (segment(*o, level) == want) {
        found = o;
        break;
      }
    if (!found) return nullptr;
    level = childrenOf(*found);
  }
  return found;
}

std::vector<PressableButton> pressableButtons(sky::Engine& engine) {
  std::vector<PressableButton> out;
  engine.forEachObject([&](sky::Object* o) {
    if (!o->activeInHierarchy()) return;
    auto* b = o->getComponent<sky::Button>();
    if (b && b->interactable && b->isActiveAndEnabled()) out.push_back({{}, b});
  });
  // Paths after the walk: building them lists the roots, which the walk must not do.
  for (PressableButton& p : out) p.path = pressPath(p.button->object());
  return out;
}

}  // namespace console
