/*
 * Keeps up to a fixed number of items in one vector whose start moves instead of the items.
 * Callers use logical indices, which are mapped to physical slots by wrapping round the capacity.
 */
#pragma once

#include <vector>

#include "engine/core/Error.h"

namespace Kovra {

/// A ring of fixed capacity. Pushing onto a full one drops the item at the other end. Index 0 is
/// the oldest item.
template <class T>
class CircularBuffer {
public:
    /// Walks from the oldest item to the newest.
    struct Iterator {
        const CircularBuffer* buffer;
        // A logical index, so the walk crosses the end of the vector unnoticed. A push or pop
        // during the walk can change which item it means.
        int index;

        const T& operator*() const { return (*buffer)[index]; }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        bool operator==(const Iterator&) const = default;
    };

    explicit CircularBuffer(int capacity, std::vector<T> items = {})
        : _buffer(std::move(items)), _size(static_cast<int>(_buffer.size())) {
        if (capacity < 1) throw Error("Circular buffer cannot have negative or zero capacity.");
        if (_size > capacity) throw Error("Too many items to fit circular buffer");
        // Fills the unused slots with default items, so that the vector's size is the capacity
        // from here on.
        _buffer.resize(capacity);
    }

    int Capacity() const { return static_cast<int>(_buffer.size()); }
    int Size() const { return _size; }
    bool IsFull() const { return _size == Capacity(); }
    bool IsEmpty() const { return _size == 0; }

    const T& Front() const { return End(0); }
    const T& Back() const { return End(_size - 1); }

    T& operator[](int index) { return _buffer[CheckedSlot(index)]; }
    const T& operator[](int index) const { return _buffer[CheckedSlot(index)]; }

    // With capacity 3, start 0 and three items, a push clears slot 0 and moves the start to 1. The
    // new item then goes to (1 + 2) % 3 = slot 0.
    void PushBack(T item) {
        if (IsFull()) PopFront();
        _buffer[Slot(_size++)] = std::move(item);
    }

    void PushFront(T item) {
        if (IsFull()) PopBack();
        // One step back, written as capacity - 1 steps forward to keep the remainder from going
        // negative: with capacity 3, start 0 becomes 2.
        _start = Slot(Capacity() - 1);
        _buffer[_start] = std::move(item);
        ++_size;
    }

    void PopBack() { Drop(_size - 1); }

    void PopFront() {
        Drop(0);
        // Moves only after `Drop`, which finds the oldest item through the old start.
        _start = Slot(1);
    }

    std::vector<T> ToArray() const {
        std::vector<T> items;
        items.reserve(_size);
        for (const T& item : *this) items.push_back(item);
        return items;
    }

    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, _size}; }

private:
    int Slot(int index) const { return (_start + index) % Capacity(); }

    int CheckedSlot(int index) const {
        if (IsEmpty()) throw Error("Cannot access index {}. Buffer is empty", index);
        if (index < 0 || index >= _size) {
            throw Error("Cannot access index {}. Buffer size is {}", index, _size);
        }
        return Slot(index);
    }

    const T& End(int index) const {
        // Comes before the slot is computed, since `Back` passes -1 for an empty buffer.
        if (IsEmpty()) throw Error("Cannot access an empty buffer.");
        return _buffer[Slot(index)];
    }

    void Drop(int index) {
        if (IsEmpty()) throw Error("Cannot take elements from an empty buffer.");
        // Releases at once whatever the item held, rather than when the slot is next written.
        _buffer[Slot(index)] = T{};
        --_size;
    }

    std::vector<T> _buffer;
    int _start = 0;
    // Must stay declared after `_buffer`, because its initializer reads the vector's size.
    int _size;
};

}  // namespace Kovra
