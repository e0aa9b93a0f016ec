/*
 * Spins a reel by moving copies of the symbol templates down and putting those that leave at the
 * bottom back on top. `Awake` takes the measures, `SlotStart` builds the strip and picks a curve,
 * and `Update` turns the curve's rise since the last frame into a distance for `Scroll`. When the
 * time is up, `SlotEnd` clears the state of the spin and leaves the symbols where they are.
 */
#include "presentation/reel/SlotReelUI.h"

#include "board/game/CurrentGame.h"
#include "engine/core/Fields.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/clocks/GameTimer.h"
#include "foundation/random/RandomProvider.h"

namespace Kovra {

void ReelSymbolUI::Describe(Fields& fields) {
    fields("_symbolID", SymbolID);
}

void ReelSymbolUI::Start() {
    _image = GetComponent<Engine::Image>();
}

void SlotReelUI::Describe(Fields& fields) {
    fields("_directionTime", DirectionTime);
    fields("_symbolArray", _symbolArray);
    fields("_reelSymbolCount", _reelSymbolCount);
    fields("_symbolSize", _symbolSize);
    fields("_reelMoveCurveArray", _reelMoveCurveArray);
}

void SlotReelUI::Awake() {
    // Returning here leaves `IsReadySlot` false, which makes `SlotStart` do nothing.
    if (_reelSymbolCount <= 0 || _symbolArray.empty()) return;
    // The templates serve only to be copied; `BuildStrip` switches the copies on.
    for (const auto& symbol : _symbolArray) symbol->Object().SetActive(false);
    _reelSymbolIndexArray.resize(_reelSymbolCount);
    _reelSymbolArray.resize(_reelSymbolCount);
    // One symbol beyond half the height: a height of 300 with symbols of 100 puts the line at
    // -250.
    _symbolHideLine = -(GetComponent<RectTransform>()->Height() / 2 + _symbolSize.y);
    // The distance from the first symbol to the last, so 10 symbols of 100 give 900. A curve that
    // rises by 1 in all moves the last one from 900 to 0.
    _reelHeight = _symbolSize.y * static_cast<float>(_reelSymbolCount - 1);
    IsReadySlot = true;
}

void SlotReelUI::SlotStart() {
    if (!IsReadySlot || _reelMoveCurveArray.empty()) return;
    BuildStrip();

    const int lastCurve = static_cast<int>(_reelMoveCurveArray.size()) - 1;
    CurrentReelMoveCurve =
        &_reelMoveCurveArray[RandomProvider::Instance()->GetThreadRandom().Range(0, lastCurve)];
    LastCurveValue = 0;
    CurrentDirectionTime = 0;
    // Scales seconds to the curve's range from 0 to 1: for a spin of 2 seconds it is 0.5, so 1
    // second reads the curve at 0.5.
    CurveDetal = DirectionTime > 0 ? 1 / DirectionTime : 0;
    IsReelMove = true;
}

void SlotReelUI::BuildStrip() {
    IRandom& random = RandomProvider::Instance()->GetThreadRandom();
    for (int& index : _reelSymbolIndexArray) {
        index = random.Range(0, static_cast<int>(_symbolArray.size()));
    }
    // The last position is the one that the scroll brings to the origin. An unknown ID keeps the
    // random symbol there.
    if (const int chosen = GetSymbolIndexFrom(CheatSymbolID); chosen >= 0) {
        _reelSymbolIndexArray.back() = chosen;
    }

    // Sized to hold exactly one entry per position, which `Scroll` relies on.
    _currentSymbolIndexCircleBuffer = CircularBuffer<int>(_reelSymbolCount);
    for (int position = 0; position < _reelSymbolCount; ++position) {
        Ref<SceneObject>& symbol = _reelSymbolArray[position];
        Destroy(symbol);
        symbol = Instantiate(_symbolArray[_reelSymbolIndexArray[position]]->Object(), &Object());
        symbol->LocalPosition = {0, static_cast<float>(position) * _symbolSize.y, 0};
        symbol->SetActive(true);
        _currentSymbolIndexCircleBuffer.PushBack(position);
    }
}

void SlotReelUI::SlotEnd() {
    LastCurveValue = 0;
    CurrentDirectionTime = -1;
    CurrentReelMoveCurve = nullptr;
    IsReelMove = false;
}

void SlotReelUI::Update() {
    const GameTimer* clock = CurrentGame::Clock();
    // Without a game clock the spin pauses and keeps its time.
    if (!IsReelMove || !clock) return;

    Scroll(_reelHeight * GetCurveDiffValue(CurrentDirectionTime * CurveDetal));
    CurrentDirectionTime += clock->DeltaTime();
    if (CurrentDirectionTime >= DirectionTime) SlotEnd();
}

void SlotReelUI::Scroll(float distance) {
    for (const auto& symbol : _reelSymbolArray) symbol->LocalPosition.y -= distance;

    CircularBuffer<int>& order = _currentSymbolIndexCircleBuffer;
    // Moves more than one symbol if a long frame takes several below the line. With a height of 0
    // a symbol put on top would gain nothing, and the loop might not end.
    while (_symbolSize.y > 0 &&
           _reelSymbolArray[order.Front()]->LocalPosition.y < _symbolHideLine) {
        const int lowest = order.Front();
        const float top = _reelSymbolArray[order.Back()]->LocalPosition.y;
        _reelSymbolArray[lowest]->LocalPosition = {0, top + _symbolSize.y, 0};
        // No pop is needed, as the push on a full buffer takes the place of the front entry, which
        // is this same symbol.
        order.PushBack(lowest);
    }
}

int SlotReelUI::GetSymbolIndexFrom(const std::string& symbolID) const {
    const auto found = std::ranges::find_if(
        _symbolArray, [&](const auto& symbol) { return symbol->SymbolID == symbolID; });
    return found == _symbolArray.end() ? -1 : static_cast<int>(found - _symbolArray.begin());
}

// Moving by differences lets symbols that went back on top scroll on with the rest. If the curve
// goes from 0.2 to 0.5, the result is 0.3, or 270 on a strip of 900.
float SlotReelUI::GetCurveDiffValue(float point) {
    const float value = CurrentReelMoveCurve ? CurrentReelMoveCurve->Evaluate(point) : 0;
    return value - std::exchange(LastCurveValue, value);
}

}  // namespace Kovra
