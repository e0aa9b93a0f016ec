#pragma once

#include "engine/core/Component.h"
#include "foundation/application/PlayerType.h"

namespace Kovra {

class ActorPlayer;
class DuelMatchingAcceptTimeGaugeUI;

/// The look of the control that accepts a duel. It shows only while its side is offered one.
class DuelAcceptUI : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsMatchingDuel() const;
    /// The side has a special attack to answer with.
    bool CanPlayDuel() const;
    /// Null outside versus play.
    static Ref<ActorPlayer> GetPlayer(PlayerType playerType);

protected:
    void Start() override;
    void Update() override { Show(IsMatchingDuel()); }

private:
    void Show(bool isOffered);

    PlayerType _playerType = PlayerType::I;
    Ref<Image> _canPlayDuelImage;
    Ref<Image> _cannotPlayDuelImage;
    Ref<DuelMatchingAcceptTimeGaugeUI> _gaugeUI;
    Ref<ActorPlayer> _player;
};

}  // namespace Kovra
