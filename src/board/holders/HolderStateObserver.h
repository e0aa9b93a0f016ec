#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Kovra {

class HolderController;

enum class HolderStateNortifyType {
    USE_CONTENTS,  ///< The slot's piece was used, and the slot has refilled.
};

/// A component that wants to know what happens to a slot.
class IHolderStateNortifyReceiver {
public:
    virtual ~IHolderStateNortifyReceiver() = default;
    virtual void RecieveEvent(HolderStateNortifyType type, HolderController& controller) = 0;
};

/// Passes a slot's notices to the receivers on its own object and below.
class HolderStateObserver : public Component {
public:
    void NortifyUpdate(HolderStateNortifyType type, HolderController& controller);

private:
    std::vector<Ref<IHolderStateNortifyReceiver>> _receiverList;
};

}  // namespace Kovra
