/*
 * Gathers the component types of all the game's folders into one registry by calling one function
 * per folder.
 */
#include "app/Components.h"

namespace Kovra {

// Each is defined in its folder's Components.cpp.
void RegisterFoundationComponents(ComponentTypes& types);
// These declarations have no shared header, so a parameter list that differs from the definition's
// shows up only when the program is linked.
void RegisterBoardComponents(ComponentTypes& types);
void RegisterActorsComponents(ComponentTypes& types);
void RegisterModesComponents(ComponentTypes& types);
void RegisterPresentationComponents(ComponentTypes& types);
void RegisterMenusComponents(ComponentTypes& types);
void RegisterToolsComponents(ComponentTypes& types);

void RegisterGameComponents(ComponentTypes& types) {
    RegisterFoundationComponents(types);
    RegisterBoardComponents(types);
    RegisterActorsComponents(types);
    RegisterModesComponents(types);
    RegisterPresentationComponents(types);
    RegisterMenusComponents(types);
    RegisterToolsComponents(types);
}

}  // namespace Kovra
