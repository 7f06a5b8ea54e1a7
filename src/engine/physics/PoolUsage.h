#pragma once

namespace Engine {

/// How much of Bullet's up-front pools the physics world has filled. A scene that needs more
/// than a pool holds still simulates: the rest comes from the heap, a little slower.
inline constexpr int kManifoldPoolSize = 256;    // contact manifolds (one per touching pair)
inline constexpr int kAlgorithmPoolSize = 256;   // collision algorithms (one per near pair, and per compound child)

struct PoolUsage {
  int manifolds = 0;   // manifolds alive at once (pooled or not)
  int algorithms = 0;  // pooled collision algorithms in use at once (at most kAlgorithmPoolSize)
};

}  // namespace Engine
