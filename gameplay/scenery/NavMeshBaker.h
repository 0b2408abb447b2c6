#pragma once
// Builds the navigation mesh of each of its surfaces, in list order, when it
// wakes. Missing entries are skipped.
#include <vector>

#include "platform/core/Component.h"
#include "platform/nav/NavMeshSurface.h"

class NavMeshBaker : public sky::Component {
 public:
  std::vector<sky::Ref<sky::NavMeshSurface>> navMeshSurfaces;

 protected:
  void awake() override;
};
