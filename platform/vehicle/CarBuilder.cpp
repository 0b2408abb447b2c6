/*
 * Turns a CarParams into a tree of objects with a rigid body, box colliders and four wheels wired
 * to one CarController. The tree is made inside a single engine.build call, so the controller's
 * wheels list is already filled when its awake() runs and the search through the children there is
 * skipped.
 */
#include "platform/vehicle/CarBuilder.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/CarWheel.h"

namespace sky {

Object* buildCar(Engine& engine, const CarParams& p, Vec3 position, Quat rotation, Object* parent) {
  Object* root = nullptr;
  engine.build([&] {
    root = engine.createObject(p.name, parent);
    root->setTag(p.tag);
    root->transform().setPosition(position);
    root->transform().setRotation(rotation);

    auto* rb = root->addComponent<Rigidbody>();
    rb->mass = p.mass;
    rb->centerOfMass = p.centerOfMass;
    rb->angularDrag = 0.1f;
    rb->continuousCollision = true;
    // A box's inertia about its length is small; a fuller figure keeps the
    // car from rocking over on a kerb.
    const Vec3 s = p.bodySize;
    // With the defaults (1200 kg, 1.8 x 0.55 x 4.2 m) the roll figure, z, is 100 * (3.24 + 0.3025)
    // * 1.6, about 567 kg m2, against about 1794 for pitch, x.
    rb->inertiaTensor = Vec3(p.mass / 12 * (s.y * s.y + s.z * s.z), p.mass / 12 * (s.x * s.x + s.z * s.z),
                             p.mass / 12 * (s.x * s.x + s.y * s.y) * 1.6f);

    Object* body = engine.createObject("Body", root);
    body->transform().setLocalPosition(p.bodyCenter);
    body->addComponent<BoxCollider>()->size = p.bodySize;
    if (p.cabin) {
      Object* cabin = engine.createObject("Cabin", root);
      cabin->transform().setLocalPosition(p.cabinCenter);
      cabin->addComponent<BoxCollider>()->size = p.cabinSize;
    }

    auto* car = root->addComponent<CarController>();
    struct Corner {
      const char* name;
      float x, z;
      bool front;
    };
    const float hx = p.track / 2, hz = p.wheelBase / 2;
    for (const Corner& c : {Corner{"WheelFL", -hx, hz, true}, Corner{"WheelFR", hx, hz, true},
                            Corner{"WheelRL", -hx, -hz, false}, Corner{"WheelRR", hx, -hz, false}}) {
      Object* w = engine.createObject(c.name, root);
      // By default the wheel's ray reaches 0.3 + 0.34 = 0.64 m from a mount 0.56 m up, so a car
      // placed on flat ground starts with 0.08 m of compression.
      w->transform().setLocalPosition(Vec3(c.x, p.mountHeight, c.z));
      auto* wheel = w->addComponent<CarWheel>();
      wheel->front = c.front;
      wheel->radius = p.wheelRadius;
      wheel->suspensionDistance = p.suspensionDistance;
      wheel->spring = p.spring;
      wheel->damper = p.damper;
      Object* model = engine.createObject("Model", w);
      // Full droop, the offset drive() also gives the model of a wheel in the air.
      model->transform().setLocalPosition(Vec3(0, -p.suspensionDistance, 0));
      wheel->model = model;
      car->wheels.emplace_back(wheel);
    }
  });
  return root;
}

}  // namespace sky
