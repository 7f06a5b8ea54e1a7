/*
 * Fans each event out to the list of networks. Track first completes the parameter map with the
 * common parameters, then hands it round, and each network call runs inside ForNetwork so that an
 * exception stays with the network that threw it.
 */
#include "services/analytics/AnalyticsService.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <typeinfo>

#include "engine/core/Log.h"

namespace Analytics {
namespace {

// Gives the readable class name for the log, or the raw type name when demangling fails.
std::string NetworkName(const IAnalyticsNetwork& network) {
  int status = 0;
  char* name = abi::__cxa_demangle(typeid(network).name(), nullptr, nullptr, &status);
  std::string text = status == 0 && name ? name : typeid(network).name();
  // The demangler allocates its result with malloc, so it is released with free, which accepts
  // null as well; the text was copied before.
  std::free(name);
  return text;
}

// Runs `step` for one network; what it throws is logged so the next network still gets its turn.
template <typename Step>
void ForNetwork(IAnalyticsNetwork& network, const char* what, Step&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    Engine::Log::Error("analytics", NetworkName(network) + " failed to " + what + ": " + e.what());
  } catch (...) {
    Engine::Log::Error("analytics", NetworkName(network) + " failed to " + what);
  }
}

}  // namespace

AnalyticsService::AnalyticsService(std::vector<std::shared_ptr<IAnalyticsNetwork>> networks,
                                   CommonParametersProvider& commonParametersProvider)
    : networks(std::move(networks)), commonParametersProvider(commonParametersProvider) {}

void AnalyticsService::Init() {
  for (const auto& network : networks) ForNetwork(*network, "start", [&] { network->Init(); });
}

void AnalyticsService::Track(const std::string& eventName, ParametersRef parameters) {
  // The common parameters need a map to go into, even when the event brings none.
  if (!parameters) parameters = std::make_shared<AnalyticsParameters>();
  for (const auto& [name, value] : commonParametersProvider.GetCommonParameters(eventName)) parameters->Set(name, value);
  for (const auto& network : networks)
    ForNetwork(*network, ("track " + eventName).c_str(), [&] { network->Track(eventName, parameters); });
}

// An event "start" with level 3 gives "DEBUG_ANALYTICS_LOG: start : level : 3 ;". Without
// parameters only the prefix is returned, and the event's name is left out.
std::string AnalyticsService::DebugLogText(const std::string& eventName, const AnalyticsParameters* parameters) {
  std::string text = "DEBUG_ANALYTICS_LOG: ";
  if (!parameters || parameters->empty()) return text;
  text += eventName + " : ";
  for (const auto& [name, value] : *parameters) text += name + " : " + ToText(value) + " ;";
  return text;
}

void AnalyticsService::DebugLogEvent(const std::string& eventName, const AnalyticsParameters* parameters) const {
  Engine::Log::Info("analytics", DebugLogText(eventName, parameters));
}

}  // namespace Analytics
