#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Kovra {

/// Shows the title's processor which button starts an endless game.
class EndlessGameStartButtonUI : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Engine::Button> Button() const { return _gameStartButton; }

private:
    Ref<Engine::Button> _gameStartButton;
};

/// Lets a button open a web page.
class OpenUrlUI : public Component {
public:
    void Describe(Fields& fields) override;

    void OpenURL(const std::string& url);
};

/// Writes the game's version into a label.
class VersionUI : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    Ref<Text> _versionText;
};

}  // namespace Kovra
