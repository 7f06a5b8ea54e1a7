#include "engine/platform/Haptics.h"

#include "engine/platform/LoggedHaptics.h"

namespace Engine {

namespace {
std::shared_ptr<IHaptics>& Installed() {
  static std::shared_ptr<IHaptics> backEnd = std::make_shared<LoggedHaptics>();
  return backEnd;
}
}  // namespace

void Haptics::Play(HapticTypes type) { Installed()->Play(type); }

std::shared_ptr<IHaptics> Haptics::SetBackEnd(std::shared_ptr<IHaptics> backEnd) {
  std::shared_ptr<IHaptics> previous = std::move(Installed());
  Installed() = backEnd ? std::move(backEnd) : std::make_shared<LoggedHaptics>();
  return previous;
}

IHaptics& Haptics::BackEnd() { return *Installed(); }

}  // namespace Engine
