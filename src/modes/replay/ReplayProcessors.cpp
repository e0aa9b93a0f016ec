/*
 * Builds the two replay modes on ReplayProcessor; single play keeps the set-up of its rules, while
 * versus play makes both sides human ones, to be fed from records.
 */
#include "modes/replay/ReplayProcessors.h"

#include "actors/players/AIPlayer.h"
#include "actors/players/PlayerController.h"
#include "board/game/MultiPlayGameData.h"
#include "board/game/SinglePlayGameData.h"
#include "board/input/TouchGamePad.h"
#include "board/records/UserPlayLogData.h"

namespace Kovra {

ReplaySinglePlayProcessor::ReplaySinglePlayProcessor(IProcessData* processData,
                                                     SceneObjects& sceneObjects)
    : ReplayProcessor(processData, sceneObjects) {}

ReplayMultiPlayProcessor::ReplayMultiPlayProcessor(IProcessData* processData,
                                                   SceneObjects& sceneObjects)
    : ReplayProcessor(processData, sceneObjects) {}

void ReplayMultiPlayProcessor::CreatePlayers(const SceneObjects&) {
    AddHumanSide(PlayerType::I, std::make_unique<TouchGamePad>(1));
    // The rival's records are the computer's, and its pieces have to land as soon as they did.
    AddHumanSide(PlayerType::Other, std::make_unique<TouchGamePad>(1)).Status().MaxLandingTime =
        AIPlayer::MaxLandingTime;
    ApplyCharactors();
}

}  // namespace Kovra
