#pragma once

#include <string>
#include <vector>

#include "foundation/tables/TetriminoControlParam.h"

namespace Kovra {

/// Volumes from 0 to 1.
struct SoundVolumeData {
    float BGM = 1;
    float SE = 1;
    float VOICE = 1;
    bool IsMute = false;

    void Describe(Fields& fields);
};

/// The option record. A change reaches the disk with `Main::SaveGameOptionData`.
struct GameOptionData {
    SoundVolumeData SoundVolume;
    Kovra::TetriminoControlParam TetriminoControlParam;

    /// Brings loaded values within what the option window offers, and says what it changed.
    std::vector<std::string> HoldInRange();

    void Describe(Fields& fields);
};

}  // namespace Kovra
