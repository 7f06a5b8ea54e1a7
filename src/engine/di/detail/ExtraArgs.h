#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/di/TypeName.h"

namespace Engine::Di::detail {

/// One explicit argument handed to a construction, matched to a parameter by its exact type.
struct ExtraArg {
  std::type_index type;
  const std::string* typeName;
  void* object;                // the argument (points into `keep` when it was copied)
  bool isConst;
  std::shared_ptr<void> keep;  // owns a copied argument
};
using ExtraArgs = std::vector<ExtraArg>;

template <typename T>
struct IsReferenceWrapper : std::false_type {};
template <typename T>
struct IsReferenceWrapper<std::reference_wrapper<T>> : std::true_type {};

template <typename U>
ExtraArg RefArg(U& object) {
  using Plain = std::remove_const_t<U>;
  return {typeid(Plain), &TypeName<Plain>(), const_cast<Plain*>(&object), std::is_const_v<U>, nullptr};
}

template <typename A>
ExtraArg CopyArg(A&& value) {
  using Plain = std::decay_t<A>;
  auto kept = std::make_shared<Plain>(std::forward<A>(value));
  return {typeid(Plain), &TypeName<Plain>(), kept.get(), false, kept};
}

/// For a call that uses its arguments at once (Instantiate, Inject, a factory's Create):
/// lvalues are passed by reference, rvalues are moved into a copy.
template <typename A>
ExtraArg ForwardArg(A&& value) {
  if constexpr (IsReferenceWrapper<std::decay_t<A>>::value) return RefArg(value.get());
  else if constexpr (std::is_lvalue_reference_v<A>) return RefArg(value);
  else return CopyArg(std::forward<A>(value));
}

/// For arguments stored in a binding and used later (WithArguments): copied, like std::bind;
/// wrap an object in std::ref to pass it by reference.
template <typename A>
ExtraArg StoredArg(A&& value) {
  if constexpr (IsReferenceWrapper<std::decay_t<A>>::value) return RefArg(value.get());
  else return CopyArg(std::forward<A>(value));
}

/// Hands out the extra arguments of one construction, each at most once, in order.
class ArgCursor {
 public:
  explicit ArgCursor(const ExtraArgs* args) : args_(args), used_(args ? args->size() : 0, false) {}

  /// The first unused argument of exactly `type`, marked used; nullptr when there is none.
  /// A const argument does not match a parameter that needs a mutable object.
  void* Take(std::type_index type, bool needMutable) {
    for (std::size_t i = 0; i < used_.size(); ++i) {
      const ExtraArg& a = (*args_)[i];
      if (used_[i] || a.type != type || (needMutable && a.isConst)) continue;
      used_[i] = true;
      return a.object;
    }
    return nullptr;
  }

  /// Readable names of the arguments nobody took (empty when all were used).
  std::string Unused() const {
    std::string names;
    for (std::size_t i = 0; i < used_.size(); ++i)
      if (!used_[i]) names += (names.empty() ? "" : ", ") + *(*args_)[i].typeName;
    return names;
  }

 private:
  const ExtraArgs* args_;
  std::vector<bool> used_;
};

}  // namespace Engine::Di::detail
