/*
 * Finds the metaball tuning that fits the board in play. Current goes from the scene's instance to
 * the board, takes its longer side and looks for a row with that number. A gap anywhere on the way
 * gives null, on which the metaball effects keep the values they have.
 */
#include "presentation/metaball/MetaBallParamterManager.h"

#include "board/game/BaseGameData.h"
#include "board/game/CurrentGame.h"
#include "engine/core/Fields.h"

namespace Kovra {

void MetaBallParamterManager::Paramter::Describe(Fields& fields) {
    fields("_drawColorscale", DrawColorscale);
    fields("_sensitive", Sensitive);
    fields("_length", Length);
    fields("_intensity", Intensity);
    fields("_blurDownsample", BlurDownsample);
    fields("_blurSize", BlurSize);
    fields("_blurIterations", BlurIterations);
}

void MetaBallParamterManager::ResolutionParamter::Describe(Fields& fields) {
    fields("_resolution", Resolution);
    fields("_paramter", Paramter);
}

void MetaBallParamterManager::Describe(Fields& fields) {
    fields("_resolutionParamterList", _resolutionParamterList);
}

auto MetaBallParamterManager::Current() -> const Paramter* {
    return Instance() ? Instance()->GetCurrentResolutionParamter() : nullptr;
}

auto MetaBallParamterManager::GetCurrentResolutionParamter() const -> const Paramter* {
    const BaseGameData* game = CurrentGame::Data();
    if (!game || !game->FieldDataController.FieldData) return nullptr;
    const GameFieldDataController& board = game->FieldDataController;
    // A board of 5 by 7 looks for the row of 7.
    return GetParamter(std::max(board.Width(), board.Height()));
}

auto MetaBallParamterManager::GetParamter(int resolution) const -> const Paramter* {
    // Only an exact match counts: with rows for 5 and 7, a 6 finds nothing. Of two equal rows the
    // first wins.
    const auto row =
        std::ranges::find(_resolutionParamterList, resolution, &ResolutionParamter::Resolution);
    return row == _resolutionParamterList.end() ? nullptr : &row->Paramter;
}

}  // namespace Kovra
