#pragma once

#include "engine/core/Component.h"
#include "foundation/application/PlayerType.h"

namespace Kovra {

/// Shows the row of stock-item slots only to a side that has something in stock.
class ItemStockRowUI : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Update() override;

private:
    PlayerType _userType = PlayerType::I;
    Ref<SceneObject> _row;
};

}  // namespace Kovra
