/*
 * Copies each event the SDKs announce as sent into the report, through one handler that lives as
 * long as the watch.
 */
#include "app/run/AnalyticsWatch.h"

#include "app/run/GameReport.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "services/analytics/AnalyticsSdks.h"

namespace App {

AnalyticsWatch::AnalyticsWatch(GameReport& report, Engine::Di::Container& project) {
  if (!project.HasBinding<Analytics::Sdk::AnalyticsSdks>()) return;
  sdks_ = project.ResolveShared<Analytics::Sdk::AnalyticsSdks>();
  // The handler holds the report by reference, so the report must outlive this watch.
  sentId_ = sdks_->OnSent().Join([&report](const Analytics::Sdk::SentEvent& sent) {
    report.Add(Engine::Time::time(), "analytics",
               {{"network", sent.network}, {"event", sent.eventName}, {"parameters", sent.parameters}});
  });
}

AnalyticsWatch::~AnalyticsWatch() {
  if (sdks_) sdks_->OnSent().Leave(sentId_);
}

}  // namespace App
