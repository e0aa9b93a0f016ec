#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

/// Sets of cells as bits. Both kinds have the same operations, so the search is written once.
namespace Kovra::GeneticAlgorism::Evalute {

/// Up to 128 bits, in registers: enough for a board of 10 × 11.
class SmallMask {
public:
    static constexpr int Capacity = 128;

    SmallMask() = default;
    static SmallMask Bit(int bit) { return SmallMask(Word(1) << bit); }

    explicit operator bool() const { return _bits != 0; }
    bool operator==(const SmallMask&) const = default;

    SmallMask operator&(SmallMask other) const { return SmallMask(_bits & other._bits); }
    SmallMask operator|(SmallMask other) const { return SmallMask(_bits | other._bits); }
    /// The bits that `other` lacks.
    SmallMask operator-(SmallMask other) const { return SmallMask(_bits & ~other._bits); }
    SmallMask operator<<(int count) const { return SmallMask(_bits << count); }
    SmallMask operator>>(int count) const { return SmallMask(_bits >> count); }

    int Count() const { return std::popcount(Low()) + std::popcount(High()); }
    /// Of a mask that isn't empty.
    int LowestBit() const {
        return Low() ? std::countr_zero(Low()) : 64 + std::countr_zero(High());
    }

private:
    using Word = unsigned __int128;

    explicit SmallMask(Word bits) : _bits(bits) {}
    std::uint64_t Low() const { return static_cast<std::uint64_t>(_bits); }
    std::uint64_t High() const { return static_cast<std::uint64_t>(_bits >> 64); }

    Word _bits = 0;
};

/// Any number of bits, for the larger boards that the stage editor can make.
class LargeMask {
public:
    LargeMask() = default;
    static LargeMask Bit(int bit) {
        return Make(bit / 64 + 1, [&](int i) { return Word(i == bit / 64) << bit % 64; });
    }

    explicit operator bool() const { return !_words.empty(); }
    bool operator==(const LargeMask&) const = default;

    LargeMask operator&(const LargeMask& other) const {
        return Make(Size(), [&](int i) { return At(i) & other.At(i); });
    }
    LargeMask operator|(const LargeMask& other) const {
        return Make(std::max(Size(), other.Size()), [&](int i) { return At(i) | other.At(i); });
    }
    LargeMask operator-(const LargeMask& other) const {
        return Make(Size(), [&](int i) { return At(i) & ~other.At(i); });
    }
    LargeMask operator<<(int count) const {
        return Make(Size() + count / 64 + 1, [&](int i) { return WordFrom(i * 64 - count); });
    }
    LargeMask operator>>(int count) const {
        return Make(Size(), [&](int i) { return WordFrom(i * 64 + count); });
    }

    int Count() const {
        int count = 0;
        for (const Word word : _words) count += std::popcount(word);
        return count;
    }
    int LowestBit() const {
        const auto word = std::ranges::find_if(_words, std::identity());
        return static_cast<int>(word - _words.begin()) * 64 + std::countr_zero(*word);
    }

private:
    using Word = std::uint64_t;

    static LargeMask Make(int size, const auto& wordAt) {
        while (size > 0 && wordAt(size - 1) == 0) --size;
        LargeMask mask;
        mask._words.resize(size);
        for (int i = 0; i < size; ++i) mask._words[i] = wordAt(i);
        return mask;
    }

    int Size() const { return static_cast<int>(_words.size()); }
    Word At(int index) const { return index >= 0 && index < Size() ? _words[index] : 0; }
    /// The 64 bits from `bit` upwards, which may be negative.
    Word WordFrom(int bit) const {
        const int index = bit >> 6;
        const int shift = bit & 63;
        return shift == 0 ? At(index) : At(index) >> shift | At(index + 1) << (64 - shift);
    }

    /// The last word is never zero, so equal sets have equal words.
    std::vector<Word> _words;
};

}  // namespace Kovra::GeneticAlgorism::Evalute
