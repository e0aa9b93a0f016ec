#pragma once

#include <memory>
#include <variant>

#include "engine/core/Component.h"
#include "foundation/application/PlayerType.h"

namespace Kovra {

class HolderOffseter;
class HolderScaller;
class IItem;

/// The view of a slot: it holds a piece or an item, and knows where and how large that rests.
class HolderBase : public Component {
public:
    /// Nothing, something in the scene, or an item.
    using Content = std::variant<std::monostate, Ref<Component>, std::shared_ptr<IItem>>;

    void Describe(Fields& fields) override;

    const Content& HoldObject() const { return _holdObject; }
    /// Something in the scene brings its offset and scale along; `{}` empties the holder.
    void SetHoldObject(Content content);

    /// The holder's own offset, which follows a finger on the slot, plus that of what it holds.
    Vector3 HolderObjectOffset() const;
    void SetHolderObjectOffset(Vector3 offset) { _holderOffet = offset; }
    /// The holder's own scale times that of what it holds; 1 when that has none.
    Vector2 HolderObjectOffsetSize() const;
    void SetHolderObjectOffsetSize(Vector2 scale) { _holderOffsetScale = scale; }

    PlayerType UserType = PlayerType::Unknown;

private:
    Ref<HolderOffseter> _holderObjectOffset;
    Vector3 _holderOffet;
    Ref<HolderScaller> _holderObjectOffsetSize;
    Vector2 _holderOffsetScale{1};
    Content _holdObject;
};

}  // namespace Kovra
