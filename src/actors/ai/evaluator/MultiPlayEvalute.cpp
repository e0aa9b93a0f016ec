/*
 * Searches for the best placement of a piece by scoring candidates on bit masks. A search has
 * `WithScorer` build one scorer from the board and the node, tries the piece on one base cell or
 * on each cell of the board, and picks among the equally best results at random. A placement that
 * can't be made becomes an invalid result, which drops out on the way.
 */
#include "actors/ai/evaluator/MultiPlayEvalute.h"

#include "actors/ai/evaluator/MaskScorer.h"
#include "board/field/GameFieldDataController.h"
#include "foundation/random/RandomProvider.h"

namespace Kovra::GeneticAlgorism::Evalute {
namespace {

/// Keeps the valid results with the best score so far.
class BestResults {
public:
    void Offer(EvaluateResult result) {
        // The kept results share one score, so the first stands for them all. Scores of 3, 5, 5
        // and 4 leave the two fives.
        if (result.IsInvalid() || (!_kept.empty() && result.Score < _kept[0].Score)) return;
        if (!_kept.empty() && result.Score > _kept[0].Score) _kept.clear();
        _kept.push_back(std::move(result));
    }

    EvaluateResult Pick(IRandom* random) const {
        if (_kept.empty()) return EvaluateResult::Invalid;
        // A number is drawn even for a single result, so a given generator advances once for each
        // cell that has a valid placement, and once more for the whole board.
        if (!random) random = &RandomProvider::Instance()->GetThreadRandom();
        return _kept[random->Range(0, static_cast<int>(_kept.size()))];
    }

private:
    std::vector<EvaluateResult> _kept;
};

/// Hands `search` a scorer with the fastest masks that hold the board.
EvaluateResult WithScorer(const EvaluteNode& node, const BaseGameFieldData& board,
                          const auto& search) {
    // The spare bit of each row counts too: a board of 10 × 20 takes 11 × 20 = 220 bits.
    if ((board.Width() + 1) * board.Height() < SmallMask::Capacity) {
        return search(MaskScorer<SmallMask>(board, node));
    }
    return search(MaskScorer<LargeMask>(board, node));
}

EvaluateResult Candidate(const auto& scorer, const PieceData& piece, Point2D base, int turns) {
    const std::optional<double> score = scorer.ScoreAt(piece, base);
    if (!score) return EvaluateResult::Invalid;
    // `ForEachOrientation` goes on turning its one piece after the visit, so the result needs a
    // clone that stays as it lies now.
    return {.Score = *score, .Index = base, .RotateCount = turns, .PieceData = piece.Clone()};
}

EvaluateResult BestOrientation(const auto& scorer, const EvaluteNode& node, Point2D base,
                               IRandom* random) {
    BestResults best;
    scorer.ForEachOrientation(node.StageData.PieceData, [&](const PieceData& piece, int turns) {
        best.Offer(Candidate(scorer, piece, base, turns));
    });
    return best.Pick(random);
}

}  // namespace

EvaluateResult MultiPlayEvalute::EvaluteOne(const EvaluteNode& evaluteNode, int index,
                                            const BaseGameFieldData& gameFieldData,
                                            IRandom* random) {
    // A board without tiles refuses every index here, before the division by its width.
    if (index < 0 || index >= std::ssize(gameFieldData.Tiles())) return EvaluateResult::Invalid;
    const int width = gameFieldData.Width();
    return _EvaluteWithRotatePieces(evaluteNode, {index % width, index / width}, gameFieldData,
                                    random);
}

EvaluateResult MultiPlayEvalute::Evalute(const EvaluteNode& evaluteNode,
                                         const BaseGameFieldData& gameFieldData, IRandom* random) {
    return WithScorer(evaluteNode, gameFieldData, [&](const auto& scorer) {
        BestResults best;
        for (const ITile* cell : gameFieldData.Tiles()) {
            // Ties are settled within the cell first and between cells afterwards. If one cell has
            // two equally good orientations and another has one, the draw between cells is still
            // between two results, not three.
            best.Offer(BestOrientation(scorer, evaluteNode, cell->Index(), random));
        }
        return best.Pick(random);
    });
}

EvaluateResult MultiPlayEvalute::_EvaluteWithRotatePieces(const EvaluteNode& evaluteNode,
                                                          Point2D baseIndex,
                                                          const BaseGameFieldData& gameFieldData,
                                                          IRandom* random) {
    // The point needs no range check, because `ScoreAt` refuses a piece whose box doesn't lie on
    // the board.
    return WithScorer(evaluteNode, gameFieldData, [&](const auto& scorer) {
        return BestOrientation(scorer, evaluteNode, baseIndex, random);
    });
}

EvaluateResult MultiPlayEvalute::_Evalute(const EvaluteNode& evaluteNode,
                                          const PieceData& pieceData, Point2D baseIndex,
                                          const BaseGameFieldData& gameFieldData) {
    // The node gives the side, the weights and the replies, while the piece is the caller's. The
    // zero says that it was not turned any further.
    return WithScorer(evaluteNode, gameFieldData, [&](const auto& scorer) {
        return Candidate(scorer, pieceData, baseIndex, 0);
    });
}

bool MultiPlayEvalute::CanPutPiece(const GameFieldDataController& controller,
                                   const PieceData& pieceData, Point2D baseIndex) {
    return controller.CanPutPiece(pieceData, baseIndex);
}

}  // namespace Kovra::GeneticAlgorism::Evalute
