#pragma once

#include <memory>

#include "board/holders/HolderBase.h"
#include "board/holders/HolderController.h"

namespace Kovra {

/// A slot that holds an item.
class ItemHolderControllerBase : public HolderController {
public:
    virtual std::shared_ptr<IItem> Item() const {
        const auto* item = std::get_if<std::shared_ptr<IItem>>(&Holder()->HoldObject());
        return item ? *item : nullptr;
    }
};

}  // namespace Kovra
