// Bullet's heap memory comes from the process's size-class pool. Every step meets new pairs
// (a compound pair's child lists, contact manifolds, broadphase tree nodes) and drops others,
// asking for the same few sizes again and again; the pool hands back what was given back, so a
// level's steady frames reach the system only when more are alive at once than ever before.
//
// The hook is set before main, ahead of any Bullet allocation. A static library leaves out an
// object file nothing refers to, so CMakeLists.txt names this one's symbol to the linker of
// every program that links physics. The pool's blocks are malloc blocks, so a test that puts
// Bullet's own malloc hook in its place for a while frees nothing wrongly.
#include <LinearMath/btAlignedAllocator.h>

#include "engine/core/SizeClassPool.h"

namespace {
void* PooledAlloc(size_t size) { return Engine::SizeClassPool::Process().Allocate(size); }
void PooledFree(void* block) { Engine::SizeClassPool::Process().Release(block); }
}  // namespace

extern "C" const bool stickstride_bullet_memory_pooled = [] {
  btAlignedAllocSetCustom(PooledAlloc, PooledFree);
  return true;
}();
