#pragma once
// The rotator family: every obstacle that just spins (fans, saws, hammers,
// swinging balls, rods, boxes, rings, windmills) is one member of this
// family. Once per rendered frame a member turns its own object about one of
// the object's local axes by a step whose size depends on the member's kind:
//
//   Fixed          a constant number of degrees per frame: the turn rate
//                  follows the frame rate, and the part keeps turning while a
//                  run is paused (a pause only shrinks the time scale).
//   SpeedPerFrame  `speed` degrees per frame, times a constant; as above.
//   PerSecond      `speed` degrees per second of game time; stops when paused.
//   TimeScaled     `speed` × the time scale degrees per frame; stops when paused.
//
// Tunables (set by the level template): `speed` (degrees per frame or per
// second, by kind; members of the Fixed kind have none), and for
// `Rotationobj` only, `axis` (X, Y or Z).
//
// The table below is the whole family: one row per member, giving its exact
// component name, its axis, its factor (degrees for Fixed, the multiplier of
// `speed` otherwise, sign included), its kind and its default `speed`.
// Each row becomes a component class of that name, bound under that name.
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

enum class RotatorAxis { X, Y, Z };
enum class RotatorKind { Fixed, SpeedPerFrame, PerSecond, TimeScaled };

// clang-format off
#define SKY_ROTATOR_FAMILY(ROW)                                         \
  ROW(chiphurdlerotatelevel6anim, Z,  3.0f,  Fixed,         0.0f)       \
  ROW(planefananim,               Z,  100.0f, Fixed,        0.0f)       \
  ROW(sawcogtrack4anim,           Z,  0.5f,  Fixed,         0.0f)       \
  ROW(scifiboxrotatelevel6,       Y,  3.0f,  Fixed,         0.0f)       \
  ROW(boxhurdlerotatelvl12,       Z,  2.0f,  Fixed,         0.0f)       \
  ROW(boxhurdlerotatex,           Y, -2.0f,  Fixed,         0.0f)       \
  ROW(circletubehurdleanim,       Z,  0.1f,  SpeedPerFrame, 0.0f)       \
  ROW(hammerstandrotateanim,      Z, -2.0f,  Fixed,         0.0f)       \
  ROW(metalball4rotateanim,       Z, -3.0f,  Fixed,         0.0f)       \
  ROW(metalballhurdlerotate,      Z,  3.0f,  Fixed,         0.0f)       \
  ROW(metalballhurdlerotateanim,  Y, -3.0f,  Fixed,         0.0f)       \
  ROW(metalballrotatexanim,       Y,  3.0f,  Fixed,         0.0f)       \
  ROW(planefanhurdleanim,         Z,  1.0f,  SpeedPerFrame, 0.0f)       \
  ROW(rodboxrotatelvl12,          X,  2.0f,  Fixed,         0.0f)       \
  ROW(rodhurdlerotateanim,        Z,  3.0f,  Fixed,         0.0f)       \
  ROW(rodhurdlerotatetrack2,      X,  3.0f,  Fixed,         0.0f)       \
  ROW(roundcirclered1anim,        Z,  0.05f, Fixed,         0.0f)       \
  ROW(scififanhurdlerotatelevel9, Z, -1.0f,  Fixed,         0.0f)       \
  ROW(scififananim,               Z, -5.0f,  Fixed,         0.0f)       \
  ROW(windmillanim,               Y, -2.0f,  Fixed,         0.0f)       \
  ROW(platformfananim,            Y, -1.0f,  SpeedPerFrame, 10.0f)      \
  ROW(fananim,                    Y, -1.0f,  PerSecond,     10.0f)      \
  ROW(rotatingboxanim,            Z, -1.0f,  PerSecond,     10.0f)      \
  ROW(fan1,                       Y,  1.0f,  PerSecond,     10.0f)      \
  ROW(fan2,                       Z,  1.0f,  PerSecond,     10.0f)      \
  ROW(Rotationobj,                X,  1.0f,  PerSecond,     0.0f)       \
  ROW(rotatecircle1,              Z, -1.0f,  TimeScaled,    0.0f)
// clang-format on

struct RotatorRow {
  const char* name;
  RotatorAxis axis;  // for Rotationobj: the default of its `axis` field
  float factor;
  RotatorKind kind;
  float defaultSpeed;
  bool axisIsField;  // the axis comes from the template (Rotationobj)
};

// Every member's row, in table order.
std::span<const RotatorRow* const> rotatorRows();
// Null for a name that is not a member.
const RotatorRow* findRotatorRow(std::string_view name);

class ObstacleRotator : public sky::Component {
 public:
  float speed = 0;
  RotatorAxis axis = RotatorAxis::Z;

  const RotatorRow& row() const { return row_; }
  // Degrees this member turns in a frame of `deltaTime` at `timeScale`.
  float stepDegrees(float deltaTime, float timeScale) const;

 protected:
  explicit ObstacleRotator(const RotatorRow& row);
  void update() override;

 private:
  const RotatorRow& row_;
  // The last step's turn: at a steady frame rate every frame turns alike.
  float stepFor_ = 0;
  RotatorAxis stepAxis_ = RotatorAxis::Z;
  sky::Quat step_{1, 0, 0, 0};
};

namespace rotator_rows {
#define SKY_ROTATOR_ROW_DECL(Name, Axis, Factor, Kind, Default) extern const RotatorRow Name;
SKY_ROTATOR_FAMILY(SKY_ROTATOR_ROW_DECL)
#undef SKY_ROTATOR_ROW_DECL
}  // namespace rotator_rows

#define SKY_ROTATOR_CLASS(Name, Axis, Factor, Kind, Default)             \
  class Name final : public ObstacleRotator {                             \
   public:                                                                \
    Name() : ObstacleRotator(rotator_rows::Name) {}                       \
  };
SKY_ROTATOR_FAMILY(SKY_ROTATOR_CLASS)
#undef SKY_ROTATOR_CLASS

// `axis` is bound as the letter "X", "Y" or "Z".
template <>
struct sky::FieldTraits<RotatorAxis> {
  static constexpr FieldKind kind = FieldKind::String;
  static FieldBox box(RotatorAxis* p);
};
