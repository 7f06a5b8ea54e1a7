#pragma once
#include <string>
#include <string_view>
#include <typeindex>

namespace Engine::Di::detail {

struct Binding;

/// One step of a resolution: what is being made or injected, and by whom. Steps chain to the
/// outermost request, so errors can name the requester and the whole path, and a binding met
/// again on its own path is a cycle.
struct InjectContext {
  const InjectContext* parent = nullptr;
  const Binding* making = nullptr;           // the binding whose object this step makes, if any
  std::type_index requester = typeid(void);  // the type being constructed or injected
  std::string_view requesterName;            // readable name of `requester` (or the caller)

  /// "A -> B -> C", outermost first.
  std::string Path() const {
    std::string path = parent ? parent->Path() : std::string();
    if (requesterName.empty()) return path;
    return path.empty() ? std::string(requesterName) : path + " -> " + std::string(requesterName);
  }
};

/// The step now running on this thread, so that calls a creation function or a constructor makes
/// on the container (Resolve, Instantiate) continue the same path.
inline thread_local const InjectContext* currentStep = nullptr;

/// Makes `step` the current one for its lifetime.
class StepScope {
 public:
  explicit StepScope(const InjectContext& step) : previous_(currentStep) { currentStep = &step; }
  ~StepScope() { currentStep = previous_; }
  StepScope(const StepScope&) = delete;
  StepScope& operator=(const StepScope&) = delete;

 private:
  const InjectContext* previous_;
};

}  // namespace Engine::Di::detail
