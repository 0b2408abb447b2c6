#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <new>
#include <string>

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ComponentCalls.h"
#include "platform/physics/HullShape.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/RayQueries.h"
#include "platform/physics/Rigidbody.h"

namespace sky {

namespace {

// Bodies slower than this (m/s, rad/s) for Bullet's two seconds fall asleep.
constexpr float kSleepLinear = 0.2f;
constexpr float kSleepAngular = 0.2f;
// A solid pair counts as touching once its closest points are this near;
// once touching it stays so while Bullet keeps any contact point, so a
// resting pair does not flicker in and out.
constexpr float kSolidEnterDistance = 0.01f;
constexpr float kMaxRayLength = 100000;
// A kinematic body whose transform moves further than this in one step was
// placed, not driven (metres).
constexpr float kKinematicTeleport = 4;
// Hulls are rounded by this much (m); Bullet's default of 4 cm would float
// everything visibly above a ramp.
constexpr float kHullMargin = 0.02f;

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

struct PairKey {
  std::uint64_t a, b;
  bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
  bool operator==(const PairKey& o) const = default;
};

// One side of a new contact, copied out of the world's records: listeners
// may switch colliders off (and queries flush the records) while the step's
// events are still being delivered. Objects live until the end of the frame.
struct Side {
  Object* object;
  Object* rider;  // the body's object when the side is a trigger riding on it
};

struct ContactEvent {
  Side a;
  Side b;
  Vec3 point;
  Vec3 normalOnB;  // points from b toward a
  float impulse;
  bool trigger;
};

const EntryTag* tagOf(const btCollisionObject* o) { return o ? static_cast<const EntryTag*>(o->getUserPointer()) : nullptr; }

// Pose of a collider's shape in the world: the object's pose moved by the
// scaled centre offset.
btTransform colliderPose(const Collider& c) {
  const Transform& t = c.transform();
  return toBt(t.transformPoint(c.center), t.rotation());
}

}  // namespace

struct PhysicsWorld::Impl {
  Impl(Engine& e, bool& dirtyFlag) : engine(e), dirty(dirtyFlag) {
    for (auto& row : layerRows) row = 0xffffffffu;
    create();
  }

  // Which pairs Bullet should look at, decided once when their bounds first
  // overlap: anything against a dynamic body; a trigger against anything
  // else that has a body; never static against static or kinematic, and
  // never a body against its own triggers.
  struct PairFilter : btOverlapFilterCallback {
    Impl* impl = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      const EntryTag* a = tagOf(static_cast<btCollisionObject*>(p0->m_clientObject));
      const EntryTag* b = tagOf(static_cast<btCollisionObject*>(p1->m_clientObject));
      if (!a || !b) return true;
      if (a->body && a->body == b->body) return false;
      if (!impl->layersCollide(a->layer, b->layer)) return false;
      const bool aDynamic = a->asBody && !a->asBody->kinematic;
      const bool bDynamic = b->asBody && !b->asBody->kinematic;
      if (aDynamic || bDynamic) return true;
      if (a->trigger || b->trigger) return a->body || b->body;
      return false;
    }
  };

  void create() {
    // Bullet pre-allocates 4096 contact manifolds and pair algorithms (4 MB);
    // a level's few moving bodies touch far fewer at once, and a pool that
    // runs out falls back to the heap, so a quarter of that is ample.
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    config = std::make_unique<btDefaultCollisionConfiguration>(info);
    dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(), config.get());
    filter.impl = this;
    world->getPairCache()->setOverlapFilterCallback(&filter);
    // Static colliders sleep; only what moves gets its bounds recomputed.
    world->setForceUpdateAllAabbs(false);
    world->setGravity(toBt(gravity));
  }

  void destroyWorld() {
    for (auto& b : bodies)
      if (b->inWorld) {
        world->removeRigidBody(b->body.get());
        b->inWorld = false;
      }
    for (auto& c : colliders)
      if (c->inWorld) {
        world->removeCollisionObject(c->own.get());
        c->inWorld = false;
      }
    world.reset();
    solver.reset();
    broadphase.reset();
    dispatcher.reset();
    config.reset();
  }

  bool layersCollide(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return (layerRows[a] >> b) & 1u;
  }

  // Nearest live body on `o` or above it.
  static BodyEntry* bodyAbove(Object* o) {
    for (; o; o = o->parent())
      if (auto* rb = o->getComponent<Rigidbody>())
        if (rb->entry_) return rb->entry_;
    return nullptr;
  }

  void markSubtreeColliders(Object& root) {
    for (Collider* c : root.getComponentsInChildren<Collider>(true))
      if (c->entry_) c->entry_->dirty = true;
    dirty = true;
  }

  // Shapes ------------------------------------------------------------------

  std::unique_ptr<btCollisionShape> makeShape(ColliderEntry& e, bool allowConcave) {
    ShapeDesc d;
    if (!e.collider->shape(d)) return nullptr;
    const Vec3 s = glm::abs(e.object->transform().lossyScale());
    auto positive = [](float v) { return std::isfinite(v) ? std::max(std::abs(v), 1e-3f) : -1.0f; };
    switch (d.kind) {
      case ShapeDesc::Kind::Box: {
        const Vec3 h(positive(d.halfExtents.x * s.x), positive(d.halfExtents.y * s.y), positive(d.halfExtents.z * s.z));
        if (h.x < 0 || h.y < 0 || h.z < 0) return badData(e, "box size is not a number");
        return std::make_unique<btBoxShape>(toBt(h));
      }
      case ShapeDesc::Kind::Sphere: {
        const float r = positive(d.radius * std::max({s.x, s.y, s.z}));
        if (r < 0) return badData(e, "radius is not a number");
        return std::make_unique<btSphereShape>(r);
      }
      case ShapeDesc::Kind::Capsule: {
        const int axis = std::clamp(d.axis, 0, 2);
        const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
        const float r = positive(d.radius * across);
        const float h = positive(d.height * s[axis]);
        if (r < 0 || h < 0) return badData(e, "radius or height is not a number");
        const float cylinder = std::max(0.0f, h - 2 * r);
        if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
        if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
        return std::make_unique<btCapsuleShape>(r, cylinder);
      }
      case ShapeDesc::Kind::ConvexHull:
      case ShapeDesc::Kind::TriangleMesh: {
        if (!d.vertices || d.vertices->empty()) return badData(e, "the mesh has no vertices");
        for (const Vec3& v : *d.vertices)
          if (!finite(v)) return badData(e, "a mesh vertex is not a number");
        const bool wantMesh = d.kind == ShapeDesc::Kind::TriangleMesh;
        if (wantMesh && !allowConcave)
          logWarning(e.collider->describe() +
                     ": a triangle mesh cannot move dynamically; using its convex hull (set convex)");
        if (!wantMesh || !allowConcave) {
          auto hull = std::make_unique<HullShape>();
          for (const Vec3& v : *d.vertices) hull->addPoint(toBt(v * s), false);
          hull->setMargin(kHullMargin);
          hull->recalcLocalAabb();
          hull->computePlanes();
          return hull;
        }
        const auto& tris = d.triangles ? *d.triangles : std::vector<int>{};
        if (tris.empty() || tris.size() % 3 != 0) return badData(e, "triangles must be a non-empty list of index triples");
        const int nv = static_cast<int>(d.vertices->size());
        for (int i : tris)
          if (i < 0 || i >= nv) return badData(e, "a triangle index is out of range");
        auto mesh = std::make_unique<MeshData>();
        mesh->vertices.reserve(d.vertices->size() * 3);
        for (const Vec3& v : *d.vertices) {
          const Vec3 w = v * s;
          mesh->vertices.insert(mesh->vertices.end(), {w.x, w.y, w.z});
        }
        mesh->indices = tris;
        mesh->array = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(tris.size() / 3), mesh->indices.data(), 3 * static_cast<int>(sizeof(int)), nv,
            mesh->vertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
        auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh->array.get(), true);
        e.mesh = std::move(mesh);
        return shape;
      }
    }
    return nullptr;
  }

  std::unique_ptr<btCollisionShape> badData(ColliderEntry& e, const std::string& why) {
    logError(e.collider->describe() + ": " + why + "; the collider is left out of the world");
    return nullptr;
  }

  // Flush ---------------------------------------------------------------------

  void flush() {
    if (!dirty) return;
    dirty = false;
    for (auto& c : colliders)
      if (c->dirty) resolve(*c);
    for (auto& b : bodies)
      if (b->dirty) rebuild(*b);
    if (refilterPairs) {
      refilterPairs = false;
      for (int i = 0; i < world->getNumCollisionObjects(); ++i) {
        btCollisionObject* o = world->getCollisionObjectArray()[i];
        if (o->getBroadphaseHandle())
          world->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(o->getBroadphaseHandle(), dispatcher.get());
      }
    }
    placed.clear();
    for (auto& c : colliders)
      if (c->inWorld) placed.push_back(c.get());
    deadBodies.clear();
    deadColliders.clear();
    deadCompounds.clear();
    deadShapes.clear();
    deadMeshes.clear();
  }

  void resolve(ColliderEntry& c) {
    c.dirty = false;
    if (c.inWorld) {
      world->removeCollisionObject(c.own.get());
      c.inWorld = false;
    }
    c.own.reset();
    if (c.child && c.body) c.body->dirty = true;
    BodyEntry* body = bodyAbove(c.object);
    const bool trigger = c.collider->isTrigger;
    c.body = body;
    c.child = body && !trigger;
    if (c.child) body->dirty = true;
    // The old shape may still sit in a compound until its body is rebuilt.
    if (c.shape) deadShapes.push_back(std::move(c.shape));
    if (c.mesh) deadMeshes.push_back(std::move(c.mesh));
    c.shape = makeShape(c, !c.child || body->rb->isKinematic);

    c.tag.id = nextId++;
    c.tag.object = c.object;
    c.tag.body = body;
    c.tag.asBody = nullptr;
    c.tag.asCollider = &c;
    c.tag.layer = c.object->layer();
    c.tag.trigger = trigger;
    if (c.child || !c.shape) return;

    c.own = std::make_unique<btCollisionObject>();
    c.own->setCollisionShape(c.shape.get());
    c.own->setUserPointer(&c.tag);
    c.own->setFriction(c.collider->friction);
    c.own->setRestitution(c.collider->bounciness);
    const Transform& t = c.object->transform();
    c.lastPos = t.position();
    c.lastRot = t.rotation();
    c.syncedAt = Transform::changeClock();
    c.own->setWorldTransform(colliderPose(*c.collider));
    int flags = 0;
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (body) {
      // A trigger riding on a body follows it every step.
      flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
      c.own->setCollisionFlags(flags);
      c.own->setActivationState(DISABLE_DEACTIVATION);
    } else {
      flags |= btCollisionObject::CF_STATIC_OBJECT;
      c.own->setCollisionFlags(flags);
      c.own->setActivationState(ISLAND_SLEEPING);
    }
    world->addCollisionObject(c.own.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
    c.inWorld = true;
  }

  void rebuild(BodyEntry& b) {
    b.dirty = false;
    Rigidbody& rb = *b.rb;
    if (b.inWorld) {
      world->removeRigidBody(b.body.get());
      b.inWorld = false;
    }
    b.children.clear();
    for (auto& c : colliders)
      if (c->body == &b && c->child && c->shape) b.children.push_back(c.get());

    const Transform& t = b.object->transform();
    const Vec3 pos = t.position();
    const Quat rot = t.rotation();
    b.centerOfMass = rb.centerOfMass;
    b.comOffset = t.lossyScale() * rb.centerOfMass;
    const btTransform frame = toBt(pos + rot * b.comOffset, rot);
    const btTransform toBody = frame.inverse();

    if (b.compound) deadCompounds.push_back(std::move(b.compound));
    btCollisionShape* shape = nullptr;
    if (b.children.empty()) {
      if (!b.empty) b.empty = std::make_unique<btEmptyShape>();
      shape = b.empty.get();
    } else {
      const btTransform local0 = toBody * colliderPose(*b.children[0]->collider);
      const bool identity = local0.getOrigin().length2() < 1e-10f &&
                            std::abs(std::abs(local0.getRotation().getW()) - 1) < 1e-6f;
      if (b.children.size() == 1 && identity) {
        shape = b.children[0]->shape.get();
      } else {
        b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.children.size()));
        for (ColliderEntry* c : b.children) b.compound->addChildShape(toBody * colliderPose(*c->collider), c->shape.get());
        shape = b.compound.get();
      }
    }

    b.mass = rb.mass > 0 && std::isfinite(rb.mass) ? rb.mass : 1e-3f;
    if (!(rb.mass > 0)) logError(rb.describe() + ": mass must be above 0; using 0.001");
    b.inertiaField = rb.inertiaTensor;
    b.localInertia = inertiaFor(b, shape);
    b.kinematic = rb.isKinematic;
    b.gravity = rb.useGravity;

    if (!b.motion) b.motion = std::make_unique<PoseMotionState>();
    b.motion->setWorldTransform(frame);
    if (!b.body) {
      btRigidBody::btRigidBodyConstructionInfo info(b.kinematic ? 0 : b.mass, b.motion.get(), shape,
                                                    b.kinematic ? btVector3(0, 0, 0) : b.localInertia);
      b.body = std::make_unique<btRigidBody>(info);
      b.body->setLinearVelocity(toBt(rb.velocity_));
      b.body->setAngularVelocity(toBt(rb.angularVelocity_));
    } else {
      b.body->setCollisionShape(shape);
      b.body->setMassProps(b.kinematic ? 0 : b.mass, b.kinematic ? btVector3(0, 0, 0) : b.localInertia);
      b.body->updateInertiaTensor();
    }
    b.body->setWorldTransform(frame);
    b.body->setInterpolationWorldTransform(frame);
    b.body->setUserPointer(&b.tag);
    b.body->setDamping(0, 0);  // drag is ours (see Rigidbody.h)
    b.body->setSleepingThresholds(kSleepLinear, kSleepAngular);
    float friction = 0, bounce = 0;
    for (ColliderEntry* c : b.children) {
      friction += c->collider->friction;
      bounce = std::max(bounce, c->collider->bounciness);
    }
    b.body->setFriction(b.children.empty() ? 0.6f : friction / static_cast<float>(b.children.size()));
    b.body->setRestitution(bounce);
    applyKinematicFlags(b);
    applyCcd(b);

    b.lastPos = pos;
    b.lastRot = rot;
    b.syncedAt = 0;  // looked at again next step, as before any tracking
    b.tag.id = nextId++;
    b.tag.object = b.object;
    b.tag.body = &b;
    b.tag.asBody = &b;
    b.tag.asCollider = nullptr;
    b.tag.layer = b.object->layer();
    b.tag.trigger = false;
    addBody(b);
  }

  btVector3 inertiaFor(const BodyEntry& b, btCollisionShape* shape) const {
    const Vec3 f = b.inertiaField;
    if (f.x > 0 && f.y > 0 && f.z > 0) return toBt(f);
    btVector3 inertia(0, 0, 0);
    if (shape && !b.children.empty()) shape->calculateLocalInertia(b.mass, inertia);
    if (inertia.isZero()) inertia = btVector3(1, 1, 1) * (0.4f * b.mass * 0.25f);  // a 0.5 m ball
    return inertia;
  }

  void applyKinematicFlags(BodyEntry& b) {
    btRigidBody& body = *b.body;
    int flags = body.getCollisionFlags();
    if (b.kinematic) {
      body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
      body.setLinearVelocity(btVector3(0, 0, 0));
      body.setAngularVelocity(btVector3(0, 0, 0));
      body.setActivationState(DISABLE_DEACTIVATION);
    } else {
      body.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
      body.forceActivationState(ACTIVE_TAG);
      body.setDeactivationTime(0);
    }
    if (b.gravity) body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    else body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  }

  void applyCcd(BodyEntry& b) {
    b.ccd = b.rb->continuousCollision;
    btVector3 mn, mx;
    b.body->getCollisionShape()->getAabb(btTransform::getIdentity(), mn, mx);
    const btVector3 size = mx - mn;
    const float smallest = std::max(0.05f, std::min({size.x(), size.y(), size.z()}));
    b.body->setCcdMotionThreshold(b.ccd ? smallest * 0.5f : 0);
    b.body->setCcdSweptSphereRadius(b.ccd ? smallest * 0.4f : 0);
  }

  void addBody(BodyEntry& b) {
    world->addRigidBody(b.body.get());
    if (!b.gravity) b.body->setGravity(btVector3(0, 0, 0));
    b.inWorld = true;
  }

  // Step ----------------------------------------------------------------------

  // Only poses whose transforms (or a parent's) changed since they were
  // last read are worked out again: most of a level never moves, and the
  // world pose of a deep collider is a walk of its parents.
  void beforeStep(float dt) {
    const std::uint64_t now = Transform::changeClock();
    for (auto& bp : bodies) {
      BodyEntry& b = *bp;
      Rigidbody& rb = *b.rb;
      if (rb.centerOfMass != b.centerOfMass) rebuild(b);
      if (rb.isKinematic != b.kinematic) setKinematic(b, rb.isKinematic);
      const Transform& t = b.object->transform();
      const bool moved = t.changedSince(b.syncedAt);
      b.syncedAt = now;
      const Vec3 pos = moved ? t.position() : b.lastPos;
      const Quat rot = moved ? t.rotation() : b.lastRot;
      btRigidBody& body = *b.body;
      if (b.kinematic) {
        rb.pendingForce_ = rb.pendingTorque_ = Vec3(0);
        if (pos != b.lastPos || rot != b.lastRot) {
          const btTransform next = toBt(b.comOffset == Vec3(0) ? pos : pos + rot * b.comOffset, rot);
          if (glm::length(pos - b.lastPos) > kKinematicTeleport) {
            // A jump, not a motion: no sweep velocity to hit anything with.
            body.setWorldTransform(next);
            body.setInterpolationWorldTransform(next);
            world->updateSingleAabb(&body);
          }
          b.motion->setWorldTransform(next);
          b.lastPos = pos;
          b.lastRot = rot;
        }
        continue;
      }
      if (rb.mass != b.mass || rb.inertiaTensor != b.inertiaField) {
        if (rb.mass > 0 && std::isfinite(rb.mass)) b.mass = rb.mass;
        b.inertiaField = rb.inertiaTensor;
        b.localInertia = inertiaFor(b, body.getCollisionShape());
        body.setMassProps(b.mass, b.localInertia);
        body.updateInertiaTensor();
      }
      if (rb.useGravity != b.gravity) {
        b.gravity = rb.useGravity;
        applyKinematicFlags(b);
        body.setGravity(b.gravity ? world->getGravity() : btVector3(0, 0, 0));
      }
      if (rb.continuousCollision != b.ccd) applyCcd(b);
      if (pos != b.lastPos || rot != b.lastRot) {
        // Somebody set the transform: teleport, keeping the velocity.
        const btTransform frame = toBt(pos + rot * b.comOffset, rot);
        body.setWorldTransform(frame);
        body.setInterpolationWorldTransform(frame);
        b.motion->setWorldTransform(frame);
        world->updateSingleAabb(&body);
        body.activate(true);
        b.lastPos = pos;
        b.lastRot = rot;
      }
      if (rb.pendingForce_ != Vec3(0) || rb.pendingTorque_ != Vec3(0)) {
        body.applyCentralForce(toBt(rb.pendingForce_));
        body.applyTorque(toBt(rb.pendingTorque_));
        rb.pendingForce_ = rb.pendingTorque_ = Vec3(0);
        body.activate(true);
      }
      if (body.isActive()) {
        if (rb.drag > 0) body.setLinearVelocity(body.getLinearVelocity() * (1 / (1 + rb.drag * dt)));
        if (rb.angularDrag > 0) body.setAngularVelocity(body.getAngularVelocity() * (1 / (1 + rb.angularDrag * dt)));
      }
    }
    for (ColliderEntry* cp : placed) {
      ColliderEntry& c = *cp;
      if (!c.inWorld) continue;
      const Transform& t = c.object->transform();
      if (!t.changedSince(c.syncedAt)) continue;
      c.syncedAt = now;
      const Vec3 pos = t.position();
      const Quat rot = t.rotation();
      if (pos == c.lastPos && rot == c.lastRot) continue;
      c.lastPos = pos;
      c.lastRot = rot;
      // With no centre offset the shape sits at the object's own pose.
      const Vec3 at = c.collider->center == Vec3(0) ? pos : t.transformPoint(c.collider->center);
      c.own->setWorldTransform(toBt(at, rot));
      world->updateSingleAabb(c.own.get());
    }
  }

  void setKinematic(BodyEntry& b, bool on) {
    if (b.inWorld) world->removeRigidBody(b.body.get());
    b.inWorld = false;
    b.kinematic = on;
    btRigidBody& body = *b.body;
    if (on) {
      body.setMassProps(0, btVector3(0, 0, 0));
      b.motion->setWorldTransform(body.getWorldTransform());
    } else {
      body.setMassProps(b.mass, b.localInertia);
      body.setInterpolationWorldTransform(body.getWorldTransform());
    }
    body.updateInertiaTensor();
    applyKinematicFlags(b);
    // Either way the body starts from rest.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.clearForces();
    addBody(b);
  }

  void afterStep() {
    for (auto& bp : bodies) {
      BodyEntry& b = *bp;
      if (b.kinematic || !b.body->isActive()) continue;
      const btTransform& x = b.body->getWorldTransform();
      const Quat rot = toQuat(x.getRotation());
      const Vec3 pos = toVec(x.getOrigin()) - rot * b.comOffset;
      Transform& t = b.object->transform();
      t.setPosition(pos);
      t.setRotation(rot);
      // Read back what the transform holds, so rounding through a parent is
      // not mistaken for a teleport next step; our own write is no change.
      b.lastPos = t.position();
      b.lastRot = t.rotation();
      b.syncedAt = Transform::changeClock();
    }
  }

  void scanContacts(std::vector<ContactEvent>& events) {
    // Built in the buffer the previous step's pairs were swapped out of, so
    // steady contact costs no allocation.
    std::vector<PairKey>& now = pairScratch;
    now.clear();
    const int n = dispatcher->getNumManifolds();
    for (int i = 0; i < n; ++i) {
      btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
      const int points = m->getNumContacts();
      if (points == 0) continue;
      const EntryTag* a = tagOf(m->getBody0());
      const EntryTag* b = tagOf(m->getBody1());
      if (!a || !b || a->id == b->id) continue;
      const bool trigger = a->trigger || b->trigger;
      const PairKey key = a->id < b->id ? PairKey{a->id, b->id} : PairKey{b->id, a->id};
      if (std::find(now.begin(), now.end(), key) != now.end()) continue;  // a second manifold of the pair
      float closest = 1e30f;
      btVector3 point(0, 0, 0), normal(0, 0, 0);
      float impulse = 0;
      for (int p = 0; p < points; ++p) {
        const btManifoldPoint& cp = m->getContactPoint(p);
        closest = std::min(closest, cp.getDistance());
        point += cp.getPositionWorldOnB();
        normal += cp.m_normalWorldOnB;
        impulse += cp.getAppliedImpulse();
      }
      const bool was = std::binary_search(touching.begin(), touching.end(), key);
      if (!was && closest > (trigger ? 0.0f : kSolidEnterDistance)) continue;
      now.push_back(key);
      if (was) continue;
      const btVector3 nrm = normal.length2() > 0 ? normal.normalized() : btVector3(0, 1, 0);
      events.push_back({sideOf(*a), sideOf(*b), toVec(point / static_cast<float>(points)), toVec(nrm), impulse, trigger});
    }
    std::sort(now.begin(), now.end());
    touching.swap(now);
  }

  static Side sideOf(const EntryTag& t) {
    Object* rider = t.asCollider && t.body && t.body->object != t.object ? t.body->object : nullptr;
    return {t.object, rider};
  }

  static void deliverTo(const Side& self, const Side& other, const ContactEvent& ev, Vec3 normal) {
    Contact contact;
    contact.other = other.object;
    contact.otherTag = other.object->tag();
    contact.point = ev.point;
    contact.normal = normal;
    contact.impulse = ev.impulse;
    auto hear = [&](Object* o) {
      if (!o || o->isDestroyed() || !o->activeInHierarchy()) return;
      // Listeners are collected first (a listener may add components), on
      // the stack while there are few: contacts come often while driving.
      constexpr std::size_t kInline = 16;
      Component* inlineListeners[kInline];
      std::vector<Component*> manyListeners;
      std::size_t count = 0;
      for (auto& c : o->components()) {
        if (!ComponentCalls::listening(*c)) continue;
        if (count < kInline) inlineListeners[count] = c.get();
        else manyListeners.push_back(c.get());
        ++count;
      }
      for (std::size_t i = 0; i < count; ++i) {
        Component* c = i < kInline ? inlineListeners[i] : manyListeners[i - kInline];
        if (!ComponentCalls::listening(*c)) continue;  // switched off by an earlier listener
        if (ev.trigger) ComponentCalls::triggerEnter(*c, contact);
        else ComponentCalls::collisionEnter(*c, contact);
      }
    };
    hear(self.object);
    // A trigger riding on a body also tells the body's object.
    hear(self.rider);
  }

  Engine& engine;
  std::unique_ptr<btDefaultCollisionConfiguration> config;
  std::unique_ptr<btCollisionDispatcher> dispatcher;
  std::unique_ptr<btDbvtBroadphase> broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
  std::unique_ptr<btDiscreteDynamicsWorld> world;
  PairFilter filter;
  Vec3 gravity{0, -9.81f, 0};
  std::uint32_t layerRows[32];

  std::vector<std::unique_ptr<ColliderEntry>> colliders;
  std::vector<std::unique_ptr<BodyEntry>> bodies;
  std::vector<ColliderEntry*> placed;  // colliders with their own Bullet object, as of the last flush
  // Kept until the end of the next flush: compounds may still point at them.
  std::vector<std::unique_ptr<btCollisionShape>> deadShapes;
  std::vector<std::unique_ptr<MeshData>> deadMeshes;
  std::vector<std::unique_ptr<btCompoundShape>> deadCompounds;
  std::vector<std::unique_ptr<ColliderEntry>> deadColliders;
  std::vector<std::unique_ptr<BodyEntry>> deadBodies;
  bool& dirty;  // the owner's, so its inline flush can test it
  bool refilterPairs = false;
  std::vector<const btCollisionObject*> rayScratch;
  std::vector<btVector3> triangleScratch;  // corners gathered by raycastBatch
  std::vector<PairKey> touching;
  std::vector<PairKey> pairScratch;
  std::vector<ContactEvent> eventScratch;
  std::uint64_t nextId = 1;
  std::uint64_t steps = 0;
};

PhysicsWorld::PhysicsWorld(Engine& engine) : impl_(std::make_unique<Impl>(engine, dirty_)) {}

// The engine frees every object (so every collider and body leaves) before
// it drops its systems.
PhysicsWorld::~PhysicsWorld() { impl_->destroyWorld(); }

PhysicsWorld& PhysicsWorld::of(Engine& engine) {
  if (auto* w = engine.system<PhysicsWorld>()) return *w;
  return engine.addSystem<PhysicsWorld>(engine);
}

Vec3 PhysicsWorld::gravity() const { return impl_->gravity; }

void PhysicsWorld::setGravity(Vec3 g) {
  if (!finite(g)) {
    logError("physics: gravity must be a finite vector");
    return;
  }
  impl_->gravity = g;
  impl_->world->setGravity(toBt(g));
  for (auto& b : impl_->bodies)
    if (b->body && !b->kinematic && b->gravity) {
      b->body->setGravity(toBt(g));
      b->body->activate(true);
    }
}

void PhysicsWorld::ignoreLayerCollision(int a, int b, bool ignore) {
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    logError("physics: layers are 0 to 31, not " + std::to_string(a) + " and " + std::to_string(b));
    return;
  }
  auto set = [&](int r, int c) {
    if (ignore) impl_->layerRows[r] &= ~(1u << c);
    else impl_->layerRows[r] |= 1u << c;
  };
  set(a, b);
  set(b, a);
  impl_->refilterPairs = true;
  impl_->dirty = true;
}

bool PhysicsWorld::layersCollide(int a, int b) const { return impl_->layersCollide(a, b); }

namespace {

// Every object whose bounds the segment crosses.
// What a slab test of a segment against boxes needs: its length and the
// inverse of its direction with their signs (Bullet's btRayAabb2 form).
// Left unset by default: raycastBatch keeps 32 of them on the stack and
// fills only those of the rays it is given.
struct RaySlab {
  RaySlab() {}
  RaySlab(const btVector3& from, const btVector3& to) {
    btVector3 dir = to - from;
    length = dir.length();
    dir /= length;
    for (int i = 0; i < 3; ++i) {
      inverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
      signs[i] = inverse[i] < 0;
    }
  }
  bool crosses(const btVector3& from, const btVector3& aabbMin, const btVector3& aabbMax) const {
    const btVector3 bounds[2] = {aabbMin, aabbMax};
    btScalar enter = 0;
    return btRayAabb2(from, inverse, signs, bounds, enter, 0, length);
  }
  btVector3 inverse;
  unsigned signs[3];
  btScalar length;
};

struct RayCandidates : btBroadphaseRayCallback {
  RayCandidates(const btVector3& from, const btVector3& to, std::vector<const btCollisionObject*>& out) : found(out) {
    found.clear();
    const RaySlab slab(from, to);
    m_lambda_max = slab.length;
    m_rayDirectionInverse = slab.inverse;
    for (int i = 0; i < 3; ++i) m_signs[i] = slab.signs[i];
  }
  bool process(const btBroadphaseProxy* proxy) override {
    found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
  std::vector<const btCollisionObject*>& found;
};

// Every object whose bounds overlap a box that the query wants, filtered as
// the broadphase finds them (no second pass over the list).
struct BoxCandidates : btBroadphaseAabbCallback {
  BoxCandidates(std::vector<const btCollisionObject*>& out, int mask, bool triggers, const BodyEntry* skip)
      : found(out), layerMask(mask), hitTriggers(triggers), ignore(skip) {
    found.clear();
  }
  bool process(const btBroadphaseProxy* proxy) override;
  std::vector<const btCollisionObject*>& found;
  int layerMask;
  bool hitTriggers;
  const BodyEntry* ignore;
};

// A ray made ready for the shape tests: unit direction, clipped reach and
// the Bullet segment. Unset until prepareRay fills it (as RaySlab).
struct PreparedRay {
  Vec3 origin, dir;
  float reach;
  btVector3 from, to;
};

bool prepareRay(Vec3 origin, Vec3 direction, float maxDistance, PreparedRay& out) {
  const float len = glm::length(direction);
  if (!finite(origin) || !std::isfinite(len) || len < 1e-9f || !(maxDistance > 0)) return false;
  out.origin = origin;
  out.reach = std::min(maxDistance, kMaxRayLength);
  out.dir = direction / len;
  out.from = toBt(origin);
  out.to = toBt(origin + out.dir * out.reach);
  return true;
}

bool wanted(const EntryTag* tag, int layerMask, bool hitTriggers, const BodyEntry* skip) {
  if (!tag) return false;
  if (tag->trigger && !hitTriggers) return false;
  if (!((static_cast<unsigned>(layerMask) >> (tag->layer & 31)) & 1u)) return false;
  return !(skip && tag->body == skip);
}

bool BoxCandidates::process(const btBroadphaseProxy* proxy) {
  const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  if (wanted(tagOf(o), layerMask, hitTriggers, ignore)) found.push_back(o);
  return true;
}

void fillHit(const PreparedRay& ray, const ShapeRayHit& best, const EntryTag& tag, RaycastHit& hit) {
  hit.point = ray.origin + ray.dir * (best.fraction * ray.reach);
  hit.normal = toVec(best.normal);
  hit.distance = best.fraction * ray.reach;
  if (tag.asBody) {
    const BodyEntry& b = *tag.asBody;
    hit.rigidbody = b.rb;
    const std::size_t i = best.part >= 0 ? static_cast<std::size_t>(best.part) : 0;
    hit.collider = i < b.children.size() ? b.children[i]->collider : nullptr;
  } else {
    hit.collider = tag.asCollider->collider;
    hit.rigidbody = tag.body ? tag.body->rb : nullptr;
  }
}

}  // namespace

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit, int layerMask,
                           bool hitTriggers, const Rigidbody* ignore) {
  flush();
  PreparedRay ray;
  if (!prepareRay(origin, direction, maxDistance, ray)) return false;
  RayCandidates candidates(ray.from, ray.to, impl_->rayScratch);
  impl_->world->getBroadphase()->rayTest(ray.from, ray.to, candidates);
  const BodyEntry* skip = ignore ? ignore->entry_ : nullptr;
  ShapeRayHit best;
  const EntryTag* bestTag = nullptr;
  for (const btCollisionObject* o : candidates.found) {
    const EntryTag* tag = tagOf(o);
    if (!wanted(tag, layerMask, hitTriggers, skip)) continue;
    if (raySegmentShape(o, o->getCollisionShape(), o->getWorldTransform(), ray.from, ray.to, best)) bestTag = tag;
  }
  if (!bestTag) return false;
  fillHit(ray, best, *bestTag, hit);
  return true;
}

std::uint32_t PhysicsWorld::raycastBatch(std::span<const Ray> rays, std::span<RaycastHit> hits, int layerMask,
                                         bool hitTriggers, const Rigidbody* ignore) {
  assert(rays.size() <= 32 && hits.size() >= rays.size());
  flush();
  const std::size_t n = std::min<std::size_t>({rays.size(), hits.size(), 32});
  // Room for 32 rays on the stack, set up only for the n given: a car asks
  // for four, a camera for one, every step.
  PreparedRay prepared[32];
  std::uint32_t valid = 0;  // bit i: ray i can be cast
  btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
  for (std::size_t i = 0; i < n; ++i) {
    if (!prepareRay(rays[i].origin, rays[i].direction, rays[i].maxDistance, prepared[i])) continue;
    valid |= 1u << i;
    lo.setMin(prepared[i].from);
    lo.setMin(prepared[i].to);
    hi.setMax(prepared[i].from);
    hi.setMax(prepared[i].to);
  }
  if (!valid) return 0;
  BoxCandidates candidates(impl_->rayScratch, layerMask, hitTriggers, ignore ? ignore->entry_ : nullptr);
  impl_->world->getBroadphase()->aabbTest(lo, hi, candidates);
  // The broadphase's own ray test keeps the objects whose bounds a segment
  // crosses; the same test on the shared candidates gives each ray the same
  // set.
  btVector3 from[32], to[32];
  RaySlab slabs[32];
  union Hits {
    Hits() {}
    ShapeRayHit at[32];
  } best;
  const EntryTag* bestTag[32];
  for (std::size_t i = 0; i < n; ++i) {
    new (&best.at[i]) ShapeRayHit();
    bestTag[i] = nullptr;
    if (!((valid >> i) & 1u)) continue;
    from[i] = prepared[i].from;
    to[i] = prepared[i].to;
    slabs[i] = RaySlab(from[i], to[i]);
  }
  for (const btCollisionObject* o : candidates.found) {
    const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
    if (!proxy) continue;
    std::uint32_t crossing = 0;
    for (std::size_t i = 0; i < n; ++i)
      if (((valid >> i) & 1u) && slabs[i].crosses(from[i], proxy->m_aabbMin, proxy->m_aabbMax)) crossing |= 1u << i;
    if (!crossing) continue;
    const EntryTag* tag = tagOf(o);
    const btCollisionShape* shape = o->getCollisionShape();
    // A deck under several wheels: its triangles are gathered once for all.
    if (shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE && (crossing & (crossing - 1))) {
      const std::uint32_t nearer = raySegmentsMesh(*static_cast<const btBvhTriangleMeshShape*>(shape),
                                                   o->getWorldTransform(), from, to, crossing, best.at, -1,
                                                   impl_->triangleScratch);
      for (std::size_t i = 0; i < n; ++i)
        if ((nearer >> i) & 1u) bestTag[i] = tag;
      continue;
    }
    for (std::size_t i = 0; i < n; ++i)
      if (((crossing >> i) & 1u) && raySegmentShape(o, shape, o->getWorldTransform(), from[i], to[i], best.at[i]))
        bestTag[i] = tag;
  }
  std::uint32_t found = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!bestTag[i]) continue;
    fillHit(prepared[i], best.at[i], *bestTag[i], hits[i]);
    found |= 1u << i;
  }
  return found;
}

int PhysicsWorld::collisionObjectCount() const { return impl_->world->getNumCollisionObjects(); }
int PhysicsWorld::touchingPairCount() const { return static_cast<int>(impl_->touching.size()); }
std::uint64_t PhysicsWorld::stepCount() const { return impl_->steps; }
btDiscreteDynamicsWorld& PhysicsWorld::bulletWorld() { return *impl_->world; }

void PhysicsWorld::fixedStep(float dt) {
  Impl& m = *impl_;
  flush();
  m.beforeStep(dt);
  if (probe_) probe_->bulletStepping();
  m.world->stepSimulation(dt, 0);
  if (probe_) probe_->bulletStepped();
  ++m.steps;
  m.afterStep();
  // The events live in a reused buffer, taken out of the world while they
  // are delivered so that nothing a listener does can reach it.
  std::vector<ContactEvent> events;
  events.swap(m.eventScratch);
  events.clear();
  m.scanContacts(events);
  // Listeners may switch colliders off or add bodies; the records stay valid
  // until the next flush, and Bullet is not touched until then.
  for (const ContactEvent& ev : events) {
    Impl::deliverTo(ev.a, ev.b, ev, ev.normalOnB);
    Impl::deliverTo(ev.b, ev.a, ev, -ev.normalOnB);
  }
  if (events.capacity() > m.eventScratch.capacity()) m.eventScratch.swap(events);
}

void PhysicsWorld::sceneUnloading() {
  // A fresh Bullet world per scene: nothing of the old scene's pair cache or
  // contact history carries over. Only what survives the load goes back in.
  Impl& m = *impl_;
  flush();
  m.destroyWorld();
  m.create();
  m.touching.clear();
  m.dirty = true;  // the list of placed colliders changes
  for (auto& b : m.bodies)
    if (b->object->keepAlive()) m.addBody(*b);
  for (auto& c : m.colliders)
    if (c->own && c->object->keepAlive()) {
      m.world->addCollisionObject(c->own.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
      c->inWorld = true;
    }
}

void PhysicsWorld::add(Collider& c) {
  if (c.entry_) return;
  auto e = std::make_unique<ColliderEntry>();
  e->collider = &c;
  e->object = &c.object();
  e->index = impl_->colliders.size();
  c.entry_ = e.get();
  impl_->colliders.push_back(std::move(e));
  impl_->dirty = true;
}

void PhysicsWorld::remove(Collider& c) {
  ColliderEntry* e = c.entry_;
  if (!e) return;
  Impl& m = *impl_;
  if (e->inWorld) {
    m.world->removeCollisionObject(e->own.get());
    e->inWorld = false;
  }
  if (e->child && e->body) e->body->dirty = true;
  c.entry_ = nullptr;
  const std::size_t i = e->index;
  m.deadColliders.push_back(std::move(m.colliders[i]));
  if (i + 1 != m.colliders.size()) {
    m.colliders[i] = std::move(m.colliders.back());
    m.colliders[i]->index = i;
  }
  m.colliders.pop_back();
  m.dirty = true;
}

void PhysicsWorld::refresh(Collider& c) {
  if (!c.entry_) return;
  c.entry_->dirty = true;
  impl_->dirty = true;
}

void PhysicsWorld::add(Rigidbody& rb) {
  if (rb.entry_) return;
  auto e = std::make_unique<BodyEntry>();
  e->rb = &rb;
  e->object = &rb.object();
  e->index = impl_->bodies.size();
  rb.entry_ = e.get();
  impl_->bodies.push_back(std::move(e));
  // Colliders below may now belong to this body rather than to one above.
  impl_->markSubtreeColliders(rb.object());
}

void PhysicsWorld::remove(Rigidbody& rb) {
  BodyEntry* e = rb.entry_;
  if (!e) return;
  Impl& m = *impl_;
  if (e->body) {
    rb.velocity_ = toVec(e->body->getLinearVelocity());
    rb.angularVelocity_ = toVec(e->body->getAngularVelocity());
  }
  if (e->inWorld) {
    m.world->removeRigidBody(e->body.get());
    e->inWorld = false;
  }
  for (auto& c : m.colliders)
    if (c->body == e) {
      c->body = nullptr;
      c->child = false;
      c->dirty = true;
    }
  rb.entry_ = nullptr;
  const std::size_t i = e->index;
  m.deadBodies.push_back(std::move(m.bodies[i]));
  if (i + 1 != m.bodies.size()) {
    m.bodies[i] = std::move(m.bodies.back());
    m.bodies[i]->index = i;
  }
  m.bodies.pop_back();
  m.dirty = true;
}

void PhysicsWorld::flushNow() { impl_->flush(); }

}  // namespace sky
