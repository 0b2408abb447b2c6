#pragma once
// Position, rotation and scale of a scene object, local to its parent, with
// the world-space views derived by walking up the parents.
//
// The coordinate convention lives here and nowhere else: Y up, +Z forward,
// +X right. Euler angles are in degrees and applied Z first, then X, then Y
// (rotation = Ry * Rx * Rz); they read back normalised to [0, 360).
//
// Change tracking: every change of a local pose or of the parent takes a
// new stamp from one clock (per thread, as engines are). Whoever mirrors
// world poses (the physics world) keeps the clock's value from when it last
// looked and asks changedSince: a walk up the parents comparing stamps,
// far cheaper than working the world pose out again.
//
// The world position and rotation keep the same kind of stamp: each is
// worked out again only when this transform or a parent changed since it
// was last worked out; turning a transform in place leaves its own world
// position as it was (a billboard, a fan, a wheel). A moving part is read several times a step (the
// physics world, the recorder, cameras and effects), and the value read
// from the cache is the one the walk gives, to the bit.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace sky {

class Object;

enum class Space { Self, World };

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& object() const { return owner_; }

  static Quat fromEuler(Vec3 degrees);
  static Vec3 toEuler(const Quat& q);
  // The rotation that points +Z along `forward` with +Y as near `up` as it
  // can; identity for a zero `forward`.
  static Quat lookRotation(Vec3 forward, Vec3 up = Vec3(0, 1, 0));
  // The shortest rotation taking direction `from` onto direction `to`.
  static Quat fromToRotation(Vec3 from, Vec3 to);

  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    touch();
  }
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    touchRotation();
  }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    touch();
  }
  Vec3 localEulerAngles() const { return toEuler(localRotation_); }
  void setLocalEulerAngles(Vec3 degrees) {
    localRotation_ = fromEuler(degrees);
    touchRotation();
  }

  // The change clock now: a stamp that every later change is after.
  static std::uint64_t changeClock() { return clock_; }
  // This transform or one of its parents changed after `stamp`, so its
  // world pose may differ from what it was then (a stamp of 0: always).
  bool changedSince(std::uint64_t stamp) const {
    for (const Transform* t = this; t; t = t->parent_)
      if (t->changedAt_ > stamp) return true;
    return false;
  }

  Vec3 position() const {
    if (!parent_) return localPosition_;
    if (movedAt_ > positionAt_ || parent_->changedSince(positionAt_)) refreshPosition();
    return worldPosition_;
  }
  void setPosition(Vec3 world);
  Quat rotation() const {
    if (!parent_) return localRotation_;
    if (changedSince(rotationAt_)) refreshRotation();
    return worldRotation_;
  }
  void setRotation(const Quat& world);
  Vec3 eulerAngles() const { return toEuler(rotation()); }
  void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }
  // Scale along the world axes, ignoring any skew from rotated parents.
  Vec3 lossyScale() const;
  void setPositionAndRotation(Vec3 world, const Quat& rot) {
    setPosition(world);
    setRotation(rot);
  }

  Mat4 localToWorld() const;
  Mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 inverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }

  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

  void translate(Vec3 delta, Space space = Space::Self);
  // Rotates by Euler angles (Z, X, Y order) about the local or world axes.
  void rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void rotate(Vec3 axis, float degrees, Space space = Space::Self);
  // The turn rotate(axis, degrees) makes (identity for a zero axis), and
  // the turn about the local axes by a rotation made once: what spins every
  // frame by the same step keeps the step and saves the sines.
  static Quat axisAngle(Vec3 axis, float degrees);
  void rotateSelf(const Quat& step) {
    localRotation_ = glm::normalize(localRotation_ * step);
    touchRotation();
  }
  // Orbits `point` about the world `axis`, turning the object with it.
  void rotateAround(Vec3 point, Vec3 axis, float degrees);
  // Points +Z at `target`, keeping +Y as close to `worldUp` as possible.
  void lookAt(Vec3 target, Vec3 worldUp = Vec3(0, 1, 0));

  Transform* parent() const { return parent_; }
  // Re-parents; with `worldPositionStays` the world pose is kept.
  void setParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* child(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  int siblingIndex() const;
  bool isChildOf(const Transform* ancestor) const;

 private:
  friend class Object;
  friend class Engine;
  void detachFromParent();
  void touch() { changedAt_ = movedAt_ = ++clock_; }
  // A change of the local rotation alone: the world position stays.
  void touchRotation() { changedAt_ = ++clock_; }
  void refreshPosition() const;
  void refreshRotation() const;

  inline static thread_local std::uint64_t clock_ = 0;

  Object& owner_;
  std::uint64_t changedAt_ = ++clock_;
  std::uint64_t movedAt_ = changedAt_;  // the last change other than of the local rotation
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
  // World pose as of the clock values beside it (0: not worked out yet).
  mutable Vec3 worldPosition_{0, 0, 0};
  mutable Quat worldRotation_{1, 0, 0, 0};
  mutable std::uint64_t positionAt_ = 0;
  mutable std::uint64_t rotationAt_ = 0;
};

}  // namespace sky
