#pragma once

namespace Engine {

/// How the device can reach the internet, as a phone's platform reports it.
enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};

/// "NotReachable", ... for logs and tests.
const char* NetworkReachabilityName(NetworkReachability reachability);

}  // namespace Engine
