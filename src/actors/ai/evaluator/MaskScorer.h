#pragma once

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "actors/ai/evaluator/CellMask.h"
#include "actors/ai/evaluator/EvaluteNode.h"
#include "board/field/BaseGameFieldData.h"

namespace Kovra::GeneticAlgorism::Evalute {

/// Scores placements on bit masks of a board's tiles. Cell (x, y) is bit x + y × (width + 1): the
/// spare bit that ends each row keeps a sideways shift from reaching the next row.
template <class Mask>
class MaskScorer {
public:
    /// One way in which a piece can lie. Its origin is the top-left cell of the box around its
    /// cells and its base cell.
    struct Shape {
        /// The cells, with the origin at bit 0, and the same as bit numbers.
        Mask Cells;
        std::vector<int> Offsets;
        /// The origins at which the box lies on the board.
        Mask Origins;
        Point2D BaseInBox;
    };

    MaskScorer(const BaseGameFieldData& board, const EvaluteNode& node)
        : _width(board.Width()), _height(board.Height()), _stride(_width + 1) {
        Mask player, enemy;
        for (const ITile* cell : board.Tiles()) {
            const Mask bit = Mask::Bit(BitOf(cell->Index()));
            if (cell->HasPlayer()) player = player | bit;
            if (cell->HasEnemy()) enemy = enemy | bit;
        }
        _board = Rectangle(_width, _height);
        _position = {SideOf(player), SideOf(enemy)};
        _root = LevelOf(node);
    }

    /// The score of putting the node's piece, lying as `piece` does, with its base on `base`.
    /// Nothing when it can't go there.
    std::optional<double> ScoreAt(const PieceData& piece, Point2D base) const {
        const Shape shape = ShapeOf(piece);
        const Point2D origin = base - shape.BaseInBox;
        if (origin.X < 0 || origin.X >= _width || origin.Y < 0 || origin.Y >= _height) return {};
        if (!(LegalOrigins(shape, _position) & Mask::Bit(BitOf(origin)))) return {};
        return Score(_root, _position, shape.Cells << BitOf(origin));
    }

    /// Calls `visit(piece, turns)` for each way in which the piece can lie.
    static void ForEachOrientation(PieceData piece, const auto& visit) {
        const int count = std::max(1, static_cast<int>(piece.Rotate()));
        for (int turns = 0; turns < count; ++turns, piece.RotatePieces(true)) visit(piece, turns);
    }

private:
    static constexpr double NoPlacement = std::numeric_limits<double>::lowest();

    /// A side's tiles, those of them that are in a square, and how many groups these form.
    struct Side {
        Mask Tiles;
        Mask InSquares;
        int Groups = 0;
    };

    struct Position {
        Side Player;
        Side Enemy;
    };

    /// A node of the search, made ready for this board.
    struct Level {
        bool IsPlayer = false;
        float Combo = 0, ChangeEnemyTile = 0, BrokenEnemyCombo = 0, ConnectEmptyTile = 0;
        std::vector<Shape> Shapes;
        std::vector<Level> Replies;
    };

    double Score(const Level& level, const Position& before, const Mask& piece) const {
        const Side& own = level.IsPlayer ? before.Player : before.Enemy;
        const Side& other = level.IsPlayer ? before.Enemy : before.Player;

        const Mask turned = WithSides(piece) & other.Tiles;
        const Side ownAfterPut = SideOf(own.Tiles | piece, own);
        const Side otherAfter = turned ? SideOf(other.Tiles - turned, other) : other;
        const Mask unowned = WithRing(piece) - ownAfterPut.Tiles - other.Tiles;

        // Single-precision products, summed in this order in double precision.
        double score = 0;
        score += static_cast<float>(ownAfterPut.Groups - own.Groups) * level.Combo;
        score += static_cast<float>(turned.Count()) * level.ChangeEnemyTile;
        score += static_cast<float>(other.Groups - otherAfter.Groups) * level.BrokenEnemyCombo;
        score += static_cast<float>(unowned.Count()) * level.ConnectEmptyTile;
        if (level.Replies.empty()) return score;

        const Side ownAfter = SideOf(ownAfterPut.Tiles | turned, ownAfterPut);
        const Position after =
            level.IsPlayer ? Position{ownAfter, otherAfter} : Position{otherAfter, ownAfter};
        double bestReply = NoPlacement;
        for (const Level& reply : level.Replies) {
            bestReply = std::max(bestReply, BestScore(reply, after));
        }
        return score - bestReply;
    }

    double BestScore(const Level& level, const Position& position) const {
        double best = NoPlacement;
        for (const Shape& shape : level.Shapes) {
            for (Mask origins = LegalOrigins(shape, position); origins;) {
                const int origin = origins.LowestBit();
                origins = origins - Mask::Bit(origin);
                best = std::max(best, Score(level, position, shape.Cells << origin));
            }
        }
        return best;
    }

    /// The placement rule for every origin at once: no cell on a tile, and some cell next to one.
    Mask LegalOrigins(const Shape& shape, const Position& position) const {
        const Mask owned = position.Player.Tiles | position.Enemy.Tiles;
        const Mask nearOwned = WithRing(owned);
        Mask blocked, touching;
        for (const int offset : shape.Offsets) {
            blocked = blocked | owned >> offset;
            touching = touching | nearOwned >> offset;
        }
        return (shape.Origins & touching) - blocked;
    }

    /// Most moves leave the squares as they were; `earlier` then saves counting their groups.
    Side SideOf(const Mask& tiles, const Side& earlier = {}) const {
        const Mask pairs = tiles & tiles >> 1;
        const Mask corners = pairs & pairs >> _stride;
        const Mask tops = corners | corners << 1;
        const Mask inSquares = tops | tops << _stride;
        return {tiles, inSquares,
                inSquares == earlier.InSquares ? earlier.Groups : CountGroups(inSquares)};
    }

    int CountGroups(Mask cells) const {
        int count = 0;
        for (; cells; ++count) {
            Mask group;
            for (Mask grown = Mask::Bit(cells.LowestBit()); grown != group;) {
                group = grown;
                grown = WithSides(group) & cells;
            }
            cells = cells - group;
        }
        return count;
    }

    /// The cells and their four neighbours, some of which may be off the board.
    Mask WithSides(const Mask& cells) const {
        return cells | cells << 1 | cells >> 1 | cells << _stride | cells >> _stride;
    }

    /// The cells and their eight neighbours on the board.
    Mask WithRing(const Mask& cells) const {
        const Mask rows = cells | cells << 1 | cells >> 1;
        return (rows | rows << _stride | rows >> _stride) & _board;
    }

    Level LevelOf(const EvaluteNode& node) const {
        const MultiPlayEvaluteWeight& weight = node.StageData.Weight;
        Level level{node.StageData.PalyerFlag == TileStateFlag::Player, weight.Combo(),
                    weight.ChangeEnemyTile(), weight.BrokenEnemyCombo(), weight.ConnectEmptyTile()};
        ForEachOrientation(node.StageData.PieceData, [&](const PieceData& piece, int) {
            // A reply may go anywhere, so the same cells about another base add nothing.
            Shape shape = ShapeOf(piece);
            const bool isKnown = std::ranges::any_of(level.Shapes, [&](const Shape& known) {
                return known.Cells == shape.Cells && known.Origins == shape.Origins;
            });
            if (!isKnown) level.Shapes.push_back(std::move(shape));
        });
        for (const auto& child : node.ChildList) level.Replies.push_back(LevelOf(*child));
        return level;
    }

    Shape ShapeOf(const PieceData& piece) const {
        Point2D min, max;
        for (const Point2D cell : piece.PiecesRef()) {
            min = {std::min(min.X, cell.X), std::min(min.Y, cell.Y)};
            max = {std::max(max.X, cell.X), std::max(max.Y, cell.Y)};
        }
        Shape shape{.Origins = Rectangle(_width - (max.X - min.X), _height - (max.Y - min.Y)),
                    .BaseInBox = Point2D::zero - min};
        if (!shape.Origins) return shape;
        for (const Point2D cell : piece.PiecesRef()) {
            shape.Cells = shape.Cells | Mask::Bit(shape.Offsets.emplace_back(BitOf(cell - min)));
        }
        return shape;
    }

    /// The cells of that many columns and rows, from the top left.
    Mask Rectangle(int columns, int rows) const {
        Mask row, cells;
        for (int x = 0; x < columns; ++x) row = row | Mask::Bit(x);
        for (int y = 0; y < rows; ++y) cells = cells | row << y * _stride;
        return cells;
    }

    int BitOf(Point2D point) const { return point.X + point.Y * _stride; }

    int _width;
    int _height;
    int _stride;
    Mask _board;
    Position _position;
    Level _root;
};

}  // namespace Kovra::GeneticAlgorism::Evalute
