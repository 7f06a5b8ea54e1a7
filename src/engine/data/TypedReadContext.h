#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

namespace Engine::TypedJson {

/// What went wrong while a document was applied onto a typed value: values of the wrong type
/// (each keeps what it held) and map keys that are not numbers. Each issue names its JSON path.
class ReadContext {
 public:
  /// Issues beyond this many are counted but not kept (a damaged file can hold thousands).
  static constexpr std::size_t kMaxKeptIssues = 16;

  /// Enters one level of the path (a member name) until the scope ends.
  class Scope {
   public:
    Scope(ReadContext& context, std::string_view segment);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ReadContext& context_;
    std::size_t previousLength_;
  };

  /// Records that the value at the current path is not what the field holds; returns false.
  bool WrongType(std::string_view expected, const Json& found);
  /// Records any other problem at the current path.
  void Report(std::string_view problem);

  const std::vector<std::string>& Issues() const { return issues_; }
  std::size_t IssueCount() const { return issueCount_; }

 private:
  std::string path_;
  std::vector<std::string> issues_;
  std::size_t issueCount_ = 0;
};

}  // namespace Engine::TypedJson
