/*
 * Passes a slot's notices on to receivers that it looks up when first needed.
 */
#include "board/holders/HolderStateObserver.h"

namespace Kovra {

void HolderStateObserver::NortifyUpdate(HolderStateNortifyType type, HolderController& controller) {
    // Once some are found the list is kept, so receivers added later are not picked up.
    if (_receiverList.empty()) {
        _receiverList = Object().GetComponentsInChildren<IHolderStateNortifyReceiver>();
    }
    for (const auto& receiver : _receiverList) {
        if (receiver) receiver->RecieveEvent(type, controller);
    }
}

}  // namespace Kovra
