/*
 * Switches the in-use flag and the object's active state together; unless IsEnd is overridden, the
 * first update ends the use.
 */
#include "foundation/resources/CacheResourceBase.h"

namespace Kovra {

void CacheResourceBase::Play() {
    SetIsUsing(true);
    Object().SetActive(true);
}

void CacheResourceBase::End() {
    SetIsUsing(false);
    Object().SetActive(false);
}

void CacheResourceBase::Update() {
    if (IsEnd()) End();
}

}  // namespace Kovra
