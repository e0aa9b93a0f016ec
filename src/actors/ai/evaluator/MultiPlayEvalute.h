#pragma once

#include "actors/ai/evaluator/EvaluateResult.h"
#include "actors/ai/evaluator/EvaluteNode.h"

namespace Kovra {
class BaseGameFieldData;
class GameFieldDataController;
class IRandom;
}  // namespace Kovra

namespace Kovra::GeneticAlgorism::Evalute {

/// Rates the placements of a node's piece: the groups it gains, the tiles it turns, the groups it
/// breaks and the free cells around it, each by its weight, less the best reply of any child.
/// Boards and nodes are only read, so any number of threads may search the same ones. Ties are
/// picked with `random`, by default the calling thread's generator of the process.
class MultiPlayEvalute {
public:
    /// The best orientation with the base on the cell of that row-major index.
    static EvaluateResult EvaluteOne(const EvaluteNode& evaluteNode, int index,
                                     const BaseGameFieldData& gameFieldData,
                                     IRandom* random = nullptr);
    /// The best placement anywhere.
    static EvaluateResult Evalute(const EvaluteNode& evaluteNode,
                                  const BaseGameFieldData& gameFieldData,
                                  IRandom* random = nullptr);
    /// The best orientation with the base on that point.
    static EvaluateResult _EvaluteWithRotatePieces(const EvaluteNode& evaluteNode,
                                                   Point2D baseIndex,
                                                   const BaseGameFieldData& gameFieldData,
                                                   IRandom* random = nullptr);
    /// The one placement of the piece as it lies.
    static EvaluateResult _Evalute(const EvaluteNode& evaluteNode, const PieceData& pieceData,
                                   Point2D baseIndex, const BaseGameFieldData& gameFieldData);

    static bool CanPutPiece(const GameFieldDataController& controller, const PieceData& pieceData,
                            Point2D baseIndex);
};

}  // namespace Kovra::GeneticAlgorism::Evalute
