// Arbitrary bytes as what the remote-configuration server answers (or the activated-values
// file holds). Besides never crashing, the reader must be stable: what it accepts, written back,
// reads to the same text. Every value goes through every conversion (a whole number must also
// read as a number) and, as text, through the placements reader. Then the bytes are the kept
// file of a new game's configuration: making it must never raise, whatever the values are.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "FuzzFailure.h"
#include "engine/core/Log.h"
#include "engine/core/RuntimeContext.h"
#include "engine/net/HttpClient.h"
#include "services/remote_config/AdPlacements.h"
#include "services/remote_config/FirebaseRemoteConfig.h"
#include "services/remote_config/IFirebaseReadiness.h"
#include "services/remote_config/GameRemoteConfig.h"
#include "services/remote_config/RemoteConfigService.h"
#include "services/remote_config/RemoteValues.h"

namespace {

using namespace RemoteConfig;

using Fuzz::Fail;

// A data folder of this process's own, on memory where there is one.
const std::filesystem::path& Scratch() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::filesystem::path made = base / ("fuzz-remote-values-" + std::to_string(::getpid()));
    std::filesystem::create_directories(made / RemoteConfigService::FOLDER);
    return made;
  }();
  return folder;
}

void CheckValues(std::string_view bytes) {
  std::string why;
  std::optional<RemoteValues> values = RemoteValues::Read(bytes, why);
  if (!values) {
    if (why.empty()) Fail("a refusal without a reason");
    return;
  }
  const std::string written = values->Text();
  std::optional<RemoteValues> again = RemoteValues::Read(written, why);
  if (!again || again->Text() != written) Fail("the values do not read back what they wrote:\n" + written);
  for (const std::string& key : values->Keys()) {
    const ConfigValue value = *values->Find(key);
    if (value.LongValue() && !value.DoubleValue()) Fail("a whole number that is not a number: " + key);
    (void)value.BooleanValue();
    std::string placementsWhy;
    (void)AdPlacements::FromText(value.StringValue(), placementsWhy);
  }
}

// Firebase ready from the start: the provider composes at once.
class ReadyFirebase final : public IFirebaseReadiness {
 public:
  bool IsFirebaseInitialized() const override { return true; }
  Engine::EventId AddOnInitialize(std::function<void()> observer) override {
    observer();
    return Engine::EventId{};
  }
  void RemoveOnInitialize(Engine::EventId) override {}
};

void ComposeFromKeptFile(std::string_view bytes) {
  {
    std::ofstream kept(Scratch() / RemoteConfigService::FOLDER / RemoteConfigService::ACTIVE_FILE,
                       std::ios::binary | std::ios::trunc);
    kept.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  static Engine::HttpClient http;  // never asked: there is no server and no attempt
  RemoteConfigService service(http, "", Scratch());
  ReadyFirebase readiness;
  FirebaseRemoteConfig provider(service, readiness);
  GameRemoteConfig config;
  config.requeryAttemptsCount = 0;
  config.interPlacements = R"({"value":["main_screen"]})";
  config.Construct(provider);
  // Each list is rebuilt from its text, whatever came.
  (void)config.InterPlacements().HasPlacement("main_screen");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view, std::string_view) {});
    return true;
  }();
  (void)quiet;
  static Engine::RuntimeContext runtime;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckValues(bytes);
  ComposeFromKeptFile(bytes);
  return 0;
}
