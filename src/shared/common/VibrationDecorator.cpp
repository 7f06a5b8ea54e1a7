#include "shared/common/VibrationDecorator.h"

#include "engine/core/RuntimeContext.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/TweenTimeline.h"

namespace Common {

VibrationDecorator::State& VibrationDecorator::state() { return Engine::RuntimeContext::Current().Get<State>(); }

VibrationDecorator::CurrentFlag::operator bool() const { return state().canVibrate; }

const VibrationDecorator::CurrentFlag& VibrationDecorator::CurrentFlag::operator=(bool value) const {
  state().canVibrate = value;
  return *this;
}

void VibrationDecorator::Haptic(Engine::HapticTypes hapticTypes) {
  State& s = state();
  if (!s.canVibrate && !s.cooldown.isActive()) s.canVibrate = true;  // the re-allowing call was dropped
  if (!s.canVibrate) return;
  Engine::Haptics::Play(hapticTypes);
  s.canVibrate = false;
  // The state outlives the call: both belong to the runtime whose timeline runs it.
  s.cooldown = Engine::TweenTimeline::Current().DelayedCall(COOLDOWN, [&s] { s.canVibrate = true; });
}

}  // namespace Common
