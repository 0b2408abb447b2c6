/*
 * Makes simple collision shapes for building test tracks: boxes, wedge ramps and trigger boxes,
 * the last being a block with its collider switched to a trigger.
 */
#include "content/TestTrack.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"

namespace content {

using namespace sky;

// Placed by its centre: a block 1 high centred at y = -0.5 has its top at 0.
Object* addBlock(Engine& engine, const std::string& name, Vec3 center, Vec3 size, Object* parent,
                 const std::string& tag) {
  Object* o = engine.createObject(name, parent);
  o->setTag(tag);
  o->transform().setPosition(center);
  o->addComponent<BoxCollider>()->size = size;
  return o;
}

Object* addRamp(Engine& engine, const std::string& name, Vec3 foot, float width, float length, float rise,
                Object* parent) {
  Object* o = engine.createObject(name, parent);
  o->transform().setPosition(foot);
  const float w = width / 2;
  auto* mesh = o->addComponent<MeshCollider>();
  mesh->convex = true;
  // A wedge of six corners, measured from the middle of the foot edge. Width 8, length 12 and rise
  // 2.2 span x from -4 to 4 and climb at about 10 degrees towards +Z.
  mesh->vertices = {{-w, 0, 0}, {w, 0, 0}, {-w, 0, length}, {w, 0, length}, {-w, rise, length}, {w, rise, length}};
  return o;
}

Object* addTriggerVolume(Engine& engine, const std::string& name, Vec3 center, Vec3 size, const std::string& tag,
                         Object* parent) {
  Object* o = addBlock(engine, name, center, size, parent, tag);
  o->getComponent<BoxCollider>()->isTrigger = true;
  return o;
}

}  // namespace content
