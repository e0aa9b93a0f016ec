#pragma once

#include "actors/players/ActorPlayer.h"

namespace Kovra {

/// A side played by a human, here, over the link or in a log. Without a status it gets a new one.
class Player : public ActorPlayer {
public:
    explicit Player(std::unique_ptr<ActorStatus> status = nullptr)
        : Player(Kovra::PlayerType::I, std::move(status)) {}
    explicit Player(Kovra::PlayerType playerType, std::unique_ptr<ActorStatus> status = nullptr)
        : ActorPlayer(playerType, status ? std::move(status) : std::make_unique<ActorStatus>()) {}
};

}  // namespace Kovra
