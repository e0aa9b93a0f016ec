#pragma once

#include "board/game/BaseGameData.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/render/assets/Sprite.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "play/PlayTest.h"
#include "support/SeenDigits.h"

namespace Kovra {

/// A game whose widgets are read as the player sees them.
class WidgetTest : public PlayTest {
protected:
    /// By its path from the canvas "Hud".
    static SceneObject& Widget(std::string_view path) {
        for (const Ref<Canvas>& canvas : World::FindAll<Canvas>()) {
            if (canvas->Object().Name == "Hud") return *canvas->Object().Find(path);
        }
        throw Error("The scene has no widgets");
    }

    template <class T>
    static T& Widget(std::string_view path) {
        return *Widget(path).GetComponent<T>();
    }

    static bool IsShown(std::string_view path) { return Widget(path).IsActiveInHierarchy(); }
    static std::string TextOf(std::string_view path) { return Widget<Text>(path).Value; }
    static std::string_view StateOf(std::string_view path) {
        return Widget<Animator>(path).CurrentState().Name;
    }

    static std::string DigitsOf(const SceneObject& object) { return SeenDigits(object); }
    static std::string DigitsOf(std::string_view path) { return DigitsOf(Widget(path)); }

    static GameTimer& Clock() { return *CurrentGame::Clock(); }
    static void SetSecondsLeft(float seconds) { Clock().LimitTime = Clock().NowTime() + seconds; }

    /// Lets the combo clock run out now, and the next frame resolve its groups.
    void EndCombo() {
        Status().ComboTime = 0.001f;
        Game->Step(2);
    }
};

}  // namespace Kovra
