#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "foundation/collections/CircularBuffer.h"

namespace Kovra {

/// One picture of a reel.
class ReelSymbolUI : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Engine::Image> Image() const { return _image; }

    std::string SymbolID;

protected:
    void Start() override;

private:
    Ref<Engine::Image> _image;
};

/// The reel of the item roulette. The outcome is known before it spins: a strip of random symbols
/// with that one on top scrolls down through the window, on the game's clock.
class SlotReelUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// Does nothing without symbols or curves.
    void SlotStart();
    void SlotEnd();

    /// -1 when no template has the ID.
    int GetSymbolIndexFrom(const std::string& symbolID) const;
    /// How far the curve has risen since the last call.
    float GetCurveDiffValue(float point);

    /// The symbol to stop on; with an unknown one the reel stops on any.
    std::string CheatSymbolID;
    /// The seconds that a spin takes, and those that the running one has; -1 at rest.
    float DirectionTime = 2;
    float CurrentDirectionTime = -1;
    float CurveDetal = 1;
    float LastCurveValue = 0;
    const Curve* CurrentReelMoveCurve = nullptr;
    bool IsReelMove = false;
    bool IsReadySlot = false;

protected:
    /// Not in `Start`: the reel is shown and spun in consecutive updates of its slot.
    void Awake() override;
    void Update() override;

private:
    void BuildStrip();
    void Scroll(float distance);

    std::vector<Ref<ReelSymbolUI>> _symbolArray;
    int _reelSymbolCount = 10;
    Vector2 _symbolSize{100};
    std::vector<Curve> _reelMoveCurveArray;

    /// By position on the strip: which template, and its copy.
    std::vector<int> _reelSymbolIndexArray;
    std::vector<Ref<SceneObject>> _reelSymbolArray;
    /// The positions from the lowest symbol to the highest.
    CircularBuffer<int> _currentSymbolIndexCircleBuffer{1};
    float _symbolHideLine = 0;
    float _reelHeight = 0;
};

}  // namespace Kovra
