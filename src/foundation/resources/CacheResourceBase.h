#pragma once

#include "engine/core/Component.h"

namespace Kovra {

/// An object that a `CacheResourceManager` hands out again and again. It returns itself to the pool
/// on the first update at which `IsEnd` holds.
class CacheResourceBase : public Component {
public:
    virtual bool IsUsing() const { return _isUsing; }
    virtual void SetIsUsing(bool isUsing) { _isUsing = isUsing; }
    virtual bool CanPlay() const { return !IsUsing(); }
    virtual bool IsEnd() const { return true; }

    /// Takes the object into use and shows it.
    virtual void Play();
    /// Hides the object and frees it.
    virtual void End();
    virtual void Disable() { End(); }

protected:
    void Update() override;

private:
    bool _isUsing = false;
};

}  // namespace Kovra
