#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Kovra {

class BattleLink;

/// The screen that waits for a partner. A game's record is made from its seeds and board as its
/// scene starts, so that scene is only added once both have arrived.
class BattleLobby : public Component {
public:
    void Describe(Fields& fields) override;

    void ReturnToTitle();

protected:
    void Start() override { StartRoutine(WaitForPartner()); }

private:
    Routine WaitForPartner();
    std::string Status() const;

    Ref<BattleLink> _link;
    Ref<Text> _statusText;
    std::string _gameScene;
};

}  // namespace Kovra
