#pragma once
#include <cstdint>

namespace Game::Level {

/// The physics layer the track's floors are on (layer 8), as a mask for ground queries: the
/// vault's landing check and the level's check that its spawn point stands on the ground.
inline constexpr std::uint32_t kGroundLayerMask = std::uint32_t{1} << 8;

}  // namespace Game::Level
