#pragma once
// A group of terrain islands (see Islands.h) that builds its meshes when it
// first wakes, that is when its object is first shown: the world keeps four
// terrain styles and shows one per level, and the three it hides never cost
// memory. Drawn only; nothing here collides.
//
// Tunables: vegetation 0..1 (share of the palms the islands could carry).
#include <string>
#include <vector>

#include "content/environment/Islands.h"
#include "platform/core/Component.h"

namespace content {

class IslandGroup : public sky::Component {
 public:
  std::vector<IslandShape> shapes;
  float vegetation = 1;
  std::string groundName = "Ground";
  bool built = false;  // for QA: the meshes exist

 protected:
  void awake() override;
};

}  // namespace content
