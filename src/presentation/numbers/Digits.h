#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Fwd.h"

/// The arithmetic that the number widgets share. Place 0 is the ones.
namespace Kovra::Digits {

/// One picture for each of 0 to 9.
using Sprites = std::vector<std::shared_ptr<Sprite>>;

/// The largest number of that many digits that an `int` holds.
int Largest(std::size_t digitCount);
/// The number brought into what that many digits can show.
int Fit(int number, std::size_t digitCount);
/// 1 for zero and below.
int Count(int number);
int At(int number, int place);

/// Puts the digit's picture on the object's image. Does nothing without either.
void Show(const SceneObject& object, std::span<const std::shared_ptr<Sprite>> sprites, int digit);
/// For a digit that turns over: the object shows the outgoing figure, its first child the new one.
void ShowChange(const SceneObject& object, const Sprites& sprites, int outgoing, int incoming);

/// Puts a comma between groups of `interval` figures: "1,234,567".
std::string Grouped(std::string figures, int interval = 3);
/// "00:02:05"; from one day on, "1.00:02:05".
std::string ClockText(int seconds);

}  // namespace Kovra::Digits
