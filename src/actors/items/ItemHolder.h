#pragma once

#include "board/holders/HolderBase.h"

namespace Kovra {

class Item;

/// The view of an item slot.
class ItemHolder : public HolderBase {
public:
    std::shared_ptr<Kovra::Item> Item() const;
    /// Null empties the holder.
    void SetItem(std::shared_ptr<IItem> item);
};

/// Shows the picture of the item that it holds, in the image on its object.
class SituationItemImageHolder : public ItemHolder {
public:
    void ChangeItemImage();

protected:
    void Start() override;
    void Update() override { ChangeItemImage(); }

private:
    Ref<Image> _image;
};

}  // namespace Kovra
