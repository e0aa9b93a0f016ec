/*
 * Describes the board area's size as a field; it starts at 710 by 710.
 */
#include "presentation/screen/GameFieldSizeManager.h"

#include "engine/core/Fields.h"

namespace Kovra {

void GameFieldSizeManager::Describe(Fields& fields) {
    fields("_gameFieldSize", _gameFieldSize);
}

}  // namespace Kovra
