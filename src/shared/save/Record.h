#pragma once
#include "engine/data/TypedReadContext.h"
#include "engine/data/ValueCodec.h"
#include "shared/save/SaveNames.h"
#include "shared/save/SaveableBase.h"

namespace QuorlinCommon::SaveSystem {

/// Base of a saved record: derive from Record<YourRecord> and declare the fields once.
///
/// Declaring a record (the whole of it; the container does the rest):
///
///   class RateUsData final : public SaveSystem::Record<RateUsData> {
///    public:
///     // Full type name with the namespaces of this class (dots), and its module.
///     static constexpr SaveSystem::SerializedType TYPE{"QuorlinCommon.RateUs.RateUsData",
///                                                      SaveSystem::SHARED_MODULE};
///     void InitDefaultData() override { wasRated = false; }
///     bool WasRated() const { return wasRated; }
///     void MarkRated() { wasRated = true; }
///
///    private:
///     friend SaveSystem::FieldAccess;  // only when Fields() is private
///     // In file order: code name, optional JSON name, member. The member's C++ type decides
///     // how it is written: bool, std::int32_t, std::int64_t, double, std::string,
///     // std::optional<...> (null when empty), enums (as integers), OrderedMap<K, V> with
///     // K = std::string / std::int32_t / std::int64_t, std::vector<E> (lists), and nested
///     // objects that declare TYPE and Fields() the same way without deriving from anything.
///     static auto Fields() { return std::tuple{SaveSystem::Field("wasRated", &RateUsData::wasRated)}; }
///
///     bool wasRated = false;
///   };
///
/// Registering it is one line: `container.RegisterSaveable(std::make_shared<RateUsData>());`
/// Its file is "<simple name>.sav" ("RateUsData.sav") in the container's folder. The file's
/// text is SerializeData(): "$type" first, then every field in declaration order; the exact
/// format and the merge rules used when reading are described in engine/data/ValueCodec.h and
/// SaveJson.h.
template <typename Derived>
class Record : public SaveableBase {
 private:
  const SerializedType& GetSerializedType() const final { return Derived::TYPE; }

  using Codec = Engine::TypedJson::Detail::ObjectFields<Derived>;

  void WriteFields(Engine::Json& out) const final { Codec::Write(static_cast<const Derived&>(*this), out); }

  void ReadFields(const Engine::Json& in, ReadContext& context) final {
    Codec::Read(in, static_cast<Derived&>(*this), context);
  }
};

}  // namespace QuorlinCommon::SaveSystem
