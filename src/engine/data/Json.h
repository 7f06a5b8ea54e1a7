#pragma once
#include <nlohmann/json.hpp>

namespace Engine {

/// The engine's JSON document. Members keep the order of the text they were read from (or the
/// order they were added in), so whatever is read and written back comes out as it went in.
using Json = nlohmann::ordered_json;

}  // namespace Engine
