#pragma once
#include "shared/input/IDragListener.h"
#include "shared/input/IHoldListener.h"
#include "shared/input/IInputFinishedListener.h"

namespace QuorlinCommon::Input {

/// A listener to all three notifications; adds nothing of its own.
class IInputListener : public IHoldListener, public IDragListener, public IInputFinishedListener {};

}  // namespace QuorlinCommon::Input
