/*
 * Builds the listed navigation surfaces in awake, passing over references that are null.
 */
#include "scenery/NavMeshBaker.h"

using namespace sky;

void NavMeshBaker::awake() {
  for (const auto& surface : navMeshSurfaces)
    if (NavMeshSurface* s = surface.get()) s->BuildNavMesh();
}

SKY_BIND(NavMeshBaker) { b.field("navMeshSurfaces", &NavMeshBaker::navMeshSurfaces); }
