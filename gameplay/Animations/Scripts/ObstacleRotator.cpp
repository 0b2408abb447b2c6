/*
 * Expands the family table into one constant row per member, then supplies the row lookup, the
 * per-frame turn and the field bindings. Each frame update() gets a signed angle from
 * stepDegrees(), rebuilds the kept quaternion if the angle or axis has changed, and applies it to
 * the object's own transform. Rows, pointers and bindings all expand from one list, so a member
 * added there appears in all three.
 */
#include "Animations/Scripts/ObstacleRotator.h"

#include <array>

#include "platform/core/Engine.h"

namespace rotator_rows {
// The last initialiser compares the stringised name at compile time, so axisIsField is true for
// Rotationobj and false for the other rows.
#define SKY_ROTATOR_ROW_DEF(Name, Axis, Factor, Kind, Default) \
  constexpr RotatorRow Name{#Name, RotatorAxis::Axis, Factor, RotatorKind::Kind, Default, std::string_view(#Name) == "Rotationobj"};
SKY_ROTATOR_FAMILY(SKY_ROTATOR_ROW_DEF)
#undef SKY_ROTATOR_ROW_DEF
}  // namespace rotator_rows

namespace {

#define SKY_ROTATOR_ROW_PTR(Name, Axis, Factor, Kind, Default) &rotator_rows::Name,
constexpr std::array kRows{SKY_ROTATOR_FAMILY(SKY_ROTATOR_ROW_PTR)};
#undef SKY_ROTATOR_ROW_PTR

sky::Vec3 axisVector(RotatorAxis a) {
  switch (a) {
    case RotatorAxis::X: return {1, 0, 0};
    case RotatorAxis::Y: return {0, 1, 0};
    case RotatorAxis::Z: break;
  }
  return {0, 0, 1};
}

}  // namespace

std::span<const RotatorRow* const> rotatorRows() { return kRows; }

const RotatorRow* findRotatorRow(std::string_view name) {
  for (const RotatorRow* r : kRows)
    if (name == r->name) return r;
  return nullptr;
}

ObstacleRotator::ObstacleRotator(const RotatorRow& row) : speed(row.defaultSpeed), axis(row.axis), row_(row) {}

// At its default speed of 10, fananim turns -1 * 10 * 0.02 = -0.2 degrees in a 0.02 s frame, while
// planefananim turns 100 degrees whatever the arguments.
float ObstacleRotator::stepDegrees(float deltaTime, float timeScale) const {
  switch (row_.kind) {
    case RotatorKind::Fixed: return row_.factor;
    case RotatorKind::SpeedPerFrame: return row_.factor * speed;
    case RotatorKind::PerSecond: return row_.factor * speed * deltaTime;
    case RotatorKind::TimeScaled: break;
  }
  return row_.factor * speed * timeScale;
}

void ObstacleRotator::update() {
  const sky::GameTime& t = engine().time();
  const float degrees = stepDegrees(t.deltaTime, t.timeScale);
  if (degrees == 0) return;
  // Exact comparison is enough, since a mismatch costs one rebuild. Zero steps have returned above
  // and stepFor_ starts at 0, so the first real turn builds step_.
  if (degrees != stepFor_ || axis != stepAxis_) {
    step_ = sky::Transform::axisAngle(axisVector(axis), degrees);
    stepFor_ = degrees;
    stepAxis_ = axis;
  }
  transform().rotateSelf(step_);
}

sky::FieldBox sky::FieldTraits<RotatorAxis>::box(RotatorAxis* p) {
  FieldBox b;
  b.kind = kind;
  b.ptr = p;
  b.format = [](void* v) {
    switch (*static_cast<RotatorAxis*>(v)) {
      case RotatorAxis::X: return std::string("X");
      case RotatorAxis::Y: return std::string("Y");
      case RotatorAxis::Z: break;
    }
    return std::string("Z");
  };
  b.parse = [](void* v, std::string_view s) {
    auto* a = static_cast<RotatorAxis*>(v);
    // An unknown letter leaves the axis as it was and reports failure.
    if (s == "X") *a = RotatorAxis::X;
    else if (s == "Y") *a = RotatorAxis::Y;
    else if (s == "Z") *a = RotatorAxis::Z;
    else return false;
    return true;
  };
  return b;
}

// One registration per member: its name, plus `speed` where the template sets
// one and `axis` where the template chooses it.
#define SKY_ROTATOR_BIND(Name, Axis, Factor, Kind, Default)                         \
  SKY_BIND(Name) {                                                                  \
    const RotatorRow& row = rotator_rows::Name;                                     \
    if (row.kind != RotatorKind::Fixed)                                             \
      b.field("speed", static_cast<float Name::*>(&ObstacleRotator::speed));        \
    if (row.axisIsField) b.field("axis", static_cast<RotatorAxis Name::*>(&ObstacleRotator::axis)); \
  }
SKY_ROTATOR_FAMILY(SKY_ROTATOR_BIND)
#undef SKY_ROTATOR_BIND
