/*
 * Builds versus stages from rows of text and gives short ways to the rival and the duel manager.
 * Rival and Duel look up the running game at each call, so a game must have started.
 */
#pragma once

#include "foundation/stages/MultiPlayStageData.h"
#include "modes/duel/DuelManager.h"
#include "modes/versus/MultiPlayProcessor.h"
#include "play/PlayTest.h"

namespace Kovra {

/// A game of two sides.
class TwoSidesTest : public PlayTest {
protected:
    /// The rows are read as `Picture` writes them.
    static MultiPlayStageData MakeBoard(const Rows& rows, float playTime = 90) {
        // The first row sets the width, so the rows must be equally long.
        MultiPlayStageData stage{.Width = static_cast<int>(rows.front().size()),
                                 .Height = static_cast<int>(rows.size()),
                                 .TilePlayerTypes = {},
                                 .PlayTime = playTime};
        // A cell's place in ".XR" is its value: "X.R" gives 1, 0, 2.
        for (const std::string& row : rows) {
            for (const char cell : row)
                stage.TilePlayerTypes.push_back(
                    static_cast<int>(std::string_view(".XR").find(cell)));
        }
        return stage;
    }

    static ActorPlayer& Rival() { return *CurrentGame::User(PlayerType::Other); }
    static DuelManager& Duel() { return MultiPlayProcessor::Current()->DuelManagerInstance(); }
};

}  // namespace Kovra
