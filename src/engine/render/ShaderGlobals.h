#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/ShaderValue.h"

namespace Engine {

/// One runtime's global shader values and keywords, which every material drawn in it sees
/// (Shader::SetGlobal* writes the current runtime's).
/// A value a material sets itself wins over the global one of the same name; a keyword is on for
/// a draw when either the material or the globals enable it. Values stay until overwritten or
/// Reset, across scenes. Frame thread only.
class ShaderGlobals {
 public:
  /// The current runtime's.
  static ShaderGlobals& Instance();

  /// Sets the global property `id` (see Shader::PropertyToID).
  void Set(int id, ShaderValue value);
  /// The global value of `id`, or null when none was set.
  const ShaderValue* Find(int id) const;

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::set<std::string, std::less<>>& keywords() const { return keywords_; }

  /// Forgets every value and keyword (tests, a fresh run).
  void Reset();
  /// Grows on every change, so a renderer can tell when to re-read.
  std::uint64_t version() const { return version_; }

 private:
  std::unordered_map<int, ShaderValue> values_;
  std::set<std::string, std::less<>> keywords_;
  std::uint64_t version_ = 0;
};

}  // namespace Engine
