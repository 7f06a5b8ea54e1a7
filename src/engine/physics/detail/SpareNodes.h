#pragma once
#include <cstddef>
#include <utility>
#include <vector>

namespace Engine {

/// Keeps the nodes of entries taken out of a node-based map (std::unordered_map) for the next
/// entries put in, so that what comes and goes in the middle of a level (a collider switched
/// off and on again, the Transform it watches) costs no allocation. A kept node comes back
/// with its old value, storage and all: whoever puts it in sets the value. At most `limit`
/// nodes are kept.
template <typename Map>
class SpareNodes {
 public:
  using Key = typename Map::key_type;

  explicit SpareNodes(std::size_t limit) : limit_(limit) { spare_.reserve(limit); }

  /// Takes `key`'s entry out of `map` (nothing when it has none).
  void Erase(Map& map, const Key& key) {
    auto node = map.extract(key);
    if (node && spare_.size() < limit_) spare_.push_back(std::move(node));
  }
  void Erase(Map& map, typename Map::iterator at) {
    auto node = map.extract(at);
    if (spare_.size() < limit_) spare_.push_back(std::move(node));
  }
  /// `map`'s entry for `key`, and whether it was put in now (its value then still that of the
  /// entry its node last held, or a new one's).
  std::pair<typename Map::iterator, bool> Emplace(Map& map, const Key& key) {
    if (auto it = map.find(key); it != map.end()) return {it, false};
    if (spare_.empty()) return map.try_emplace(key);
    auto node = std::move(spare_.back());
    spare_.pop_back();
    node.key() = key;
    auto result = map.insert(std::move(node));
    return {result.position, true};
  }

 private:
  std::size_t limit_;
  std::vector<typename Map::node_type> spare_;
};

}  // namespace Engine
