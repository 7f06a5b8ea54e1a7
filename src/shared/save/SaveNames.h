#pragma once
#include <string_view>

#include "engine/data/FieldAccess.h"
#include "engine/data/OrderedMap.h"
#include "engine/data/SerializedType.h"

namespace Engine::TypedJson {
class ReadContext;
}

namespace QuorlinCommon::SaveSystem {

// Records are typed JSON objects: the save layer knows the engine's typed-JSON names as its own.
using Engine::OrderedMap;
using Engine::TypedJson::Field;
using Engine::TypedJson::FieldAccess;
using Engine::TypedJson::ReadContext;
using Engine::TypedJson::SerializedType;

/// Module written in the type tags of the shared module's records and objects.
inline constexpr std::string_view SHARED_MODULE = "QuorlinCommon";
/// Module written in the type tags of the game's own records (level progress, analytics).
inline constexpr std::string_view GAME_MODULE = "Stickstride";

}  // namespace QuorlinCommon::SaveSystem
