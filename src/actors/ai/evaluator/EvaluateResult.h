#pragma once

#include <limits>
#include <optional>

#include "board/pieces/PieceData.h"

namespace Kovra::GeneticAlgorism::Evalute {

/// A placement and its score.
struct EvaluateResult {
    /// The answer when there is no placement.
    static const EvaluateResult Invalid;

    bool IsInvalid() const { return Index.IsInValid(); }

    /// The slot whose piece was searched with.
    int ID = -1;
    double Score = std::numeric_limits<double>::lowest();
    /// Where the piece's base cell goes.
    Point2D Index = Point2D::invalid;
    /// Left turns from how the piece lay when the search began, and how it lies after them.
    int RotateCount = 0;
    std::optional<Kovra::PieceData> PieceData;
};

inline const EvaluateResult EvaluateResult::Invalid;

}  // namespace Kovra::GeneticAlgorism::Evalute
