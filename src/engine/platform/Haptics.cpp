/*
 * Forwards pulses to a back end held in the current runtime's context, so switching runtimes
 * switches back ends.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/RuntimeContext.h"
#include "engine/platform/LoggedHaptics.h"

namespace Engine {

namespace {
// One runtime's back end.
struct HapticsBackEnd {
  std::shared_ptr<IHaptics> installed = std::make_shared<LoggedHaptics>();
};

std::shared_ptr<IHaptics>& Installed() { return RuntimeContext::Current().Get<HapticsBackEnd>().installed; }
}  // namespace

void Haptics::Play(HapticTypes type) { Installed()->Play(type); }

std::shared_ptr<IHaptics> Haptics::SetBackEnd(std::shared_ptr<IHaptics> backEnd) {
  std::shared_ptr<IHaptics>& installed = Installed();
  std::shared_ptr<IHaptics> previous = std::move(installed);
  // Null falls back to a fresh logging back end, so the slot is filled again and Play can
  // dereference it without a check.
  installed = backEnd ? std::move(backEnd) : std::make_shared<LoggedHaptics>();
  return previous;
}

IHaptics& Haptics::BackEnd() { return *Installed(); }

}  // namespace Engine
