#pragma once
#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/di/IFixedTickable.h"
#include "engine/di/ILateTickable.h"
#include "engine/di/ITickable.h"

namespace Engine::Di {

/// A context's per-frame, fixed-step and late-frame tick lists. The container fills them in
/// binding order when the context starts; objects made later (a level's player controller) join
/// and leave at run time. Frame thread only. Entries added during a pass are first ticked on the
/// next pass; entries removed during a pass are skipped from then on. An error raised by one entry
/// is logged and the next entry still runs. The lists do not own their entries.
class TickLists {
 public:
  /// Puts `object` on every list whose interface it implements; an object already on one of
  /// those lists is an error.
  template <typename T>
  void Add(T& object) {
    static_assert(std::is_base_of_v<ITickable, T> || std::is_base_of_v<IFixedTickable, T> ||
                      std::is_base_of_v<ILateTickable, T>,
                  "TickLists::Add needs an ITickable, IFixedTickable or ILateTickable");
    if constexpr (std::is_base_of_v<ITickable, T>) AddTo(ticks_, static_cast<ITickable&>(object));
    if constexpr (std::is_base_of_v<IFixedTickable, T>) AddTo(fixedTicks_, static_cast<IFixedTickable&>(object));
    if constexpr (std::is_base_of_v<ILateTickable, T>) AddTo(lateTicks_, static_cast<ILateTickable&>(object));
  }

  /// Takes `object` off every list it is on; does nothing for lists it is not on.
  template <typename T>
  void Remove(T& object) {
    if constexpr (std::is_base_of_v<ITickable, T>) RemoveFrom(ticks_, static_cast<ITickable&>(object));
    if constexpr (std::is_base_of_v<IFixedTickable, T>) RemoveFrom(fixedTicks_, static_cast<IFixedTickable&>(object));
    if constexpr (std::is_base_of_v<ILateTickable, T>) RemoveFrom(lateTicks_, static_cast<ILateTickable&>(object));
  }

  /// Runs one pass of each list, in list order.
  void Tick();
  void FixedTick();
  void LateTick();

  /// Entries on each list (entries removed during a running pass not counted).
  std::size_t TickCount() const;
  std::size_t FixedTickCount() const;
  std::size_t LateTickCount() const;

  /// Empties all three lists (the context is ending).
  void Clear();

 private:
  template <typename I>
  struct List {
    std::vector<I*> entries;  // nullptr marks an entry removed during a pass
    int passes = 0;           // passes running (a tick may trigger another pass)
  };

  template <typename I>
  static void AddTo(List<I>& list, I& object);
  template <typename I>
  static void RemoveFrom(List<I>& list, I& object);
  template <typename I, typename Call>
  static void Run(List<I>& list, Call call);
  template <typename I>
  static std::size_t Count(const List<I>& list);

  List<ITickable> ticks_;
  List<IFixedTickable> fixedTicks_;
  List<ILateTickable> lateTicks_;
};

}  // namespace Engine::Di
