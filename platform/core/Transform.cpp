/*
 * Converts between local and world poses by composing each transform with the parents above it.
 * World setters express the value in the parent's frame, store it as a local value and take a new
 * change stamp; children are not visited, since their cached world values notice the newer stamp
 * when next read. Rotation queries combine quaternions alone, while point conversions also apply
 * scale. Re-parenting captures the world pose, relinks, then solves for local values that
 * reproduce it.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/Object.h"

namespace sky {
namespace {

float wrapDegrees(float d) {
  float r = std::fmod(d, 360.0f);
  if (r < 0) r += 360.0f;
  // fmod can round a tiny negative to exactly 360.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

}  // namespace

Quat Transform::fromEuler(Vec3 degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat qx = glm::angleAxis(r.x, Vec3(1, 0, 0));
  const Quat qy = glm::angleAxis(r.y, Vec3(0, 1, 0));
  const Quat qz = glm::angleAxis(r.z, Vec3(0, 0, 1));
  return glm::normalize(qy * qx * qz);
}

// asin limits x to -90..90 before wrapping, so the angles can differ from those given to fromEuler
// while meaning the same rotation: (100, 0, 0) reads back as (80, 180, 180).
Vec3 Transform::toEuler(const Quat& q) {
  // With M = Ry * Rx * Rz: M[1][2] = -sin x, M[0][2] = sin y cos x,
  // M[2][2] = cos y cos x, M[1][0] = cos x sin z, M[1][1] = cos x cos z
  // (row, column). glm stores columns, so M[r][c] is m[c][r].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  const float m12 = m[2][1];
  // Rounding can carry the entry just past 1, where asin would give NaN.
  const float sx = std::clamp(-m12, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: only y + z (or y - z) is defined; put it all in y.
    z = 0;
    // At x = 90 these entries are -sin(y - z) and cos(y - z), so (90, 50, 20) reads back as (90,
    // 30, 0).
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return Vec3(wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)), wrapDegrees(glm::degrees(z)));
}

Mat4 Transform::localToWorld() const {
  Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
               glm::scale(Mat4(1), localScale_);
  return parent_ ? parent_->localToWorld() * local : local;
}

// Needs a parent; position() returns early for a root. The stamp is the shared clock's current
// value, so a later change anywhere up the chain compares as newer.
void Transform::refreshPosition() const {
  worldPosition_ = parent_->transformPoint(localPosition_);
  positionAt_ = clock_;
}

void Transform::setPosition(Vec3 world) {
  localPosition_ = parent_ ? parent_->inverseTransformPoint(world) : world;
  touch();
}

void Transform::refreshRotation() const {
  Quat q = localRotation_;
  for (const Transform* p = parent_; p; p = p->parent_) q = p->localRotation_ * q;
  worldRotation_ = q;
  rotationAt_ = clock_;
}

// Dividing out the parent's world rotation on the left leaves the local part. touchRotation leaves
// movedAt_ alone, so this transform's cached position stays usable while its children still see a
// change.
void Transform::setRotation(const Quat& world) {
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * world : world);
  touchRotation();
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) s *= p->localScale_;
  return s;
}

Vec3 Transform::transformPoint(Vec3 local) const {
  Vec3 p = localPosition_ + localRotation_ * (localScale_ * local);
  return parent_ ? parent_->transformPoint(p) : p;
}

// Undoes transformPoint in reverse, outermost parent first: subtract the position, unrotate, then
// unscale. An axis scaled to zero has lost its coordinate and yields 0 instead of a division by
// zero.
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
  p = glm::inverse(localRotation_) * (p - localPosition_);
  auto safeDiv = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
  return Vec3(safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y), safeDiv(p.z, localScale_.z));
}

void Transform::translate(Vec3 delta, Space space) {
  if (space == Space::Self) delta = rotation() * delta;
  setPosition(position() + delta);
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
  const Quat q = fromEuler(eulerDegrees);
  if (space == Space::Self) {
    rotateSelf(q);
  } else {
    setRotation(q * rotation());
  }
}

Quat Transform::axisAngle(Vec3 axis, float degrees) {
  if (glm::length(axis) == 0) return identityQuat();
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
  if (glm::length(axis) == 0) return;
  const Quat q = axisAngle(axis, degrees);
  if (space == Space::Self) {
    rotateSelf(q);
  } else {
    setRotation(q * rotation());
  }
}

// Position and rotation take the same turn: about the origin and +Y, 90 degrees carry (1, 0, 0) to
// (0, 0, -1).
void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
  if (glm::length(axis) == 0) return;
  const Quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

Quat Transform::lookRotation(Vec3 f, Vec3 worldUp) {
  if (glm::length(f) < 1e-6f) return identityQuat();
  f = glm::normalize(f);
  Vec3 r = glm::cross(worldUp, f);
  if (glm::length(r) < 1e-6f) {
    // Looking straight along the up vector: any right vector will do.
    r = glm::cross(Vec3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
  }
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quat Transform::fromToRotation(Vec3 from, Vec3 to) {
  if (glm::length(from) < 1e-9f || glm::length(to) < 1e-9f) return identityQuat();
  from = glm::normalize(from);
  to = glm::normalize(to);
  const float d = glm::dot(from, to);
  if (d < -0.999999f) {
    // Opposite: turn half way round any axis perpendicular to `from`.
    Vec3 axis = glm::cross(Vec3(1, 0, 0), from);
    if (glm::length(axis) < 1e-6f) axis = glm::cross(Vec3(0, 1, 0), from);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  const Vec3 c = glm::cross(from, to);
  // With d = cos a and |c| = sin a, normalising gives cos(a/2) and sin(a/2) about the axis, with
  // no trigonometry; near a half turn all four parts vanish, hence the branch above.
  return glm::normalize(Quat(1 + d, c.x, c.y, c.z));
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
  const Vec3 f = target - position();
  if (glm::length(f) < 1e-6f) return;
  setRotation(lookRotation(f, worldUp));
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // A cycle would make every world query loop forever.
  assert(!newParent || (newParent != this && !newParent->isChildOf(this)));
  if (newParent && (newParent == this || newParent->isChildOf(this))) return;
  // Read before unlinking, while the old parents still count.
  const Vec3 wp = position();
  const Quat wr = rotation();
  const Vec3 ws = lossyScale();
  detachFromParent();
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    setPosition(wp);
    setRotation(wr);
    if (parent_) {
      // World scale 6 under a parent of 2 stores 3; a zero parent axis keeps the world value.
      const Vec3 ps = parent_->lossyScale();
      auto safeDiv = [](float v, float s) { return s != 0 ? v / s : v; };
      localScale_ = Vec3(safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z));
    } else {
      localScale_ = ws;
    }
  }
  // Covers the scale written directly above and a parent change that kept the local values.
  touch();
  owner_.onParentChanged();
}

// Local values stay as they are, so the world pose is not preserved here; setParent restores it
// when asked.
void Transform::detachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
  touch();
}

Transform* Transform::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

bool Transform::isChildOf(const Transform* ancestor) const {
  for (const Transform* p = parent_; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

}  // namespace sky
