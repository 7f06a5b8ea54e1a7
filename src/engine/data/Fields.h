#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Error.h"
#include "engine/data/ValueTraits.h"

namespace Engine {

/// One parsed field value, ready to be put into a live object of type Self.
template <typename Self>
class FieldAssigner {
 public:
  virtual ~FieldAssigner() = default;
  virtual void Assign(Self& target, const LinkContext& link) const = 0;
};

/// The parsed values of one record or component entry: the fields the file sets, each checked
/// and converted once; applied to every object built from it. Fields the file leaves out keep
/// the object's own initial values.
template <typename Self>
class RecordValues {
 public:
  void ApplyTo(Self& target, const LinkContext& link) const {
    for (const auto& a : assigners_) a->Assign(target, link);
  }
  std::size_t size() const { return assigners_.size(); }
  void Add(std::shared_ptr<const FieldAssigner<Self>> assigner) { assigners_.push_back(std::move(assigner)); }

 private:
  std::vector<std::shared_ptr<const FieldAssigner<Self>>> assigners_;
};

/// The names of a field table, in the order described: the part of every Fields<Self> that does
/// not depend on Self, compiled once rather than for each described type.
class FieldNames {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  /// Appends `name`; a name described twice is an Error.
  void Add(const std::string& name);
  /// The position of `key`, or npos.
  std::size_t Find(const std::string& key) const;
  /// What a key that names no field should have been (`what` names the record).
  std::string UnknownFieldText(const std::string& what) const;
  const std::vector<std::string>& all() const { return names_; }

 private:
  std::vector<std::string> names_;
};

/// The field table of a record or component type, declared once beside the type:
///
///     struct PlayerSettings {
///       float ForwardSpeed = 5.0f;
///       AnimationCurve StickJumpCurve;
///       Engine::TemplateRef PlayerPrefab;
///       static void Describe(Engine::Fields<PlayerSettings>& f) {
///         f.Field("ForwardSpeed", &PlayerSettings::ForwardSpeed)
///          .Field("StickJumpCurve", &PlayerSettings::StickJumpCurve)
///          .Field("PlayerPrefab", &PlayerSettings::PlayerPrefab);
///       }
///     };
///
/// The name is the key in designer files. Members of a base class may be listed too (a base can
/// offer `template <class S> static void Describe(Engine::Fields<S>&)` for its derived types).
template <typename Self>
class Fields {
 public:
  template <typename T, typename C>
  requires std::is_base_of_v<C, Self> Fields& Field(std::string name, T C::*member) {
    names_.Add(name);
    T Self::*own = member;
    reads_.push_back({[own](const DataNode& node, ReadContext& context) {
                          return std::shared_ptr<const FieldAssigner<Self>>(
                              std::make_shared<MemberAssigner<T>>(own, ValueTraits<T>::Read(node, context)));
                        }});
    return *this;
  }

  /// A field set through a function (`set(Self&, const T&)`), for types that keep their state
  /// private (engine components): the value is read into a T, then handed over. `check(value)`,
  /// when given, vets a plain value as the file is read: it returns what was expected, or "".
  template <typename T, typename Set>
  Fields& Setter(std::string name, Set set) {
    return Setter<T>(std::move(name), std::move(set), [](const T&) { return std::string(); });
  }
  template <typename T, typename Set, typename Check>
  Fields& Setter(std::string name, Set set, Check check) {
    names_.Add(name);
    reads_.push_back({[set, check](const DataNode& node, ReadContext& context) {
                          typename ValueTraits<T>::Stored stored = ValueTraits<T>::Read(node, context);
                          if constexpr (std::is_same_v<typename ValueTraits<T>::Stored, T>)
                            if (std::string expected = check(stored); !expected.empty()) node.Fail(expected);
                          return std::shared_ptr<const FieldAssigner<Self>>(
                              std::make_shared<SetterAssigner<T, Set>>(set, std::move(stored)));
                        }});
    return *this;
  }

  /// Reads an object of field values (`what` names the record in errors: "PlayerSettings").
  /// Unknown keys are faults, so that a misspelt field never goes unnoticed.
  RecordValues<Self> Read(const DataNode& object, ReadContext& context, const std::string& what) const {
    RecordValues<Self> values;
    for (const auto& [key, value] : object.Object("an object of " + what + " fields")) {
      if (DataNode::IsComment(key)) continue;
      const std::size_t at = names_.Find(key);
      if (at == FieldNames::npos) object.Member(key).Fail(names_.UnknownFieldText(what));
      values.Add(reads_[at](object.Member(key), context));
    }
    return values;
  }

  std::vector<std::string> Names() const { return names_.all(); }

 private:
  template <typename T>
  class MemberAssigner final : public FieldAssigner<Self> {
   public:
    MemberAssigner(T Self::*member, typename ValueTraits<T>::Stored stored)
        : member_(member), stored_(std::move(stored)) {}
    void Assign(Self& target, const LinkContext& link) const override {
      ValueTraits<T>::Apply(target.*member_, stored_, link);
    }

   private:
    T Self::*member_;
    typename ValueTraits<T>::Stored stored_;
  };

  template <typename T, typename Set>
  class SetterAssigner final : public FieldAssigner<Self> {
   public:
    SetterAssigner(Set set, typename ValueTraits<T>::Stored stored)
        : set_(std::move(set)), stored_(std::move(stored)) {}
    void Assign(Self& target, const LinkContext& link) const override {
      T value{};
      ValueTraits<T>::Apply(value, stored_, link);
      set_(target, value);
    }

   private:
    Set set_;
    typename ValueTraits<T>::Stored stored_;
  };

  using ReadFn = std::function<std::shared_ptr<const FieldAssigner<Self>>(const DataNode&, ReadContext&)>;

  FieldNames names_;
  std::vector<ReadFn> reads_;  // one per name, in the same order
};

/// The field table of a described record type, built once.
template <DescribedRecord T>
const Fields<T>& FieldsOf() {
  static const Fields<T> fields = [] {
    Fields<T> f;
    T::Describe(f);
    return f;
  }();
  return fields;
}

}  // namespace Engine
