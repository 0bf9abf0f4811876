/*
 * Connects the node tree to a Bullet world. Colliders, bodies and trigger areas register with the
 * PhysicsWorld when constructed, and their Bullet objects are built later, when first needed. On
 * each fixed step, node changes are copied into Bullet, the simulation runs, the bodies' new
 * places are written back to their nodes, and trigger events are raised last. Ray tests do the
 * same copying first, so they see nodes moved since the last step.
 */
#include "engine/physics.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/layout.h"

namespace engine {
namespace {

btVector3 Bt(glm::vec3 v) {
  return {v.x, v.y, v.z};
}
glm::vec3 Glm(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}

btMatrix3x3 Bt(const glm::mat3& m) {
  // glm is column major: m[col][row].
  return {m[0][0], m[1][0], m[2][0], m[0][1], m[1][1], m[2][1], m[0][2], m[1][2], m[2][2]};
}
glm::mat3 Glm(const btMatrix3x3& b) {
  glm::mat3 m;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) m[c][r] = b[r][c];
  return m;
}

// Where Bullet should have an object: the node's world place, without scale.
struct Place {
  glm::vec3 position;
  glm::mat3 rotation;
  // Exact comparison is enough: an untouched node computes the same values again, and any real
  // change must count.
  bool operator==(const Place& o) const { return position == o.position && rotation == o.rotation; }
};

Place PlaceOf(const Node& n) {
  return {n.WorldPosition(), n.WorldRotation()};
}

// The column lengths of the world matrix; rotation does not alter them, and the sign of a mirrored
// axis is lost.
glm::vec3 WorldScale(const Node& n) {
  glm::mat4 m = n.WorldMatrix();
  return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

// The offset turns with the object but is not scaled.
btTransform TransformOf(const Place& p, glm::vec3 localOffset = glm::vec3(0.0f)) {
  return btTransform(Bt(p.rotation), Bt(p.position + p.rotation * localOffset));
}

}  // namespace

// Reverses EulerToMatrix, but only up to equivalent angles: whole turns are lost and x always ends
// in -90..90. A rotation of (100, 0, 0) comes back with x 80 and with y and z turned by half a
// turn.
glm::vec3 MatrixToEuler(const glm::mat3& m) {
  // m = Ry * Rx * Rz; element (row r, column c) is m[c][r].
  float cx = std::sqrt(m[2][0] * m[2][0] + m[2][2] * m[2][2]);
  // cx is the size of cos x. Near 0 it leaves the other two angles undefined, hence the separate
  // case below.
  float x = std::atan2(-m[2][1], cx), y, z;
  if (cx > 1e-6f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: y and z turn about the same axis; put it all in y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return glm::degrees(glm::vec3(x, y, z));
}

// ------------------------------------------------------------------ world
struct PhysicsWorld::Impl {
  // Declaration order matters: the world uses the four members above it, so it is built last and
  // destroyed first.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
};

struct BoxCollider::Impl {
  std::unique_ptr<btBoxShape> shape;
  std::unique_ptr<btCollisionObject> object;  // static colliders only
  // Whether Bullet's world currently holds the object; it must be removed before it is freed.
  bool inWorld = false;
  // The place last given to Bullet, compared to notice that the node has moved.
  Place place{};
};

struct RigidBody::Impl {
  std::unique_ptr<btRigidBody> body;
  bool inWorld = false;
  // The node's local values as of the last exchange with Bullet. A difference means that code
  // outside the physics moved the node.
  glm::vec3 writtenPosition{0.0f}, writtenRotation{0.0f};
};

// The object is never added to the world, so it pushes nothing and rays do not hit it; it serves
// only for overlap tests.
struct TriggerArea::Impl {
  std::unique_ptr<btBoxShape> shape;
  glm::vec3 half{0.0f};
  btCollisionObject object;
};

PhysicsWorld::PhysicsWorld(Screen& screen) : screen_(screen), impl_(std::make_unique<Impl>()) {
  impl_->world.setGravity(Bt(gravity_));
  // The callback holds this address, so the world must still exist whenever the screen runs a
  // fixed step.
  screen.AddFixedStep([this](float dt) { Step(dt); });
}

PhysicsWorld::~PhysicsWorld() {
  // Components normally die first (nodes go before services); detach any left.
  for (auto* b : bodies_)
    if (b->impl_->body && b->impl_->inWorld) impl_->world.removeRigidBody(b->impl_->body.get());
  for (auto* c : colliders_)
    if (c->impl_->object && c->impl_->inWorld)
      impl_->world.removeCollisionObject(c->impl_->object.get());
}

void PhysicsWorld::SetSubSteps(int n) {
  // At least 1, because Step divides by it: a step of 0.02 with 4 sub-steps simulates four times
  // 0.005.
  subSteps_ = std::clamp(n, 1, 16);
}

void PhysicsWorld::SetGravity(glm::vec3 g) {
  gravity_ = g;
  impl_->world.setGravity(Bt(g));
  // Bullet keeps gravity per body, so built bodies are told directly, including those of inactive
  // nodes that are out of the world.
  for (auto* b : bodies_)
    if (b->impl_->body) b->impl_->body->setGravity(Bt(g));
}

// Copies node state into Bullet in two passes, static colliders first and then bodies. Objects are
// built when their node is first active, and afterwards only moved, added or removed.
void PhysicsWorld::SyncFromNodes() {
  auto& w = impl_->world;
  for (auto* c : colliders_) {
    Node& n = c->node();
    if (n.Get<RigidBody>()) continue;  // the body owns the shape
    auto& ci = *c->impl_;
    bool live = n.ActiveInHierarchy();
    if (!ci.object) {
      if (!live) continue;
      // Bullet wants half extents: a size of 2 at world scale 3 gives 3. Size, scale and surface
      // values are read only here, at the first build.
      ci.shape = std::make_unique<btBoxShape>(Bt(c->size * WorldScale(n) * 0.5f));
      ci.object = std::make_unique<btCollisionObject>();
      ci.object->setCollisionShape(ci.shape.get());
      ci.object->setFriction(c->friction);
      ci.object->setRestitution(c->restitution);
      // Lets a ray hit find its way back to the node.
      ci.object->setUserPointer(&n);
      ci.place = PlaceOf(n);
      ci.object->setWorldTransform(TransformOf(ci.place, c->center));
    }
    if (live) {
      Place p = PlaceOf(n);
      if (!(p == ci.place)) {
        ci.place = p;
        ci.object->setWorldTransform(TransformOf(p, c->center));
        // The world must refresh the bounding box, or its broad phase would go on looking in the
        // old place.
        if (ci.inWorld) w.updateSingleAabb(ci.object.get());
      }
    }
    // Touch the world only when the active state flips; adding an object twice would corrupt its
    // bookkeeping.
    if (live != ci.inWorld) {
      if (live)
        w.addCollisionObject(ci.object.get());
      else
        w.removeCollisionObject(ci.object.get());
      ci.inWorld = live;
    }
  }
  for (auto* b : bodies_) {
    Node& n = b->node();
    bool live = n.ActiveInHierarchy();
    auto& bi = *b->impl_;
    if (!bi.body && !live) continue;
    // Builds the body on first use; null means that the node has no collider to take a shape from.
    btRigidBody* body = b->bullet();
    if (!body) continue;
    if (n.position != bi.writtenPosition || n.rotation != bi.writtenRotation) {
      // Game code moved the node: the body goes there, keeping its motion.
      body->setWorldTransform(TransformOf(PlaceOf(n)));
      // Without this Bullet's interpolation would still start from the old place.
      body->setInterpolationWorldTransform(body->getWorldTransform());
      bi.writtenPosition = n.position;
      bi.writtenRotation = n.rotation;
      if (bi.inWorld) w.updateSingleAabb(body);
      // A sleeping body would otherwise hang at its new place without falling.
      body->activate(true);
    }
    if (live != bi.inWorld) {
      if (live) {
        w.addRigidBody(body);
        body->setGravity(Bt(gravity_));
      } else {
        w.removeRigidBody(body);
      }
      bi.inWorld = live;
    }
  }
}

// Order matters here: sync, choose solver settings, simulate, write back, then triggers, so that
// event handlers see nodes already in their new places.
void PhysicsWorld::Step(float dt) {
  SyncFromNodes();
  int iterations = 10;
  bool anyBody = false;
  for (auto* b : bodies_)
    if (b->impl_->inWorld) {
      // The first body in the world replaces the default of 10 and the others can only raise it: a
      // lone body asking for 4 gets 4, while 4 and 20 together give 20.
      iterations = anyBody ? std::max(iterations, b->solverIterations) : b->solverIterations;
      anyBody = true;
    }
  auto& info = impl_->world.getSolverInfo();
  info.m_numIterations = std::max(1, iterations);
  // Bullet bounces every contact faster than this; one step of gravity must
  // not count as a bounce, or resting bodies jitter at large scene scales.
  info.m_restitutionVelocityThreshold = std::max(0.2f, 1.5f * glm::length(gravity_) * dt);
  // One fixed step as given; the engine already runs at a fixed rate.
  // Sub-steps split the fixed step evenly, so the rate stays fixed; a force
  // given for one step acts through all of them.
  impl_->world.stepSimulation(dt, subSteps_, dt / float(subSteps_));
  ++steps_;
  for (auto* b : bodies_) {
    auto& bi = *b->impl_;
    if (!bi.inWorld) continue;
    Node& n = b->node();
    const btTransform& t = bi.body->getWorldTransform();
    glm::vec3 worldPos = Glm(t.getOrigin());
    glm::mat3 worldRot = Glm(t.getBasis());
    // Bullet works in world space but node fields are relative to the parent, so the result is
    // converted back.
    if (Node* parent = n.parent()) {
      n.position = glm::vec3(glm::inverse(parent->WorldMatrix()) * glm::vec4(worldPos, 1.0f));
      n.rotation = MatrixToEuler(glm::transpose(parent->WorldRotation()) * worldRot);
    } else {
      n.position = worldPos;
      n.rotation = MatrixToEuler(worldRot);
    }
    // Record what was just written, or the next sync would take it for a move by game code and
    // wake the body.
    bi.writtenPosition = n.position;
    bi.writtenRotation = n.rotation;
  }
  UpdateTriggers();
}

namespace {
// Bullet also reports points that are merely near, with a positive distance; only real contact or
// overlap counts as touching.
struct TouchCallback : btCollisionWorld::ContactResultCallback {
  bool touching = false;
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    if (cp.getDistance() <= 0) touching = true;
    return 0;
  }
};
}  // namespace

// Compares the bodies touching each area now with those of the previous step and raises an event
// for each difference.
void PhysicsWorld::UpdateTriggers() {
  for (auto* area : triggers_) {
    Node& n = area->node();
    // Stays empty for an inactive area, so hiding one raises Exited for the bodies that were
    // inside.
    std::vector<RigidBody*> now;
    if (n.ActiveInHierarchy()) {
      auto& ai = *area->impl_;
      glm::vec3 half = area->size * WorldScale(n) * 0.5f;
      // The shape is rebuilt only when the size or world scale has changed, unlike a collider's,
      // which is built once.
      if (!ai.shape || ai.half != half) {
        ai.shape = std::make_unique<btBoxShape>(Bt(half));
        ai.half = half;
        ai.object.setCollisionShape(ai.shape.get());
      }
      ai.object.setWorldTransform(TransformOf(PlaceOf(n), area->center));
      for (auto* b : bodies_) {
        if (!b->impl_->inWorld) continue;
        TouchCallback cb;
        // Tests the pair directly, so the area itself need not be in the world.
        impl_->world.contactPairTest(&ai.object, b->impl_->body.get(), cb);
        if (cb.touching) now.push_back(b);
      }
    }
    auto before = area->inside_;
    // Updated before any event is raised, so that Contains already gives the new answer inside a
    // handler.
    area->inside_ = now;
    for (auto* b : now)
      if (std::find(before.begin(), before.end(), b) == before.end()) area->Entered.Raise(*b);
    // A handler may have destroyed a body from the old list. The check against bodies_ keeps its
    // dangling pointer from being passed on.
    for (auto* b : before)
      if (std::find(now.begin(), now.end(), b) == now.end() &&
          std::find(bodies_.begin(), bodies_.end(), b) != bodies_.end())
        area->Exited.Raise(*b);
  }
}

namespace {
// Bullet gives the hit as a fraction of the ray: 0.25 of a length of 100 is a distance of 25.
std::optional<RayHit> ToHit(const btCollisionWorld::ClosestRayResultCallback& cb, float length) {
  if (!cb.hasHit()) return std::nullopt;
  auto* node = static_cast<Node*>(cb.m_collisionObject->getUserPointer());
  return RayHit{node, Glm(cb.m_hitPointWorld), Glm(cb.m_hitNormalWorld),
                cb.m_closestHitFraction * length};
}
}  // namespace

// Finds the nearest object in the whole world. The direction must have length 1 for maxDistance
// and the returned distance to be in world units.
std::optional<RayHit> PhysicsWorld::RayTest(const Ray& ray, float maxDistance) {
  SyncFromNodes();
  btVector3 from = Bt(ray.origin), to = Bt(ray.origin + ray.direction * maxDistance);
  btCollisionWorld::ClosestRayResultCallback cb(from, to);
  impl_->world.rayTest(from, to, cb);
  return ToHit(cb, maxDistance);
}

// ------------------------------------------------------------------ collider
BoxCollider::BoxCollider(PhysicsWorld& world) : world_(world), impl_(std::make_unique<Impl>()) {
  // The list holds plain pointers, which the destructor takes out again; the world must outlive
  // its colliders.
  world_.colliders_.push_back(this);
}

BoxCollider::~BoxCollider() {
  // Bullet's world keeps a raw pointer, so the object has to leave it before the Impl frees it.
  if (impl_->object && impl_->inWorld)
    world_.impl_->world.removeCollisionObject(impl_->object.get());
  std::erase(world_.colliders_, this);
}

// Tests this box alone, so objects in front of it do not block the ray.
std::optional<RayHit> BoxCollider::RayTest(const Ray& ray, float maxDistance) {
  world_.SyncFromNodes();
  btCollisionObject* obj = impl_->object.get();
  // With a body on the node there is no static object, and the body carries the shape instead.
  if (auto* body = node().Get<RigidBody>()) obj = body->bullet();
  if (!obj || !node().ActiveInHierarchy()) return std::nullopt;
  btVector3 from = Bt(ray.origin), to = Bt(ray.origin + ray.direction * maxDistance);
  btCollisionWorld::ClosestRayResultCallback cb(from, to);
  btCollisionWorld::rayTestSingle(btTransform(btMatrix3x3::getIdentity(), from),
                                  btTransform(btMatrix3x3::getIdentity(), to), obj,
                                  obj->getCollisionShape(), obj->getWorldTransform(), cb);
  // Make sure the result names this object, since ToHit reads the node from it.
  if (cb.hasHit()) cb.m_collisionObject = obj;
  return ToHit(cb, maxDistance);
}

// ------------------------------------------------------------------ body
RigidBody::RigidBody(PhysicsWorld& world) : world_(world), impl_(std::make_unique<Impl>()) {
  world_.bodies_.push_back(this);
}

RigidBody::~RigidBody() {
  if (impl_->body && impl_->inWorld) world_.impl_->world.removeRigidBody(impl_->body.get());
  std::erase(world_.bodies_, this);
  // Areas forget a destroyed body silently: no Exited is raised for it.
  for (auto* t : world_.triggers_) std::erase(t->inside_, this);
}

// Returns the Bullet body, building it on the first call from the node's place and the current
// settings. Mass, damping, ccd and sleep are read only then, so later changes to them take effect
// after Rebuild.
btRigidBody* RigidBody::bullet() const {
  if (impl_->body) return impl_->body.get();
  auto* collider = node().Get<BoxCollider>();
  if (!collider) return nullptr;
  auto& ci = *collider->impl_;
  // The collider owns the shape, so it is reused if present and survives a rebuild of the body.
  if (!ci.shape)
    ci.shape = std::make_unique<btBoxShape>(Bt(collider->size * WorldScale(node()) * 0.5f));
  btVector3 inertia(0, 0, 0);
  // A mass of 0 keeps zero inertia, which Bullet treats as an immovable body.
  if (mass > 0) ci.shape->calculateLocalInertia(mass, inertia);
  // No motion state is given, so places are exchanged through the body's world transform.
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, ci.shape.get(), inertia);
  info.m_friction = collider->friction;
  info.m_restitution = collider->restitution;
  info.m_linearDamping = linearDamping;
  info.m_angularDamping = angularDamping;
  info.m_startWorldTransform = TransformOf(PlaceOf(node()));
  impl_->body = std::make_unique<btRigidBody>(info);
  btRigidBody* b = impl_->body.get();
  b->setUserPointer(&node());
  b->setLinearFactor(Bt(linearFactor_));
  b->setAngularFactor(Bt(angularFactor_));
  if (!canSleep) b->setActivationState(DISABLE_DEACTIVATION);
  if (ccd) {
    // Continuous detection starts once a step moves the body by a quarter of its thinnest side. At
    // scale 1 a side of 2 gives a threshold of 0.5 and a sphere of radius 0.8, which still fits
    // inside the box.
    float smallest = std::min({collider->size.x, collider->size.y, collider->size.z});
    b->setCcdMotionThreshold(smallest * 0.25f);
    b->setCcdSweptSphereRadius(smallest * 0.4f);
  }
  // The body starts at the node's place, so the next sync must not see a move.
  impl_->writtenPosition = node().position;
  impl_->writtenRotation = node().rotation;
  return b;
}

// Drops the body, and its velocity with it; the next sync of an active node or the next call that
// needs a body builds one from the current fields.
void RigidBody::Rebuild() {
  if (impl_->body && impl_->inWorld) world_.impl_->world.removeRigidBody(impl_->body.get());
  impl_->body.reset();
  impl_->inWorld = false;
}

// Reading does not build a body; without one the velocity is zero.
glm::vec3 RigidBody::Velocity() const {
  return impl_->body ? Glm(impl_->body->getLinearVelocity()) : glm::vec3(0.0f);
}
void RigidBody::SetVelocity(glm::vec3 v) {
  // Builds the body if needed, so a velocity given before the first step is not lost. The setters
  // below work the same way.
  if (auto* b = bullet()) {
    b->setLinearVelocity(Bt(v));
    // Bullet does not move a sleeping body, so wake it or the new velocity would have no effect.
    b->activate(true);
  }
}
glm::vec3 RigidBody::AngularVelocity() const {
  return impl_->body ? Glm(impl_->body->getAngularVelocity()) : glm::vec3(0.0f);
}
void RigidBody::SetAngularVelocity(glm::vec3 w) {
  if (auto* b = bullet()) {
    b->setAngularVelocity(Bt(w));
    b->activate(true);
  }
}
// Forces add up and act during the next step only, so a lasting push must be given again for each
// step.
void RigidBody::AddForce(glm::vec3 f) {
  if (auto* b = bullet()) {
    b->applyCentralForce(Bt(f));
    b->activate(true);
  }
}
void RigidBody::AddTorque(glm::vec3 t) {
  if (auto* b = bullet()) {
    b->applyTorque(Bt(t));
    b->activate(true);
  }
}
// Changes the velocity at once by impulse over mass: 6 on a mass of 2 adds 3 along a free axis.
void RigidBody::AddImpulse(glm::vec3 i) {
  if (auto* b = bullet()) {
    b->applyCentralImpulse(Bt(i));
    b->activate(true);
  }
}
void RigidBody::AddTorqueImpulse(glm::vec3 i) {
  if (auto* b = bullet()) {
    b->applyTorqueImpulse(Bt(i));
    b->activate(true);
  }
}
void RigidBody::SetLinearFactor(glm::vec3 f) {
  // Kept here as well, because a body built or rebuilt later takes its factor from this field.
  linearFactor_ = f;
  if (impl_->body) impl_->body->setLinearFactor(Bt(f));
}
void RigidBody::SetAngularFactor(glm::vec3 f) {
  angularFactor_ = f;
  if (impl_->body) impl_->body->setAngularFactor(Bt(f));
}
// Also drops forces waiting for the next step, which would set the body moving again. It neither
// builds nor wakes a body.
void RigidBody::Halt() {
  if (auto* b = impl_->body.get()) {
    b->setLinearVelocity(btVector3(0, 0, 0));
    b->setAngularVelocity(btVector3(0, 0, 0));
    b->clearForces();
  }
}

// ------------------------------------------------------------------ trigger
TriggerArea::TriggerArea(PhysicsWorld& world) : world_(world), impl_(std::make_unique<Impl>()) {
  world_.triggers_.push_back(this);
}
TriggerArea::~TriggerArea() {
  std::erase(world_.triggers_, this);
}

// Answers from the last trigger update, not from the current places.
bool TriggerArea::Contains(const RigidBody& b) const {
  return std::find(inside_.begin(), inside_.end(), &b) != inside_.end();
}

// ------------------------------------------------------------------ layout
void RegisterPhysicsAttachments() {
  using nlohmann::json;
  // Shared by "collider" and "body", so that both on one node configure the same box, whichever is
  // read first.
  auto collider = [](Node& n, LayoutContext& ctx) -> BoxCollider& {
    if (auto* c = n.Get<BoxCollider>()) return *c;
    return n.Add<BoxCollider>(PhysicsWorld::Of(ctx.screen));
  };
  Layout::RegisterAttachment("collider", {"size", "center", "friction", "restitution"},
                             [collider](Node& n, const json& j, LayoutContext& ctx) {
                               auto& c = collider(n, ctx);
                               c.size = JsonVec3(j.value("size", json()), c.size);
                               c.center = JsonVec3(j.value("center", json()), c.center);
                               // The current value is the default, so a key left out keeps what an
                               // earlier attachment has set.
                               c.friction = j.value("friction", c.friction);
                               c.restitution = j.value("restitution", c.restitution);
                             });
  Layout::RegisterAttachment(
      "body",
      {"size", "friction", "restitution", "mass", "linearDamping", "angularDamping", "ccd", "sleep",
       "solverIterations", "linearFactor", "angularFactor"},
      [collider](Node& n, const json& j, LayoutContext& ctx) {
        auto& c = collider(n, ctx);
        if (!j.contains("size")) ctx.Error("body on '" + n.name + "' has no \"size\"");
        c.size = JsonVec3(j.value("size", json()), c.size);
        c.friction = j.value("friction", c.friction);
        c.restitution = j.value("restitution", c.restitution);
        auto& b = n.Add<RigidBody>(PhysicsWorld::Of(ctx.screen));
        b.mass = j.value("mass", b.mass);
        // Bullet would take a mass of 0 as immovable, so it is reported as a layout error.
        if (b.mass <= 0) ctx.Error("body on '" + n.name + "' needs a mass above 0");
        b.linearDamping = j.value("linearDamping", b.linearDamping);
        b.angularDamping = j.value("angularDamping", b.angularDamping);
        b.ccd = j.value("ccd", b.ccd);
        b.canSleep = j.value("sleep", b.canSleep);
        b.solverIterations = j.value("solverIterations", b.solverIterations);
        // No Bullet body exists yet at this point, so the factors are only stored until the first
        // build.
        b.SetLinearFactor(JsonVec3(j.value("linearFactor", json()), glm::vec3(1.0f)));
        b.SetAngularFactor(JsonVec3(j.value("angularFactor", json()), glm::vec3(1.0f)));
      });
  // Sets up the screen's one world, not the node it stands on; if several nodes carry it, the last
  // one read wins.
  Layout::RegisterAttachment("physics", {"subSteps"}, [](Node&, const json& j, LayoutContext& ctx) {
    auto& w = PhysicsWorld::Of(ctx.screen);
    w.SetSubSteps(j.value("subSteps", w.SubSteps()));
  });
  Layout::RegisterAttachment("trigger", {"size", "center"},
                             [](Node& n, const json& j, LayoutContext& ctx) {
                               auto& t = n.Add<TriggerArea>(PhysicsWorld::Of(ctx.screen));
                               t.size = JsonVec3(j.value("size", json()), t.size);
                               t.center = JsonVec3(j.value("center", json()), t.center);
                             });
}

}  // namespace engine
