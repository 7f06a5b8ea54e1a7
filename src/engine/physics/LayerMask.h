#pragma once
#include <cstdint>

namespace Engine {

/// A set of the 32 physics layers, one bit per layer: layer 8 (the ground in the game's data)
/// is the bit 256. A game object's layer is GameObject::layer().
struct LayerMask {
  /// Every layer.
  static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;
  /// The layer that queries skip unless asked for it by mask.
  static constexpr int IgnoreRaycastLayer = 2;
  /// The layers visible to queries by default: all but IgnoreRaycastLayer.
  static constexpr std::uint32_t DefaultRaycastLayers = ~(1u << IgnoreRaycastLayer);

  std::uint32_t value = DefaultRaycastLayers;  // a mask made without bits is the default one

  constexpr LayerMask() = default;
  constexpr LayerMask(std::uint32_t bits) : value(bits) {}
  /// The mask holding one layer, 0..31.
  static constexpr LayerMask Layer(int layer) { return LayerMask(1u << static_cast<unsigned>(layer)); }
  constexpr bool Contains(int layer) const { return ((value >> static_cast<unsigned>(layer)) & 1u) != 0; }
};

/// Whether a query reports trigger colliders. UseGlobal follows PhysicsWorld::queriesHitTriggers()
/// (true unless changed).
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace Engine
