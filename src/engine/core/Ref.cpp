#include "engine/core/Ref.h"

#include <deque>

#include "engine/core/Error.h"

namespace Kovra::Engine {

namespace {

Detail::RefSlot* firstFreeSlot = nullptr;

Detail::RefSlot* TakeSlot() {
    // Never freed: a reference may be read at any time, even while the process ends.
    static auto* const slots = new std::deque<Detail::RefSlot>;
    if (!firstFreeSlot) return &slots->emplace_back();
    return std::exchange(firstFreeSlot, firstFreeSlot->NextFree);
}

}  // namespace

void Detail::ThrowNullRef(std::string_view typeName) {
    throw Error("A reference to {} is null", typeName);
}

Referable::Referable() : _slot(TakeSlot()) {}

Referable::~Referable() {
    ExpireRefs();
}

void Referable::ExpireRefs() {
    if (!_slot) return;
    ++_slot->Generation;
    _slot->NextFree = std::exchange(firstFreeSlot, _slot);
    _slot = nullptr;
}

}  // namespace Kovra::Engine
