#pragma once

#include "modes/replay/LogPlayback.h"
#include "modes/versus/MultiPlayProcessor.h"

namespace Kovra {

/// Plays a logged game again by the rules of its mode, and records nothing. With the recorded
/// game's frame times and control options it ends as that one did.
template <class Rules, class ReplayGameData>
class ReplayProcessor : public Rules {
public:
    ReplayProcessor(IProcessData* processData, SceneObjectContainerManager& sceneObjects)
        : Rules(processData, sceneObjects),
          _playback(*this, dynamic_cast<ReplayGameData&>(this->GameData()).UserPlayLogData) {
        this->SavePlayLog = false;
    }

    bool PreProcessUpdate() override {
        _playback.ApplyPause();
        return Rules::PreProcessUpdate();
    }

    void ProcessUpdate() override {
        Rules::ProcessUpdate();
        _playback.NextFrame();
    }

protected:
    void UpdateGamePad(IActorController& actorController) override {
        _playback.Feed(actorController);
    }
    // The frame that ends a game has no record, so the rules are asked first.
    bool CheckGameFinishTask() override {
        return Rules::CheckGameFinishTask() || _playback.FinishIfRunOut();
    }

private:
    LogPlayback _playback;
};

class ReplaySinglePlayGameData;
class ReplayMultiPlayGameData;

/// Replays a log of single play.
class ReplaySinglePlayProcessor
    : public ReplayProcessor<SinglePlayProcessor, ReplaySinglePlayGameData> {
public:
    ReplaySinglePlayProcessor(IProcessData* processData, SceneObjectContainerManager& sceneObjects);
};

/// Replays a log of versus play, in which the computer's side is played from its records too.
class ReplayMultiPlayProcessor
    : public ReplayProcessor<MultiPlayProcessor, ReplayMultiPlayGameData> {
public:
    ReplayMultiPlayProcessor(IProcessData* processData, SceneObjectContainerManager& sceneObjects);

protected:
    void CreatePlayers(const SceneObjects& objects) override;
};

}  // namespace Kovra
