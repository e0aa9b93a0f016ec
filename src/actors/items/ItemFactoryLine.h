#pragma once

#include <array>
#include <memory>

#include "board/pieces/ItemType.h"
#include "engine/core/Component.h"

namespace Kovra {

struct ItemBuffEffectObject;

/// One kind of item that a factory can make.
class ItemFactoryLineBase : public Component {
public:
    void Describe(Fields& fields) override;

    /// This line as a `Line`; throws when it is of another kind.
    template <class Line>
    const Line& Require() const {
        if (const auto* line = dynamic_cast<const Line*>(this)) return *line;
        throw Error("{} is no {}", Path(), TypeName<Line>());
    }

    Kovra::ItemType ItemType = Kovra::ItemType::None;
};

class ItemFactoryLine : public ItemFactoryLineBase {};

/// A line whose items have a picture.
class SpriteItemFactoryLine : public ItemFactoryLine {
public:
    void Describe(Fields& fields) override;

    std::shared_ptr<Engine::Sprite> Sprite;
};

/// A line of the roulette, with its odds and its effects.
class SituationItemFactoryLine : public SpriteItemFactoryLine {
public:
    /// How the side stands against its opponent.
    enum class SituationType { MaxLead, Lead, Balance, Behind, MinBehind, Max };

    void Describe(Fields& fields) override;

    /// The line's weight in each situation.
    std::array<int, static_cast<int>(SituationType::Max)> SituationRate{};
    std::shared_ptr<Kovra::ItemBuffEffectObject> ItemBuffEffectObject;
};

}  // namespace Kovra
