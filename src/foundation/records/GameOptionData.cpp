#include "foundation/records/GameOptionData.h"

#include "engine/core/Fields.h"
#include "foundation/records/Ranges.h"

namespace Kovra {

void SoundVolumeData::Describe(Fields& fields) {
    fields("BGM", BGM);
    fields("SE", SE);
    fields("VOICE", VOICE);
    fields("IsMute", IsMute);
}

std::vector<std::string> GameOptionData::HoldInRange() {
    RangeNotes notes;
    notes.Hold("SoundVolume.BGM", SoundVolume.BGM, 0.f, 1.f);
    notes.Hold("SoundVolume.SE", SoundVolume.SE, 0.f, 1.f);
    notes.Hold("SoundVolume.VOICE", SoundVolume.VOICE, 0.f, 1.f);

    using Kovra::TetriminoControlParam;
    TetriminoControlParam& control = this->TetriminoControlParam;
    const Vector2 offsets = TetriminoControlParam::MinMaxOffset;
    const Vector2 sizes = TetriminoControlParam::MinMaxControllerSize;
    notes.Hold("TetriminoControlParam.Offset", control.Offset, offsets.x, offsets.y);
    notes.Hold("TetriminoControlParam.ControllerSize", control.ControllerSize, sizes.x, sizes.y);
    // The window offers neither, so they are held to half and twice what they are by default:
    // without a move, or without a landing, no piece could be put.
    const TetriminoControlParam defaults;
    notes.Hold("TetriminoControlParam.Scale", control.Scale, defaults.Scale / 2,
               defaults.Scale * 2);
    notes.Hold("TetriminoControlParam.LandingTime", control.LandingTime, defaults.LandingTime / 2,
               defaults.LandingTime * 2);
    return notes.Lines();
}

void GameOptionData::Describe(Fields& fields) {
    fields("SoundVolume", SoundVolume);
    fields("TetriminoControlParam", TetriminoControlParam);
}

}  // namespace Kovra
