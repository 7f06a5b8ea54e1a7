#pragma once
#include <stdexcept>
#include <string>

namespace Engine {

/// The one error type raised by the engine and the game. It carries the text only; the frame
/// loop catches it at each call boundary, logs it and carries on with the next call.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& text) : std::runtime_error(text) {}
};

}  // namespace Engine
