#pragma once

#include <span>
#include <string_view>

namespace Kovra {

struct EndlessPlayStageData;
struct MultiPlayStageData;
struct SinglePlayStageData;

/// Stages come from files and from the link, so they are checked before a board is built. Each
/// check throws an `Error` that names the faulty field.
namespace StageCheck {

inline constexpr int MaxSide = 50;
/// Endless play draws its initial holes among this many first cells, whatever the board's size.
inline constexpr int InitialHoleRange = 100;

void CheckSize(int width, int height);
/// The size, and that the list has an entry for each cell.
void CheckCells(std::string_view field, std::span<const int> cells, int width, int height);
/// Whether a per-cell list is no more than the placeholder of a file that doesn't give it.
inline bool IsLeftOut(std::span<const int> cells) {
    return cells.size() <= 1;
}

void Check(const SinglePlayStageData& stage);
void Check(const EndlessPlayStageData& stage);
void Check(const MultiPlayStageData& stage);

}  // namespace StageCheck

}  // namespace Kovra
