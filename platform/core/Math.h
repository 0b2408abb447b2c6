#pragma once
// Vector and quaternion types shared by the whole game. Y is up, +Z forward,
// +X right; angles in degrees unless a name says otherwise. The Euler
// convention itself lives in Transform.
#define GLM_FORCE_SILENT_WARNINGS
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace sky {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

inline Quat identityQuat() { return Quat(1, 0, 0, 0); }

}  // namespace sky
