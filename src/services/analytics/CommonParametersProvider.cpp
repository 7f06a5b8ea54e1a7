/*
 * Builds the shared event parameters. The clock is read at the call, so the timestamp tells when
 * the parameters were requested, not when a network sends them.
 */
#include "services/analytics/CommonParametersProvider.h"

#include "services/analytics/DateTimeExtensions.h"
#include "services/analytics/Parameters.h"
#include "services/analytics/UtcClock.h"

namespace Analytics {

AnalyticsParameters CommonParametersProvider::GetCommonParameters(const std::string&) const {
  return AnalyticsParameters{{Parameters::EventTimestamp, DateTimeExtensions::NowUnixWithMillis(UtcClock::Now())}};
}

}  // namespace Analytics
