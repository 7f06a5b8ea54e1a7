#pragma once
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

/// A list per key (an object in the world, a broadphase proxy) whose storage outlives the key:
/// a key that goes hands its map entry and list, emptied, to the next key that comes. A body
/// switched between kinematic and simulated leaves the world and comes back; its lists then
/// cost no allocation. At most kSpare entries wait between a going and a coming.
template <typename Key, typename Item>
class ListsByKey {
 public:
  using List = std::vector<Item>;

  ListsByKey() { spare_.reserve(kSpare); }

  /// `key` comes: its list is made now, with room for a few items (a broadphase proxy may have
  /// met its first partners while it was being made).
  void Add(Key key) {
    if (auto it = lists_.find(key); it != lists_.end()) {
      it->second.reserve(kRoom);
      return;
    }
    if (spare_.empty()) {
      lists_[key].reserve(kRoom);
      return;
    }
    auto node = std::move(spare_.back());
    spare_.pop_back();
    node.key() = key;
    node.mapped().clear();
    lists_.insert(std::move(node));
  }
  /// `key` goes: its entry waits for the next key that comes.
  void Remove(Key key) {
    auto node = lists_.extract(key);
    if (node && spare_.size() < kSpare) spare_.push_back(std::move(node));
  }
  /// The list of `key`, made (empty) if it has none yet.
  List& operator[](Key key) { return lists_[key]; }
  /// The list of `key`, or null when it has none.
  List* Find(Key key) {
    auto it = lists_.find(key);
    return it == lists_.end() ? nullptr : &it->second;
  }
  const List* Find(Key key) const {
    auto it = lists_.find(key);
    return it == lists_.end() ? nullptr : &it->second;
  }

 private:
  static constexpr std::size_t kRoom = 16;   // a coin on the floor beside its neighbours and the stick, twice over
  static constexpr std::size_t kSpare = 16;  // bodies leaving the world and coming back in one step

  std::unordered_map<Key, List> lists_;
  std::vector<typename std::unordered_map<Key, List>::node_type> spare_;
};

}  // namespace Engine
