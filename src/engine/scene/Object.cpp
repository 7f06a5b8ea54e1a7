/*
 * Numbers objects from 1 and clears their life token on destruction, which empties their handles.
 */
#include "engine/scene/Object.h"

#include <atomic>

namespace Engine {

Object::Object() : token_(std::make_shared<LifeToken>()) {
  static std::atomic<std::uint64_t> next{0};
  id_ = ++next;
}

Object::~Object() { token_->alive = false; }

}  // namespace Engine
