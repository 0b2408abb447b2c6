/*
 * Turns its object around the tagged player's current position by speedMod times the frame time,
 * so speed is independent of frame rate.
 */
#include "scenery/CameraRotateAround.h"

#include "platform/core/Engine.h"

using namespace sky;

void CameraRotateAround::update() {
  Object* player = engine().findWithTag("Player");
  if (!player) return;
  transform().rotateAround(player->transform().position(), Vec3(0, 1, 0), speedMod * engine().time().deltaTime);
}

SKY_BIND(CameraRotateAround) { b.field("speedMod", &CameraRotateAround::speedMod); }
