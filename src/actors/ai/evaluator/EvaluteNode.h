#pragma once

#include <memory>
#include <vector>

#include "actors/ai/evaluator/EvaluteWeight.h"
#include "board/cells/TileStateFlag.h"
#include "board/pieces/PieceData.h"

namespace Kovra::GeneticAlgorism::Evalute {

/// What one level of the search plays: whose piece it is, its shape and how its put is weighed.
struct EvaluteStageData {
    EvaluteStageData(TileStateFlag playerFlag, const Kovra::PieceData& pieceData,
                     MultiPlayEvaluteWeight weight)
        : PalyerFlag(playerFlag), PieceData(pieceData.Clone()), Weight(std::move(weight)) {}

    // Statistics for whoever tunes the weights; the search leaves them alone.
    double MinScore = 0;
    double MaxScore = 0;
    double TotalScore = 0;
    double AverageScore = 0;

    TileStateFlag PalyerFlag;
    Kovra::PieceData PieceData;
    MultiPlayEvaluteWeight Weight;
};

/// A piece to put, with the pieces that could answer it as its children.
struct EvaluteNode {
    explicit EvaluteNode(EvaluteStageData stageData) : StageData(std::move(stageData)) {}
    EvaluteNode(const EvaluteNode&) = delete;
    EvaluteNode& operator=(const EvaluteNode&) = delete;

    void AddChild(std::unique_ptr<EvaluteNode> child) {
        child->Parent = this;
        ChildList.push_back(std::move(child));
    }

    const EvaluteNode* Parent = nullptr;
    EvaluteStageData StageData;
    std::vector<std::unique_ptr<EvaluteNode>> ChildList;
};

}  // namespace Kovra::GeneticAlgorism::Evalute
