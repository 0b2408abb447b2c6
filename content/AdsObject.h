#pragma once
// The keep-alive ads object: All_AdsManager and the seven format managers on
// one object, with the content settings of AdSettings. Built in "Splash";
// it keeps itself alive across scene loads, and a copy built by a later
// load of "Splash" destroys itself.
#include "platform/core/Engine.h"

namespace content {

sky::Object* buildAdsObject(sky::Engine& engine);

}  // namespace content
