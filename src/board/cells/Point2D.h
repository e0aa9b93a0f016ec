#pragma once

namespace Kovra {

/// A place on the grid, or an offset between two: X grows to the right and Y downwards.
struct Point2D {
    int X = 0;
    int Y = 0;

    static const Point2D zero;
    /// Stands for "no cell".
    static const Point2D invalid;

    constexpr Point2D() = default;
    constexpr Point2D(int x, int y) : X(x), Y(y) {}

    constexpr Point2D operator+(Point2D other) const { return {X + other.X, Y + other.Y}; }
    constexpr Point2D operator-(Point2D other) const { return {X - other.X, Y - other.Y}; }
    constexpr bool operator==(const Point2D&) const = default;

    constexpr bool Equals(Point2D other) const { return *this == other; }
    constexpr bool IsInValid() const { return X == -1 && Y == -1; }
};

inline constexpr Point2D Point2D::zero{0, 0};
inline constexpr Point2D Point2D::invalid{-1, -1};

}  // namespace Kovra
