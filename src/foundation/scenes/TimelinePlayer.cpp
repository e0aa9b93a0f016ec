/*
 * Judges a timeline's end by its clock under `Hold`, and otherwise, loops aside, by the change
 * from playing to paused between two updates.
 */
#include "foundation/scenes/TimelinePlayer.h"

namespace Kovra {

bool TimelinePlayer::IsPlayEnd() const {
    if (_director->WrapMode == WrapMode::Hold) return _director->Time() >= _director->Duration();
    if (_director->WrapMode == WrapMode::Loop) return false;
    return _previousState == PlayState::Playing && _state == PlayState::Paused;
}

}  // namespace Kovra
