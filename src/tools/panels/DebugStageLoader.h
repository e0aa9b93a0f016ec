#pragma once

#include <string>

#include "engine/core/Component.h"
#include "foundation/tables/StageTables.h"

namespace Kovra::Debug::DebugStageLoad {

class StagePropertyUI;

/// A debug screen's walk through the shipped stages: it tells the chosen stage's number and
/// description, plays it, or opens it in its editor. The stages stand on three shelves, the map's
/// ground and sky stages and the tour's, so that within a shelf an area and a number name one
/// stage.
class DebugStageLoader : public Component {
public:
    enum class Shelf { Ground, Sky, Tour };

    void Describe(Fields& fields) override;

    void ShowShelf(Shelf shelf);
    void ShowNextStage();
    void ShowPrevStage();
    /// Hands the stage to its play scene, as the map does.
    void PlayStage();
    /// Hands the stage to its editor, which opens it as one handed over by the previous scene.
    void EditStage();
    void ReturnToTitle();

protected:
    void Start() override;

private:
    const StageDataItem* CurrentStage() const;
    bool IsVersus() const;
    /// Neither a transition nor the editor's load has begun.
    bool CanLeave() const;
    void Show();
    template <class Stage>
    void HandOver() const;

    Ref<StagePropertyUI> _propertyUI;
    Ref<Text> _shelfText;
    Shelf _shelf = Shelf::Ground;
    StageDatas _stages;
    int _index = 0;
    bool _isLeaving = false;  ///< The editor has been asked for, and opens at the next frame.
};

}  // namespace Kovra::Debug::DebugStageLoad
