#pragma once
// The shared material assets of the track and its props, made once per
// process and shared by every level (renderers that need their own copy ask
// MeshRenderer::material()).
#include <string_view>

#include "platform/render/Material.h"

namespace content::palette {

sky::MaterialPtr deck();
sky::MaterialPtr beam();
sky::MaterialPtr curb();
sky::MaterialPtr steel();
sky::MaterialPtr concrete();
sky::MaterialPtr hazard();
sky::MaterialPtr booster();
sky::MaterialPtr checkpointBanner();
sky::MaterialPtr finishBanner();
sky::MaterialPtr crate();
sky::MaterialPtr coin();
sky::MaterialPtr sparkle();
sky::MaterialPtr tyre();
sky::MaterialPtr rock();
sky::MaterialPtr obstacleRed();
sky::MaterialPtr obstacleOrange();
sky::MaterialPtr obstacleBlue();
sky::MaterialPtr obstacleMetal();

}  // namespace content::palette
