#include "content/Scenes.h"

namespace content {

void registerTestScenes(sky::Engine&) {}

}  // namespace content
