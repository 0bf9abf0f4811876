#pragma once
// Rigid-body physics for a screen's 3D scene, over Bullet. Each screen that
// needs it has one PhysicsWorld (a ScreenService), stepped at the engine's
// fixed rate, so the same seed and input give the same motion.
//
// Objects are node components:
//   BoxCollider  a box shape (full size, centre offset). Without a RigidBody on
//                the same node it is a static collider (floor, walls, wheel).
//   RigidBody    makes the node's BoxCollider move: mass, damping, constraints
//                (linear/angular factors), velocities, forces for one step,
//                impulses. The node follows the body after every step.
//   TriggerArea  a box that reports bodies entering and leaving it.
// Layout attachments: "collider", "body", "trigger" (see RegisterPhysicsAttachments).
//
// Bullet objects are made lazily and live in the world only while their node is
// active in the hierarchy. Moving a node from game code (a new position or
// rotation) moves its collider or body before the next step or ray test.
// Units are the scene's own; gravity is a screen value (SetGravity).
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/camera.h"
#include "engine/event.h"
#include "engine/node.h"
#include "engine/screen.h"

class btCollisionObject;
class btRigidBody;

namespace engine {

class PhysicsWorld;
class RigidBody;

struct RayHit {
  Node* node;
  glm::vec3 point;
  glm::vec3 normal;
  float distance;
};

// The Euler angles (degrees, the node's Z-X-Y order) of a rotation matrix.
glm::vec3 MatrixToEuler(const glm::mat3& m);

class BoxCollider : public Component {
 public:
  explicit BoxCollider(PhysicsWorld& world);
  ~BoxCollider() override;
  BoxCollider(const BoxCollider&) = delete;
  BoxCollider& operator=(const BoxCollider&) = delete;

  glm::vec3 size{1.0f};    // full extents in the node's local units (times its world scale)
  glm::vec3 center{0.0f};  // offset of the box in the node's local frame (static colliders only)
  float friction = 0.5f;
  float restitution = 0.0f;

  // Ray test against this collider alone.
  std::optional<RayHit> RayTest(const Ray& ray, float maxDistance);

  PhysicsWorld& world() const { return world_; }

 private:
  friend class PhysicsWorld;
  friend class RigidBody;
  PhysicsWorld& world_;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class RigidBody : public Component {
 public:
  explicit RigidBody(PhysicsWorld& world);
  ~RigidBody() override;
  RigidBody(const RigidBody&) = delete;
  RigidBody& operator=(const RigidBody&) = delete;

  // Set before the body first steps (layout or code); later changes to mass
  // and damping need Rebuild().
  float mass = 1.0f;
  float linearDamping = 0.0f;
  float angularDamping = 0.05f;
  bool ccd = false;           // swept tests so a fast body does not pass through thin colliders
  bool canSleep = true;       // false: never deactivated (Bullet's thresholds are for metres)
  int solverIterations = 10;  // the world solves with the largest count among its live bodies

  void SetSolverIterations(int n) { solverIterations = n; }

  glm::vec3 Velocity() const;
  void SetVelocity(glm::vec3 v);
  glm::vec3 AngularVelocity() const;  // radians per second
  void SetAngularVelocity(glm::vec3 w);
  float Speed() const { return glm::length(Velocity()); }

  // A force applied during the next physics step only.
  void AddForce(glm::vec3 force);
  void AddTorque(glm::vec3 torque);
  // Instantaneous changes of momentum.
  void AddImpulse(glm::vec3 impulse);
  void AddTorqueImpulse(glm::vec3 impulse);

  // Movement constraints: 1 frees an axis, 0 locks it (world axes).
  void SetLinearFactor(glm::vec3 f);
  void SetAngularFactor(glm::vec3 f);
  glm::vec3 LinearFactor() const { return linearFactor_; }
  glm::vec3 AngularFactor() const { return angularFactor_; }
  void ClearConstraints() {
    SetLinearFactor(glm::vec3(1.0f));
    SetAngularFactor(glm::vec3(1.0f));
  }

  // Stops all motion (velocities and pending forces).
  void Halt();
  // Builds the Bullet body again from the fields (keeps the node's place).
  void Rebuild();

  PhysicsWorld& world() const { return world_; }
  btRigidBody* bullet() const;

 private:
  friend class PhysicsWorld;
  PhysicsWorld& world_;
  glm::vec3 linearFactor_{1.0f}, angularFactor_{1.0f};
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class TriggerArea : public Component {
 public:
  explicit TriggerArea(PhysicsWorld& world);
  ~TriggerArea() override;
  TriggerArea(const TriggerArea&) = delete;
  TriggerArea& operator=(const TriggerArea&) = delete;

  glm::vec3 size{1.0f};
  glm::vec3 center{0.0f};
  // Raised after a physics step for each body that began or ended touching the area.
  Event<RigidBody&> Entered;
  Event<RigidBody&> Exited;

  bool Contains(const RigidBody& b) const;
  size_t Count() const { return inside_.size(); }

 private:
  friend class PhysicsWorld;
  friend class RigidBody;
  PhysicsWorld& world_;
  std::vector<RigidBody*> inside_;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class PhysicsWorld : public ScreenService {
 public:
  explicit PhysicsWorld(Screen& screen);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  static PhysicsWorld& Of(Screen& s) { return s.Service<PhysicsWorld>(); }

  void SetGravity(glm::vec3 g);
  glm::vec3 Gravity() const { return gravity_; }

  // Bullet steps per fixed step (1 to 16): fast spinning bodies need more
  // than one, since Bullet limits how far a body turns in one step.
  void SetSubSteps(int n);
  int SubSteps() const { return subSteps_; }

  // One step of the simulation (the screen's fixed step calls it).
  void Step(float dt);
  long Steps() const { return steps_; }

  // Nearest collider along the ray within maxDistance (triggers are not hit).
  std::optional<RayHit> RayTest(const Ray& ray, float maxDistance);

  // Copies the moved nodes' places into Bullet and adds or removes objects
  // whose node became active or inactive. Step and RayTest do it themselves.
  void SyncFromNodes();

  Screen& screen() const { return screen_; }

 private:
  friend class BoxCollider;
  friend class RigidBody;
  friend class TriggerArea;
  struct Impl;
  void UpdateTriggers();
  Screen& screen_;
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  long steps_ = 0;
  int subSteps_ = 1;
  std::vector<BoxCollider*> colliders_;
  std::vector<RigidBody*> bodies_;
  std::vector<TriggerArea*> triggers_;
  std::unique_ptr<Impl> impl_;
};

// Registers the "collider", "body", "trigger" and "physics" layout attachments:
//   "collider": { "size": [x, y, z], "center": [x, y, z], "friction": f, "restitution": r }
//   "body": { "mass": m, "linearDamping": d, "angularDamping": d, "ccd": true,
//             "sleep": false, "solverIterations": n, "linearFactor": [1, 1, 1],
//             "angularFactor": [1, 1, 1] }            (needs a "collider" on the node)
//   "trigger": { "size": [x, y, z], "center": [x, y, z] }
//   "physics": { "subSteps": n }                   (the screen's world, on any node)
void RegisterPhysicsAttachments();

}  // namespace engine
