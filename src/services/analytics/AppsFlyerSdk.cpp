/*
 * Stores the AppsFlyer start settings and produces the installation's device id. The id is looked
 * up in memory, then in the kept file, and is generated and written only when neither gives a
 * usable one.
 */
#include "services/analytics/AppsFlyerSdk.h"

#include <random>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFileWriter.h"
#include "services/analytics/DateTimeExtensions.h"
#include "services/analytics/UtcClock.h"

namespace Analytics::Sdk {
namespace {

// Accepts digits, one dash and exactly 19 digits: in "1700000000000-1234567890123456789" the dash
// is at 13 and 33 - 13 - 1 = 19. A second dash fails the digit test, because only the first one's
// position is skipped.
bool LooksLikeAnId(const std::string& text) {
  const auto dash = text.find('-');
  if (dash == std::string::npos || dash == 0 || text.size() - dash - 1 != 19) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (i != dash && (text[i] < '0' || text[i] > '9')) return false;
  return true;
}

}  // namespace

void AppsFlyerSdk::initSDK(const std::string& devKey, const std::string& callbackObjectName) {
  devKey_ = devKey;
  callbackObject_ = callbackObjectName;
  started_ = true;
}

std::string AppsFlyerSdk::getAppsFlyerId() {
  if (!deviceId_.empty()) return deviceId_;
  const std::filesystem::path file = Folder() / "device-id";
  std::string kept;
  if (environment().files->Exists(file) && environment().files->ReadFile(file, kept, 64) && LooksLikeAnId(kept))
    return deviceId_ = kept;
  const std::int64_t now = DateTimeExtensions::NowUnixWithMillis(UtcClock::Now());
  // On a fixed clock the id must repeat with the run; otherwise it is the installation's own.
  std::mt19937_64 random(UtcClock::IsFixed() ? static_cast<std::uint64_t>(now) : std::random_device{}());
  // The lower bound is the smallest 19-digit number, so no zero padding is needed; the upper bound
  // fits an unsigned 64-bit integer but not a signed one.
  std::string digits = std::to_string(std::uniform_int_distribution<std::uint64_t>(1000000000000000000ULL,
                                                                                    9999999999999999999ULL)(random));
  deviceId_ = std::to_string(now) + "-" + digits;
  // A failed write is only logged: the id stays in deviceId_ and is returned for as long as this
  // object lives.
  try {
    environment().files->CreateDirectories(file.parent_path());
    Engine::AtomicFileWriter(*environment().files).Write(file, deviceId_);
  } catch (const Engine::AtomicFileWriter::Failure& e) {
    Engine::Log::Warning("analytics", std::string("AppsFlyer: the device id could not be kept: ") + e.what());
  }
  return deviceId_;
}

}  // namespace Analytics::Sdk
