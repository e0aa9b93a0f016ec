#pragma once

#include "board/pieces/ItemType.h"

namespace Kovra {

class ItemFactoryLineBase;

/// A one-shot aid. Taken from its slot it is equipped, and dropped on the board it is applied.
class IItem {
public:
    virtual ~IItem() = default;

    virtual bool IsRunning() const = 0;
    virtual ItemType Type() const = 0;
    virtual bool Equip() = 0;
    virtual void Apply() = 0;
    /// Takes the picture and the effects of the factory line that made it.
    virtual void Finalize(ItemFactoryLineBase& lineBase) = 0;
};

}  // namespace Kovra
