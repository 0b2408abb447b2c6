/*
 * Shifts the object along x by a fixed amount per rendered frame and turns it with kept rotations,
 * reversing at the two bounds.
 */
#include "Animations/Scripts/tyremovanimlvl13.h"

#include "platform/core/Engine.h"

void tyremovanimlvl13::update() {
  sky::Transform& t = transform();
  sky::Vec3 p = t.position();
  const sky::Vec3 angles{x_angle, y_angle, z_angle};
  // The return turn depends on the angles and the factor, so a change to either rebuilds both
  // quaternions.
  if (angles != turnsFor_ || negativespeed != backFor_) {
    out_ = sky::Transform::fromEuler(angles);
    back_ = sky::Transform::fromEuler(negativespeed * angles);
    turnsFor_ = angles;
    backFor_ = negativespeed;
  }
  bool goBack = !up;
  if (up) {
    p.x += speed;
    t.setPosition(p);
    t.rotateSelf(out_);
    // With speed 2, endingpoint 10 and x at 9, the outward step reaches 11, up clears, and the
    // return step sets x to 11 - 2 = 9.
    if (t.position().x >= endingpoint) {
      up = false;
      goBack = true;
    }
  }
  if (goBack) {
    // From the x of the outward step when it ran this frame.
    t.setPosition({p.x - speed, p.y, p.z});
    t.rotateSelf(back_);
    if (t.position().x <= startingpoint) up = true;
  }
}

SKY_BIND(tyremovanimlvl13) {
  b.field("x_angle", &tyremovanimlvl13::x_angle);
  b.field("y_angle", &tyremovanimlvl13::y_angle);
  b.field("z_angle", &tyremovanimlvl13::z_angle);
  b.field("speed", &tyremovanimlvl13::speed);
  b.field("startingpoint", &tyremovanimlvl13::startingpoint);
  b.field("endingpoint", &tyremovanimlvl13::endingpoint);
  b.field("negativespeed", &tyremovanimlvl13::negativespeed);
  b.field("up", &tyremovanimlvl13::up);
}
