/*
 * Splits numbers into decimal digits, puts their pictures on images and writes figures as text.
 */
#include "presentation/numbers/Digits.h"

#include <limits>

#include "engine/ui/graphics/Image.h"

namespace Kovra::Digits {

int Largest(std::size_t digitCount) {
    // An int of 32 bits holds any number of nine digits, but ten nines would overflow it.
    if (digitCount > std::numeric_limits<int>::digits10) return std::numeric_limits<int>::max();
    int largest = 0;
    while (digitCount-- > 0) largest = largest * 10 + 9;
    return largest;
}

int Fit(int number, std::size_t digitCount) {
    return std::clamp(number, 0, Largest(digitCount));
}

int Count(int number) {
    int count = 1;
    for (; number >= 10; number /= 10) ++count;
    return count;
}

int At(int number, int place) {
    // Place 1 of 472: one division leaves 47, whose remainder is 7.
    for (; place > 0; --place) number /= 10;
    return number % 10;
}

void Show(const SceneObject& object, std::span<const std::shared_ptr<Sprite>> sprites, int digit) {
    if (digit < 0 || digit >= std::ssize(sprites) || !sprites[digit]) return;
    if (const auto image = object.GetComponent<Image>()) image->Sprite = sprites[digit];
}

void ShowChange(const SceneObject& object, const Sprites& sprites, int outgoing, int incoming) {
    Show(object, sprites, outgoing);
    if (object.ChildCount() > 0) Show(*object.Child(0), sprites, incoming);
}

std::string Grouped(std::string figures, int interval) {
    if (interval <= 0) return figures;
    // Works from the right, so an insertion doesn't shift the places still to come: "1234567" gets
    // commas at 4 and then at 1.
    for (auto at = std::ssize(figures) - interval; at > 0; at -= interval) figures.insert(at, ",");
    return figures;
}

std::string ClockText(int seconds) {
    // Widened first, because the lowest int has no positive counterpart among ints.
    const auto span = std::abs(static_cast<long long>(seconds));
    const auto minutes = span / 60, hours = minutes / 60, days = hours / 24;
    // 90061 seconds give "1.01:01:01".
    return fmt::format("{}{}{:02}:{:02}:{:02}", seconds < 0 ? "-" : "",
                       days > 0 ? fmt::format("{}.", days) : "", hours % 24, minutes % 60,
                       span % 60);
}

}  // namespace Kovra::Digits
