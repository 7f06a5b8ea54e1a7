#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "services/remote_config/RemoteFieldNameAttribute.h"
#include "services/remote_config/RemoteValue.h"

namespace RemoteConfig {

class BaseRemoteConfig;

/// A remote field's declared type and the way to set it on its configuration.
class RemoteFieldInfo {
 public:
  using Setter = std::function<void(BaseRemoteConfig&, const RemoteValue&)>;
  RemoteFieldInfo(RemoteValueType type, Setter set) : type_(type), set_(std::move(set)) {}

  RemoteValueType FieldType() const { return type_; }
  /// Sets the field; `value` holds the alternative FieldType() names.
  void SetValue(BaseRemoteConfig& config, const RemoteValue& value) const { set_(config, value); }

 private:
  RemoteValueType type_;
  Setter set_;
};

/// One remote field of a configuration: its remote key and the field.
struct RemotePropertyMeta {
  std::string name;
  RemoteFieldInfo info;

  /// The meta of `member` (a field of configuration C) published under `attribute.Name`.
  template <typename C, typename T>
  static RemotePropertyMeta Of(RemoteFieldNameAttribute attribute, T C::*member) {
    static_assert(std::is_base_of_v<BaseRemoteConfig, C>, "a remote field belongs to a configuration");
    return {std::move(attribute.Name), RemoteFieldInfo(TypeOf<T>(), [member](BaseRemoteConfig& config, const RemoteValue& value) {
              if (const T* v = std::get_if<T>(&value)) static_cast<C&>(config).*member = *v;
            })};
  }

 private:
  template <typename T>
  static constexpr RemoteValueType TypeOf() {
    if constexpr (std::is_same_v<T, std::string>) return RemoteValueType::Text;
    else if constexpr (std::is_same_v<T, std::int32_t>) return RemoteValueType::Int32;
    else if constexpr (std::is_same_v<T, std::int64_t>) return RemoteValueType::Int64;
    else if constexpr (std::is_same_v<T, float>) return RemoteValueType::Single;
    else if constexpr (std::is_same_v<T, double>) return RemoteValueType::Double;
    else {
      static_assert(std::is_same_v<T, bool>, "a remote field is text, int32, int64, float, double or bool");
      return RemoteValueType::Bool;
    }
  }
};

}  // namespace RemoteConfig
