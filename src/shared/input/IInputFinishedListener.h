#pragma once

namespace QuorlinCommon::Input {

/// Told when a finger left the screen (any finger, not only the main one).
class IInputFinishedListener {
 public:
  virtual ~IInputFinishedListener() = default;
  /// Called from the input's tick, before that frame's drag or hold; frame thread.
  virtual void OnInputFinished() = 0;
};

}  // namespace QuorlinCommon::Input
