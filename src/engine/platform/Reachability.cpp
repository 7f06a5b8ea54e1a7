/*
 * Answers whether the device has a network, first from an override kept in the current runtime's
 * context, otherwise by walking the system's interface list afresh on each call. Nothing is
 * cached, so a change of the interfaces shows at the next question.
 */
#include "engine/platform/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "engine/core/RuntimeContext.h"

namespace Engine {
namespace {
// One runtime's override.
struct ReachabilityOverride {
  std::optional<NetworkReachability> value;
};
}  // namespace

NetworkReachability Reachability::internetReachability() {
  if (const auto* set = RuntimeContext::Current().Find<ReachabilityOverride>(); set && set->value) return *set->value;
  return FromInterfaces();
}

void Reachability::SetOverride(std::optional<NetworkReachability> reachability) {
  RuntimeContext::Current().Get<ReachabilityOverride>().value = reachability;
}

NetworkReachability Reachability::FromInterfaces() {
  ifaddrs* interfaces = nullptr;
  // A list that cannot be obtained counts as no network.
  if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
  bool up = false;
  for (const ifaddrs* i = interfaces; i && !up; i = i->ifa_next) {
    // An entry may carry no address at all, so the pointer is tested before the family is read.
    if (!i->ifa_addr || (i->ifa_addr->sa_family != AF_INET && i->ifa_addr->sa_family != AF_INET6)) continue;
    const unsigned flags = i->ifa_flags;
    up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return up ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace Engine
