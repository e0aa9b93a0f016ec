/*
 * Stores what a slot holds, finds its offset and scale components once when it is set, and
 * combines them with the holder's own values at each call.
 */
#include "board/holders/HolderBase.h"

#include "board/holders/HolderOffseter.h"
#include "engine/core/Fields.h"

namespace Kovra {

void HolderBase::Describe(Fields& fields) {
    fields("_userType", UserType);
    fields("_holderOffet", _holderOffet);
    fields("_holderOffsetScale", _holderOffsetScale);
}

void HolderBase::SetHoldObject(Content content) {
    _holdObject = std::move(content);
    const auto* component = std::get_if<Ref<Component>>(&_holdObject);
    if (!component || !*component) return;
    // The component is kept, not its value, so a piece that turns later still gives the offset of
    // its new direction.
    _holderObjectOffset = (*component)->GetComponent<HolderOffseter>();
    _holderObjectOffsetSize = (*component)->GetComponent<HolderScaller>();
}

Vector3 HolderBase::HolderObjectOffset() const {
    return _holderObjectOffset ? _holderOffet + _holderObjectOffset->Offset() : _holderOffet;
}

Vector2 HolderBase::HolderObjectOffsetSize() const {
    return _holderObjectOffsetSize ? _holderOffsetScale * _holderObjectOffsetSize->Scale()
                                   : Vector2(1);
}

}  // namespace Kovra
