/*
 * Declares small record types that describe themselves to the save layer: TYPE gives the name
 * written as "$type", and Fields pairs each saved member with its name in the file. The tests
 * compare against the default values set here, so changing one changes the results they expect.
 * AllKindsData and SeededData are full records with InitDefaultData, while Stage is only ever a
 * value inside them.
 */
#pragma once
// Records used only by the tests: together they hold every kind of saved value.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shared/save/Record.h"

namespace SaveTests {

namespace SaveSystem = QuorlinCommon::SaveSystem;

// Files hold the number, not the name, so renumbering an entry changes what saved text means. The
// gap at 2 makes Gold's number differ from its position.
enum class Medal { None = 0, Bronze = 1, Gold = 3 };

/// A nested object (no base class).
struct Stage {
  static constexpr SaveSystem::SerializedType TYPE{"SaveTests.Stage", "Tests"};
  std::int32_t Value = 0;
  // Not zero, so that a Stage read without a Target can be told from one whose Target was read as
  // 0.
  std::int32_t Target = 10;

  static auto Fields() {
    using SaveSystem::Field;
    return std::tuple{Field("Value", &Stage::Value), Field("Target", &Stage::Target)};
  }
  friend bool operator==(const Stage&, const Stage&) = default;
};

class AllKindsData final : public SaveSystem::Record<AllKindsData> {
 public:
  static constexpr SaveSystem::SerializedType TYPE{"SaveTests.AllKindsData", "Tests"};

  std::string Title = "none";
  std::optional<std::string> Note;
  std::int32_t Count = 0;
  std::int64_t Stamp = 0;
  double Ratio = 0.5;
  bool Enabled = false;
  Medal Award = Medal::None;
  SaveSystem::OrderedMap<std::string, double> Wallet;
  SaveSystem::OrderedMap<std::int32_t, Stage> Stages;
  std::vector<std::string> Tags;
  Stage Current;
  SaveSystem::OrderedMap<std::int64_t, std::vector<std::int32_t>> History;

  // Assigning a fresh object resets every member to its initializer, so a field added later is
  // covered without touching this line.
  void InitDefaultData() override { *this = AllKindsData{}; }

 private:
  // Fields is private in this class, so the save layer reaches it through this friendship.
  // SeededData shows the public form.
  friend SaveSystem::FieldAccess;
  static auto Fields() {
    using SaveSystem::Field;
    // The order here is the order of members in the written text, which kSampleText fixes. Stamp
    // is the one field whose name in the file differs from the name given first.
    return std::tuple{Field("Title", &AllKindsData::Title),
                      Field("Note", &AllKindsData::Note),
                      Field("Count", &AllKindsData::Count),
                      Field("Stamp", "stamp", &AllKindsData::Stamp),
                      Field("Ratio", &AllKindsData::Ratio),
                      Field("Enabled", &AllKindsData::Enabled),
                      Field("Award", &AllKindsData::Award),
                      Field("Wallet", &AllKindsData::Wallet),
                      Field("Stages", &AllKindsData::Stages),
                      Field("Tags", &AllKindsData::Tags),
                      Field("Current", &AllKindsData::Current),
                      Field("History", &AllKindsData::History)};
  }
};

/// A record whose defaults are not empty, to show how files merge into them.
class SeededData final : public SaveSystem::Record<SeededData> {
 public:
  static constexpr SaveSystem::SerializedType TYPE{"SaveTests.SeededData", "Tests"};

  SaveSystem::OrderedMap<std::string, double> Items;
  std::vector<std::int32_t> Log;
  Stage Current;
  std::int32_t Level = 0;

  void InitDefaultData() override {
    // Emptied first, so that entries read from a file do not survive a return to the defaults.
    Items = {};
    Items.Set("seed", 1.0);
    Items.Set("coins", 2.0);
    Log = {7};
    Current = Stage{1, 5};
    Level = 3;
  }

  static auto Fields() {
    using SaveSystem::Field;
    return std::tuple{Field("Items", &SeededData::Items), Field("Log", &SeededData::Log),
                      Field("Current", &SeededData::Current), Field("Level", &SeededData::Level)};
  }
};

/// Two saved fields under one name: a declaration mistake the layer refuses.
struct Clashing {
  static constexpr SaveSystem::SerializedType TYPE{"SaveTests.Clashing", "Tests"};
  std::int32_t A = 0;
  std::int32_t B = 0;
  static auto Fields() {
    using SaveSystem::Field;
    // The members have different names of their own; only the name for the file, "x", is shared.
    return std::tuple{Field("A", "x", &Clashing::A), Field("B", "x", &Clashing::B)};
  }
};

}  // namespace SaveTests
