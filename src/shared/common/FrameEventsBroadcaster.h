#pragma once
#include "engine/core/Event.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IFixedTickable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/ITickable.h"

namespace QuorlinCommon::Common {

/// The container's per-frame, late-frame and fixed-step ticks and its disposal as observer
/// lists, for plain objects that are not on the tick lists themselves (the daily quests). The
/// lists start empty; raising one without observers does nothing. Frame thread only.
class FrameEventsBroadcaster final : public Engine::Di::ITickable,
                                     public Engine::Di::ILateTickable,
                                     public Engine::Di::IFixedTickable,
                                     public Engine::Di::IDisposable {
 public:
  void Tick() override;
  void LateTick() override;
  void FixedTick() override;
  void Dispose() override;

  Engine::Event<> OnTick;
  Engine::Event<> OnLateTick;
  Engine::Event<> OnFixedTick;
  Engine::Event<> OnDispose;
};

}  // namespace QuorlinCommon::Common
