#pragma once

#include "board/holders/HolderID.h"
#include "engine/core/Component.h"
#include "foundation/application/PlayerType.h"

namespace Kovra {

class ActorPlayer;
class HolderBase;
class HolderShutterUI;
class HolderStateObserver;
enum class HolderStateNortifyType;

/// A slot from which a side takes something. The side's player locks it to take the content into
/// the hand, and unlocks it when that has been used or given back. The object's scale is the
/// slot's size.
class HolderController : public Component {
public:
    using HolderID = Kovra::HolderID;

    void Describe(Fields& fields) override;

    Ref<HolderBase> Holder() const { return _holder; }
    Ref<HolderShutterUI> Shutter() const { return _shutter; }
    /// Who holds the content; null unless locked.
    Ref<ActorPlayer> LockOwner() const { return _lockOwner; }
    Ref<ActorPlayer> OpponentPlayer() const { return _opponentPlayer; }
    bool IsLock() const { return _isLock; }

    bool CanLock();
    /// The slot itself, or null when it can't be locked.
    Ref<HolderController> Lock();
    void UnLock();

    /// Once a frame, in the order of the side's slots: the chance to refill.
    virtual void UpdateFromManager() {}
    void HolderStateNortify(HolderStateNortifyType type);

    HolderID ID = HolderID::None;
    PlayerType UserType = PlayerType::Unknown;

protected:
    void Start() override;

    virtual bool _CanLock() { return true; }
    virtual bool _Lock() { return true; }
    virtual void _UnLock() {}

    /// Not locked, and the shutter is open: the slot may be refilled or taken from.
    bool IsAvailable() const;

private:
    Ref<HolderBase> _holder;
    Ref<HolderShutterUI> _shutter;
    Ref<ActorPlayer> _lockOwner;
    Ref<ActorPlayer> _opponentPlayer;
    bool _isLock = false;
    Ref<HolderStateObserver> _stateObserver;
};

}  // namespace Kovra
