#pragma once
// Static track pieces for test scenes and fixtures: boxes, a ramp rising
// along +Z, trigger volumes. All are plain colliders without bodies.
#include <string>

#include "platform/core/Engine.h"

namespace content {

// A static box centred at `center`.
sky::Object* addBlock(sky::Engine& engine, const std::string& name, sky::Vec3 center, sky::Vec3 size,
                      sky::Object* parent = nullptr, const std::string& tag = "Untagged");
// A wedge whose foot is centred at `foot` (on the surface it stands on),
// `width` across, rising by `rise` over `length` along +Z.
sky::Object* addRamp(sky::Engine& engine, const std::string& name, sky::Vec3 foot, float width, float length,
                     float rise, sky::Object* parent = nullptr);
// A box trigger volume with a tag.
sky::Object* addTriggerVolume(sky::Engine& engine, const std::string& name, sky::Vec3 center, sky::Vec3 size,
                              const std::string& tag, sky::Object* parent = nullptr);

}  // namespace content
