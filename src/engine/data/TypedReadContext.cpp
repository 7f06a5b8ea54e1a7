/*
 * Tracks the JSON path being read and collects the problems met along it, with nested scopes
 * sharing one string.
 */
#include "engine/data/TypedReadContext.h"

namespace Engine::TypedJson {

ReadContext::Scope::Scope(ReadContext& context, std::string_view segment)
    : context_(context), previousLength_(context.path_.size()) {
  context_.path_ += '/';
  context_.path_ += segment;
}

// Scopes must end in reverse order for this cut to be right: "/a/b" goes back to "/a".
ReadContext::Scope::~Scope() { context_.path_.resize(previousLength_); }

bool ReadContext::WrongType(std::string_view expected, const Json& found) {
  Report("expected " + std::string(expected) + ", found " + found.type_name());
  return false;
}

void ReadContext::Report(std::string_view problem) {
  ++issueCount_;
  if (issues_.size() < kMaxKeptIssues) issues_.push_back((path_.empty() ? "/" : path_) + ": " + std::string(problem));
}

}  // namespace Engine::TypedJson
