#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "shared/save/SaveNames.h"

namespace QuorlinCommon::SaveSystem {

/// What happened when a save file's text was applied onto a record.
struct ReadReport {
  /// False when the text is not a JSON object at all (empty, truncated, not JSON, too deep):
  /// then nothing was applied.
  bool readable = false;
  /// Why the text was unreadable.
  std::string reason;
  /// Fields of the wrong type and other skipped values (each kept its default), at most
  /// ReadContext::kMaxKeptIssues of them, each with its JSON path; `issueCount` counts all.
  std::vector<std::string> issues;
  std::size_t issueCount = 0;
};

/// Base of every saved record. Records derive from Record<T> (Record.h), which declares the
/// fields and implements the private hooks below; nothing else should derive from this.
class SaveableBase {
 public:
  virtual ~SaveableBase() = default;

  /// Puts every field into its default state (new empty maps and lists included). The
  /// container calls it before reading a file and before writing a new one.
  virtual void InitDefaultData() {}

  /// The record as the text of its save file.
  std::string SerializeData() const;

  /// Applies a save file's text onto the current values by the merge rules (see
  /// engine/data/ValueCodec.h); the caller resets to defaults first. Never throws on bad text.
  ReadReport DeserializeData(std::string_view text);

  /// The record's type as written in its file; its simple name names the file.
  const SerializedType& Type() const { return GetSerializedType(); }

 private:
  virtual const SerializedType& GetSerializedType() const = 0;
  virtual void WriteFields(nlohmann::ordered_json& out) const = 0;
  virtual void ReadFields(const nlohmann::ordered_json& in, ReadContext& context) = 0;
};

}  // namespace QuorlinCommon::SaveSystem
