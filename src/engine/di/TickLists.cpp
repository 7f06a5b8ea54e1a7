/*
 * Keeps three lists of unowned pointers that entries may change while a pass runs over them.
 * Removal during a pass only nulls the slot, so indices stay valid, and the outermost pass erases
 * the nulls when it ends.
 */
#include "engine/di/TickLists.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/di/TypeName.h"

namespace Engine::Di {

template <typename I>
void TickLists::AddTo(List<I>& list, I& object) {
  // Nulled slots never match, so an object removed during a pass can be added again at once, at
  // the end.
  if (std::find(list.entries.begin(), list.entries.end(), &object) != list.entries.end())
    throw Error(Demangle(typeid(object)) + " is already on the " + Demangle(typeid(I)) + " list");
  list.entries.push_back(&object);
}

template <typename I>
void TickLists::RemoveFrom(List<I>& list, I& object) {
  auto at = std::find(list.entries.begin(), list.entries.end(), &object);
  if (at == list.entries.end()) return;
  if (list.passes > 0) *at = nullptr;  // compacted when the pass ends
  else list.entries.erase(at);
}

template <typename I, typename Call>
void TickLists::Run(List<I>& list, Call call) {
  ++list.passes;
  const std::size_t count = list.entries.size();  // later additions wait for the next pass
  for (std::size_t i = 0; i < count; ++i) {
    // Indexed afresh each time, because an entry that adds another may make the vector reallocate,
    // which would invalidate iterators.
    I* entry = list.entries[i];
    if (!entry) continue;
    try {
      call(*entry);
    } catch (const std::exception& e) {
      Log::Error("di", e.what());
    }
  }
  // With a pass nested in another, the inner one brings passes from 2 to 1 and leaves the nulls;
  // erasing them there would shift entries under the outer loop's index and fixed count.
  if (--list.passes == 0) std::erase(list.entries, nullptr);
}

template <typename I>
std::size_t TickLists::Count(const List<I>& list) {
  return static_cast<std::size_t>(std::count_if(list.entries.begin(), list.entries.end(), [](I* e) { return e; }));
}

void TickLists::Tick() { Run(ticks_, [](ITickable& t) { t.Tick(); }); }
void TickLists::FixedTick() { Run(fixedTicks_, [](IFixedTickable& t) { t.FixedTick(); }); }
void TickLists::LateTick() { Run(lateTicks_, [](ILateTickable& t) { t.LateTick(); }); }

std::size_t TickLists::TickCount() const { return Count(ticks_); }
std::size_t TickLists::FixedTickCount() const { return Count(fixedTicks_); }
std::size_t TickLists::LateTickCount() const { return Count(lateTicks_); }

void TickLists::Clear() {
  // Clearing during a pass only marks the entries, so the running pass stays valid.
  auto clear = [](auto& list) {
    if (list.passes > 0) std::fill(list.entries.begin(), list.entries.end(), nullptr);
    else list.entries.clear();
  };
  clear(ticks_);
  clear(fixedTicks_);
  clear(lateTicks_);
}

// The header's Add and Remove templates call these from other source files, so each interface
// needs its instantiation here.
template void TickLists::AddTo(List<ITickable>&, ITickable&);
template void TickLists::AddTo(List<IFixedTickable>&, IFixedTickable&);
template void TickLists::AddTo(List<ILateTickable>&, ILateTickable&);
template void TickLists::RemoveFrom(List<ITickable>&, ITickable&);
template void TickLists::RemoveFrom(List<IFixedTickable>&, IFixedTickable&);
template void TickLists::RemoveFrom(List<ILateTickable>&, ILateTickable&);

}  // namespace Engine::Di
