#pragma once

#include "board/game/EndlessPlayGameData.h"
#include "engine/core/World.h"
#include "engine/ui/graphics/Text.h"
#include "foundation/application/Main.h"
#include "foundation/records/UserData.h"
#include "play/PlayTest.h"
#include "presentation/results/EndlessPlayResultManager.h"

namespace Kovra {

/// A game of endless play in its real scene. The save record lasts from one game to the next.
class EndlessTest : public PlayTest {
protected:
    /// Long enough for a result with many banners.
    static constexpr int ResultPatience = 60 * 90;

    /// A board of 10 × 10 with holes in these cells only.
    void StartEndless(const std::vector<int>& holes = {}) {
        EndlessPlayStageData stage = EndlessPlayStageData::CreateDebugStageData();
        stage.InitHoleCount = 0;
        for (const int cell : holes) stage.HoleTypes[cell] = 1;
        Start(stage, 1, "EndlessPlay");
    }

    static EndlessPlayGameData& Endless() {
        return dynamic_cast<EndlessPlayGameData&>(*CurrentGame::Data());
    }
    static UserData& Record() { return *Main::Instance()->UserData; }
    static EndlessModePlayData& Statistics() { return Record().EndlessModePlayData; }
    static Ref<EndlessPlayResultManager> Result() {
        return World::FindFirst<EndlessPlayResultManager>();
    }
    static std::string TextOf(std::string_view name) {
        return World::FindObject(name, true)->GetComponent<Text>()->Value;
    }

    static int Line() { return Endless().GetGameOverOzonCount(); }
    /// A little above the whole number, so that it stays there for a second or two.
    static void SetLine(int line) {
        Endless().ReduceGameOverOzonCount(1000);
        Endless().ReduceGameOverOzonCount(20 - (static_cast<float>(line) + 0.1f));
    }

    /// Lets the combo clock run out now, and the next frame resolve its groups.
    void EndCombo() {
        Status().ComboTime = FrameSeconds / 2;
        Game->Step(2);
    }

    void WaitFor(std::string_view control) {
        ASSERT_TRUE(
            Game->StepUntil([&] { return Game->FindControl(control).has_value(); }, ResultPatience))
            << control;
    }

    /// Lets the line reach the ozone, declines the continue, and waits for the result to begin.
    void Lose() {
        SetLine(100);
        Game->PressWhenReady("CloseButton");
        ASSERT_TRUE(Game->StepUntil([] { return Result()->ResultData() != nullptr; }));
    }

    void CloseResult() {
        Game->PressWhenReady("CloseButton", ResultPatience);
        Game->WaitForScene("StandAloneTitle");
    }
};

}  // namespace Kovra
