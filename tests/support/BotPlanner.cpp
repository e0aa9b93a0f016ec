/*
 * Chooses the bot's next move by trying each possible one on a sketch of the board and comparing
 * what they are worth. Choose builds a Sketch from the view, ListOutcomes puts each ordinary piece
 * on its own copy, and Sketch::Put changes that copy and returns the value. A special piece is
 * only weighed by Blast, which leaves the board as it is. Careless noise and a look at the
 * following move then adjust the values before the highest wins. Bot::Move carries out the result,
 * so turns and base must mean the same there as here.
 */
#include "support/BotPlanner.h"

#include <algorithm>

namespace Kovra {

namespace {

// Tiles are turned, and blocks and enemies reached, across sides only; corners count when a piece
// needs something to touch. Corners also name the four 2 × 2 blocks around a cell.
constexpr Point2D Sides[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
constexpr Point2D Corners[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};

// What things are worth, in cells of a square.
constexpr float HoleWorth = 4;
// Counted per closed cell beside it, as for enemies: a block that touches two newly closed cells
// brings 6.
constexpr float BlockWorth = 3;
constexpr float EnemyWorth = 4;
// Given once per put, however many cells join an older square.
constexpr float GrowWorth = 7;
constexpr float TurnedTileWorth = 1.5f;
// Given per placed cell and block, so one unfinished square that holds two of the new cells brings
// 1.
constexpr float NearSquareWorth = 0.5f;
constexpr float LooseTileCost = 0.5f;
constexpr float CutOffCellCost = 0.8f;
constexpr float DistanceCost = 0.7f;
constexpr float NextMoveShare = 0.7f;
// Looking ahead lists a whole set of moves for each candidate, so this bounds the time a choice
// takes.
constexpr size_t MovesLookedInto = 12;

/// The board as the bot imagines it.
class Sketch {
public:
    explicit Sketch(const GameView& view) : _width(view.Width), _height(view.Height) {
        for (const TileStateFlag state : view.Cells) {
            // True if any of the given flags is set, which lets two flags be asked for at once.
            // The third hole level is a block: nothing can be put there, while the lower two
            // levels can be covered.
            const auto has = [&](TileStateFlag flag) {
                return (state & flag) != TileStateFlag::None;
            };
            _cells.push_back(
                {.IsMine = has(TileStateFlag::Player),
                 .IsTheirs = has(TileStateFlag::Enemy),
                 .IsInSquare = has(TileStateFlag::Player) && has(TileStateFlag::InSquare),
                 .IsHole = has(TileStateFlag::HoleLevel1 | TileStateFlag::HoleLevel2),
                 .IsBlock = has(TileStateFlag::HoleLevel3),
                 .IsShut = has(TileStateFlag::HoleLevel3 | TileStateFlag::Empty)});
        }
        for (const GameView::Enemy& enemy : view.Enemies) {
            // A negative cell is no place on the board and would index outside `_cells`.
            if (enemy.Cell < 0) continue;
            _cells[enemy.Cell].HasEnemy = true;
            // The `|=` keeps a cell shut that was so already, even if this enemy doesn't block.
            _cells[enemy.Cell].IsShut |= enemy.Blocks;
        }
        _hasTiles = view.Count(TileStateMask::Owner) > 0;
    }

    /// Calls `visit(turns, base, cells)` for every way in which the piece lies on the board.
    template <class Visit>
    void ForEachPlace(PieceData piece, Visit visit) const {
        // One buffer is reused for all places, so a visitor that wants to keep the cells must copy
        // them.
        std::vector<Point2D> cells;
        // The piece is a copy and is turned once after each pass, so `turns` is the number of
        // turns from how it lies in the slot. The lower bound of 1 still tries a piece that
        // reports no rotations.
        for (int turns = 0; turns < std::max(static_cast<int>(piece.Rotate()), 1); ++turns) {
            for (int index = 0; index < _width * _height; ++index) {
                cells.clear();
                for (const Point2D offset : piece.PiecesRef())
                    cells.push_back(PointOf(index) + offset);
                if (std::ranges::all_of(cells, [&](Point2D cell) { return Contains(cell); })) {
                    visit(turns, PointOf(index), cells);
                }
            }
            piece.RotatePieces(true);
        }
    }

    // Needs all cells free and at least one of them next to a tile, by side or corner and of
    // either owner. Only on a board without tiles may a piece lie anywhere.
    bool CanPut(const std::vector<Point2D>& cells) const {
        const auto hasTile = [](const Cell& cell) { return cell.IsMine || cell.IsTheirs; };
        bool touches = !_hasTiles;
        for (const Point2D point : cells) {
            if (!At(point).IsFree()) return false;
            touches = touches ||
                      CountAround(point, Sides, hasTile) + CountAround(point, Corners, hasTile) > 0;
        }
        return touches;
    }

    /// Puts an ordinary piece, and returns what that is worth.
    float Put(const std::vector<Point2D>& cells) {
        std::vector<Point2D> gained = cells;
        for (const Point2D point : cells) {
            Edit(point).IsMine = true;
            for (const Point2D side : Sides) {
                // The check also guards the Edit calls, since a point off the board reads as
                // having no tile. A turned tile is no longer theirs, so it enters `gained` only
                // once even if two new cells touch it.
                if (!At(point + side).IsTheirs) continue;
                Edit(point + side).IsTheirs = false;
                Edit(point + side).IsMine = true;
                gained.push_back(point + side);
            }
        }
        _hasTiles = true;
        // Measured before CloseSquares marks anything: a hole covered by this very piece still
        // counts as work at distance 0, and would be passed over afterwards.
        const float pull = DistanceCost * static_cast<float>(DistanceToWork(cells));
        const float turned = TurnedTileWorth * static_cast<float>(gained.size() - cells.size());
        const float squares = CloseSquares(gained);
        // Promise must come after CloseSquares, because it skips the cells that have just become
        // part of a square.
        return turned + squares + Promise(cells) - pull;
    }

    /// What clearing these cells at once is worth.
    float Blast(const std::vector<Point2D>& cells) const {
        float worth = 0;
        for (const Point2D point : cells) {
            const Cell& cell = At(point);
            const bool isClutter = cell.IsTheirs || (cell.IsMine && !cell.IsInSquare);
            // An enemy brings 16, a hole or block 4 and a stray tile 1, so an enemy standing on a
            // hole is worth 20. Own tiles in a square add nothing.
            worth += HoleWorth * (cell.IsHole || cell.IsBlock) + 4 * EnemyWorth * cell.HasEnemy +
                     isClutter;
        }
        return worth;
    }

private:
    struct Cell {
        bool IsMine = false;
        bool IsTheirs = false;
        bool IsInSquare = false;
        bool IsHole = false;
        bool IsBlock = false;
        // Shut by default. OffBoard lists its values by position, with this one sixth, so the
        // order of the fields matters there.
        bool IsShut = true;
        bool HasEnemy = false;

        bool IsFree() const { return !IsShut && !IsMine && !IsTheirs; }
    };

    Point2D PointOf(int index) const { return {index % _width, index / _width}; }
    bool Contains(Point2D p) const { return p.X >= 0 && p.X < _width && p.Y >= 0 && p.Y < _height; }
    // Has no bounds check, unlike At; callers make sure that the point is on the board.
    Cell& Edit(Point2D p) { return _cells[p.X + p.Y * _width]; }

    // A point outside reads as shut and without tile or enemy, so callers can look past the edge
    // without a check of their own.
    const Cell& At(Point2D p) const {
        static constexpr Cell OffBoard{false, false, false, false, false, true, false};
        return Contains(p) ? _cells[p.X + p.Y * _width] : OffBoard;
    }

    template <class Test>
    int CountAround(Point2D point, std::span<const Point2D> offsets, Test test) const {
        // With `invoke`, the test can be a lambda, a field or a method of Cell.
        return static_cast<int>(std::ranges::count_if(
            offsets, [&](Point2D offset) { return std::invoke(test, At(point + offset)); }));
    }

    /// The 2 × 2 block that reaches from a cell towards one of its corners.
    static std::array<Point2D, 4> Block(Point2D corner) {
        // For the corner {1, -1} these are {0, 0}, {1, 0}, {0, -1} and {1, -1}; the cell itself is
        // included.
        return {Point2D::zero, Point2D(corner.X, 0), Point2D(0, corner.Y), corner};
    }

    float CloseSquares(const std::vector<Point2D>& gained) {
        std::vector<Point2D> closed;
        for (const Point2D point : gained) {
            for (const Point2D corner : Corners) {
                // Turned tiles can close a square as well as placed ones, so both are tried. The
                // edge needs no special case, as cells off the board are nobody's.
                if (CountAround(point, Block(corner), &Cell::IsMine) < 4) continue;
                for (const Point2D offset : Block(corner)) {
                    const bool isNew = !At(point + offset).IsInSquare &&
                                       std::ranges::count(closed, point + offset) == 0;
                    if (isNew) closed.push_back(point + offset);
                }
            }
        }
        // Nothing in `closed` is marked yet, so this finds only squares from before the put.
        // Marking first would make any new square count as growth.
        const bool grows = std::ranges::any_of(closed, [&](Point2D point) {
            return CountAround(point, Sides, &Cell::IsInSquare) > 0;
        });
        float worth = grows ? GrowWorth : 0;
        for (const Point2D point : closed) {
            Edit(point).IsInSquare = true;
            // A fresh square over one hole is worth 4 + 4 = 8. Two cells that widen an older
            // square bring 2 + 7 = 9.
            worth += 1 + HoleWorth * At(point).IsHole +
                     BlockWorth * static_cast<float>(CountAround(point, Sides, &Cell::IsBlock)) +
                     EnemyWorth * static_cast<float>(CountAround(point, Sides, &Cell::HasEnemy));
        }
        return worth;
    }

    /// How well the cells that close no square prepare one.
    float Promise(const std::vector<Point2D>& cells) const {
        float worth = 0;
        for (const Point2D point : cells) {
            for (const Point2D side : Sides) {
                // A free cell without a free side can't be filled by a larger piece. It costs 0.8,
                // or 3.2 over a hole, and is charged again for each placed cell beside it.
                const bool isCutOff = At(point + side).IsFree() &&
                                      CountAround(point + side, Sides, &Cell::IsFree) == 0;
                if (isCutOff) worth -= CutOffCellCost * (At(point + side).IsHole ? 4 : 1);
            }
            if (At(point).IsInSquare) continue;
            // A loose tile costs 0.5, but on a hole it gains a third of the hole's worth, about
            // 0.83 in total.
            worth += HoleWorth / 3 * At(point).IsHole - LooseTileCost;
            for (const Point2D corner : Corners) {
                // Three own tiles are not enough: the fourth cell must be free, or the square
                // can't be closed by a put.
                const bool lacksOne = CountAround(point, Block(corner), &Cell::IsMine) == 3 &&
                                      CountAround(point, Block(corner), &Cell::IsFree) == 1;
                if (lacksOne) worth += NearSquareWorth;
            }
        }
        return worth;
    }

    /// Steps from the cells to the nearest thing that still needs mending or beating.
    int DistanceToWork(const std::vector<Point2D>& cells) const {
        std::optional<int> nearest;
        for (int index = 0; index < _width * _height; ++index) {
            const Cell& cell = _cells[index];
            if (!(cell.IsHole && !cell.IsInSquare) && !cell.IsBlock && !cell.HasEnemy) continue;
            for (const Point2D point : cells) {
                const Point2D way = PointOf(index) - point;
                // Width plus height is more than any distance on the board, so the first find
                // replaces it.
                nearest =
                    std::min(nearest.value_or(_width + _height), std::abs(way.X) + std::abs(way.Y));
            }
        }
        // With nothing left to mend or beat there is no pull in any direction.
        return nearest.value_or(0);
    }

    int _width;
    int _height;
    std::vector<Cell> _cells;
    bool _hasTiles;
};

// Each outcome owns its board, so the move after it can be tried without disturbing the others.
struct Outcome {
    BotMove Move;
    Sketch After;
};

// False for an empty slot too, not only for a piece of another attack level.
bool IsOrdinary(const GameView::Holder& slot) {
    return slot.Piece && slot.Piece->AttackLevel == AttackLevelType::Normal;
}

/// Every ordinary move but those of the slot `used`.
std::vector<Outcome> ListOutcomes(const Sketch& board, const GameView::Side& side, HolderID used) {
    std::vector<Outcome> outcomes;
    for (const GameView::Holder& slot : side.Holders) {
        // Whether the slot is ready isn't asked: Bot::Move waits for it before carrying the piece.
        if (!IsOrdinary(slot) || slot.ID == used) continue;
        board.ForEachPlace(slot.Piece->Shape, [&](int turns, Point2D base, const auto& cells) {
            if (!board.CanPut(cells)) return;
            // The reference holds only until the next emplace_back, so the value is filled in at
            // once. Put alters the copy in the outcome and leaves `board` for the next place.
            Outcome& outcome = outcomes.emplace_back(BotMove{slot.ID, turns, base, 0}, board);
            outcome.Move.Value = outcome.After.Put(cells);
        });
    }
    return outcomes;
}

float WorthOf(const Outcome& outcome) {
    return outcome.Move.Value;
}

std::optional<BotMove> BestSpecialMove(const Sketch& board, const GameView::Side& side) {
    std::optional<BotMove> best;
    for (const GameView::Holder& slot : side.Holders) {
        if (!slot.IsReady || IsOrdinary(slot)) continue;
        // CanPut is not asked, so the piece may lie over tiles, holes and enemies as long as it
        // stays on the board. Of equal places the first is kept.
        board.ForEachPlace(slot.Piece->Shape, [&](int turns, Point2D base, const auto& cells) {
            const float worth = board.Blast(cells);
            if (!best || worth > best->Value) best = BotMove{slot.ID, turns, base, worth};
        });
    }
    return best;
}

}  // namespace

std::optional<BotMove> BotPlanner::Choose(const GameView& view) {
    const Sketch board(view);
    const GameView::Side& side = view.Player();
    std::vector<Outcome> outcomes = ListOutcomes(board, side, HolderID::None);

    // The special piece ends a combo, so it waits for the gap between two.
    const std::optional<BotMove> special = BestSpecialMove(board, side);
    // One hole or four stray tiles are enough to use the special piece between combos. If no
    // ordinary move exists, the special one is returned whatever its worth, or nothing, upon which
    // Bot::Move lets a frame pass.
    if (outcomes.empty() || (special && side.Combo == 0 && special->Value >= HoleWorth))
        return special;

    for (Outcome& outcome : outcomes) {
        // Adds from 0 up to just under the carelessness: at 4 a move can gain 3.996, nearly a
        // hole's worth, and overtake a better one. At 0 the values stay as they are.
        outcome.Move.Value += _carelessness * static_cast<float>(_random() % 1000) / 1000;
    }
    if (_looksAhead) {
        std::ranges::stable_sort(outcomes, std::greater{}, WorthOf);
        // The `min` keeps the cut within a list shorter than twelve.
        outcomes.erase(outcomes.begin() + std::min(outcomes.size(), MovesLookedInto),
                       outcomes.end());
        for (Outcome& outcome : outcomes) {
            // The slot just used is left out, as its piece is gone. A move worth 6 whose best
            // successor is worth 10 ends at 13 and beats one worth 12 that has none.
            const std::vector<Outcome> next = ListOutcomes(outcome.After, side, outcome.Move.Slot);
            if (!next.empty())
                outcome.Move.Value += NextMoveShare * WorthOf(std::ranges::max(next, {}, WorthOf));
        }
    }
    // Searched anew because looking ahead changes the values after the sort. The list can't be
    // empty here, as that case returned above.
    return std::ranges::max_element(outcomes, {}, WorthOf)->Move;
}

}  // namespace Kovra
