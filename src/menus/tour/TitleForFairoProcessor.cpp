/*
 * Lets the common title start finish before dropping the packet, and polls input ahead of the
 * script.
 */
#include "menus/tour/TitleForFairoProcessor.h"

#include "board/input/InputManager.h"

namespace Kovra {

Routine TitleForFairoProcessor::ProcessStart() {
    co_await TitleProcessor::ProcessStart();
    DropPendingPacket();
}

void TitleForFairoProcessor::ProcessUpdate() {
    InputManager::Instance()->InputUpdate();
    UpdateLua();
}

}  // namespace Kovra
