#include "shared/common/VibrationDecorator.h"

#include "engine/platform/Haptics.h"
#include "engine/tween/TweenTimeline.h"

namespace Common {

void VibrationDecorator::Haptic(Engine::HapticTypes hapticTypes) {
  if (!canVibrate && !cooldown_.isActive()) canVibrate = true;  // the re-allowing call was dropped
  if (!canVibrate) return;
  Engine::Haptics::Play(hapticTypes);
  canVibrate = false;
  cooldown_ = Engine::TweenTimeline::Current().DelayedCall(COOLDOWN, [] { canVibrate = true; });
}

}  // namespace Common
