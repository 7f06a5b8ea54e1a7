/*
 * Turns a reachability value into a fixed string literal that callers must not free.
 */
#include "engine/platform/NetworkReachability.h"

namespace Engine {

const char* NetworkReachabilityName(NetworkReachability reachability) {
  switch (reachability) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
  }
  // A value outside the enumerators is reported as no connection.
  return "NotReachable";
}

}  // namespace Engine
