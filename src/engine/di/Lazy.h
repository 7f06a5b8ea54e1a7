#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/di/Container.h"

namespace Engine::Di {

/// A dependency made on its first use rather than with its holder: ask for `Lazy<T>` (by value)
/// in an Inject list or an injection method, and T is resolved from the container of the
/// holder's binding when Get() is first called. For a costly object most runs never need, such
/// as a window built from a template when it first opens. The container must outlive the holder.
template <typename T>
class Lazy {
 public:
  explicit Lazy(Container& container, std::string_view id = {}) : container_(&container), id_(id) {}

  /// The object, resolved (and so made, if it was not yet) on the first call.
  T& Get() {
    if (!object_) object_ = &container_->Resolve<T>(id_);
    return *object_;
  }
  /// The object if it exists already, made through this holder or otherwise; nothing is made.
  T* IfMade() {
    if (!object_) object_ = container_->FindMade<T>(id_);
    return object_;
  }

 private:
  Container* container_;
  std::string id_;
  T* object_ = nullptr;
};

namespace detail {

/// `Lazy<T>`: a holder that resolves T from this step's container when first used.
template <typename T>
struct Form<Lazy<T>> {
  using Holder = Lazy<T>;
  static Holder Fetch(Step& s, std::string_view id) { return Lazy<T>(s.container, id); }
  static Lazy<T> Pass(Holder& h) { return std::move(h); }
};

}  // namespace detail
}  // namespace Engine::Di
