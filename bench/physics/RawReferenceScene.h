#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "physics/ReferenceScene.h"

class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btDbvtBroadphase;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionShape;
class btCollisionObject;
class btRigidBody;

namespace ReferenceScene {

/// The reference scene written straight against Bullet, set up as our layer sets Bullet up
/// (broadphase groups that keep statics and triggers from being paired with each other,
/// sleeping statics, no forced AABB updates), with the runner's trigger enters counted from
/// the manifolds by the same rule: a pair begins at distance <= 0 and lasts while Bullet
/// keeps a point for it.
class RawScene {
 public:
  /// The reference scene; a scaling scene at `scale` with its coin fields beside the path.
  explicit RawScene(int scale = 1, Field field = Field::InPath);
  ~RawScene();
  void Step();
  Result Finish() const;

 private:
  void AddStatic(const Box& box, bool trigger);
  void CountEnters();

  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> statics_;
  std::vector<std::unique_ptr<btRigidBody>> coins_;
  std::unique_ptr<btRigidBody> runner_;
  std::vector<std::uint64_t> touching_;  // (trigger index, runner child) pairs, sorted
  std::vector<std::uint64_t> now_;
  std::vector<bool> entered_;
  int enters_ = 0;
  long steps_ = 0;
};

}  // namespace ReferenceScene
