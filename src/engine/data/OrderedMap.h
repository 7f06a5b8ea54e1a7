#pragma once
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

/// A map that remembers insertion order, the way typed JSON writes maps and reads them back: the
/// entries come out in the order they were first added. Keys are text or integers. Lookups go
/// through a hash index; Erase is linear (such maps rarely lose entries).
///
/// Iteration yields std::pair<K, V>&; change values freely but never a key in place.
template <typename K, typename V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;
  using iterator = typename std::vector<Entry>::iterator;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  /// The value under `key`, or nullptr.
  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
  bool Contains(const K& key) const { return index_.count(key) != 0; }

  /// The value under `key`, added at the end with V{} when missing.
  V& operator[](const K& key) {
    if (V* found = Find(key)) return *found;
    return Append(key, V{});
  }
  /// Stores `value` under `key`: replaced in place when present, added at the end otherwise.
  void Set(const K& key, V value) {
    if (V* found = Find(key)) {
      *found = std::move(value);
    } else {
      Append(key, std::move(value));
    }
  }
  /// Removes `key`; true when it was there.
  bool Erase(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    std::size_t position = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    for (std::size_t i = position; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
  }
  void Clear() {
    entries_.clear();
    index_.clear();
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  /// Same entries in the same order.
  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

 private:
  V& Append(const K& key, V value) {
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    return entries_.back().second;
  }

  std::vector<Entry> entries_;
  std::unordered_map<K, std::size_t> index_;
};

}  // namespace Engine
