#pragma once

#include <span>
#include <vector>

#include "board/cells/Point2D.h"

namespace Kovra {

/// The geometry of a piece: its cells as offsets from a base cell, x to the right and y downwards
/// as on the board. It turns about the base cell, without re-centring.
class PieceData {
public:
    enum class TetriminoType {
        I,
        J,
        L,
        O,
        S,
        T,
        Z,
        Square1x1,
        Square2x2,
        Square3x3,
        Square4x4,
        Square5x5,
        None,
    };
    enum class RotatePattern {
        None = 0,  ///< Never turns.
        Two = 2,   ///< Alternates between a left and a right turn.
        Full = 4,
    };
    enum class DirectionType { Up, Left, Down, Right };
    enum class RotateDirection { None, Right, Left };

    PieceData(TetriminoType minoType, RotatePattern rotateType, std::vector<Point2D> pieces,
              RotateDirection direction);

    static PieceData CreatePieceData(TetriminoType type);
    /// The cells of an n × n square, which grows upwards from the row of its base cell.
    static void CreatRelativePointArray(std::vector<Point2D>& cells, int n);
    /// Writes the turned `srcPieces` to `outPieces`, which may be the same cells.
    static void RotatePieces(std::span<Point2D> outPieces, std::span<const Point2D> srcPieces,
                             RotateDirection rotateDirection);

    TetriminoType Type() const { return _type; }
    RotatePattern Rotate() const { return _rotatePattern; }
    DirectionType CurrentDirection() const { return _currentDirection; }
    std::vector<Point2D> Pieces() const { return _pieces; }
    std::span<const Point2D> PiecesRef() const { return _pieces; }
    std::span<Point2D> PiecesRef() { return _pieces; }
    /// Columns and rows of the box around the cells.
    Point2D BoundingSize() const;

    /// The same cells, counted as facing up.
    PieceData Clone() const { return {_type, _rotatePattern, _pieces, _lastRotateDirection}; }
    /// A quarter turn; left is counter-clockwise on the screen.
    void RotatePieces(bool leftRotate);
    /// A half turn that leaves the direction as it is.
    void InversePiece();

private:
    TetriminoType _type;
    RotatePattern _rotatePattern;
    RotateDirection _lastRotateDirection;
    DirectionType _currentDirection = DirectionType::Up;
    std::vector<Point2D> _pieces;
};

}  // namespace Kovra
