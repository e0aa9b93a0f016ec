#include "foundation/records/GameOptionData.h"

#include "engine/core/Fields.h"

namespace Kovra {

void SoundVolumeData::Describe(Fields& fields) {
    fields("BGM", BGM);
    fields("SE", SE);
    fields("VOICE", VOICE);
    fields("IsMute", IsMute);
}

void GameOptionData::Describe(Fields& fields) {
    fields("SoundVolume", SoundVolume);
    fields("TetriminoControlParam", TetriminoControlParam);
}

}  // namespace Kovra
