#pragma once
#include "shared/input/IDragListener.h"
#include "shared/input/IHoldListener.h"
#include "shared/input/IInputFinishedListener.h"
#include "shared/input/IInputListener.h"

namespace QuorlinCommon::Input {

/// The touch notifications: drags, holds and touch ends, raised from the input's per-frame
/// tick in subscription order. Subscribing twice notifies twice; each Unsubscribe removes the
/// most recent matching subscription, and one that is not there is ignored. Frame thread only.
class IPlayerInput {
 public:
  virtual ~IPlayerInput() = default;
  /// All three notifications: hold, then drag, then touch end.
  virtual void Subscribe(IInputListener& listener) = 0;
  virtual void Unsubscribe(IInputListener& listener) = 0;
  virtual void Subscribe(IHoldListener& listener) = 0;
  virtual void Unsubscribe(IHoldListener& listener) = 0;
  virtual void Subscribe(IDragListener& listener) = 0;
  virtual void Unsubscribe(IDragListener& listener) = 0;
  virtual void Subscribe(IInputFinishedListener& listener) = 0;
  virtual void Unsubscribe(IInputFinishedListener& listener) = 0;
};

}  // namespace QuorlinCommon::Input
