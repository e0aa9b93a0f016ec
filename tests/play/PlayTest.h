#pragma once

#include <fstream>

#include "actors/players/ActorPlayer.h"
#include "board/game/CurrentGame.h"
#include "board/holders/TetriminoHolderController.h"
#include "engine/core/Fields.h"
#include "foundation/clocks/GameTimer.h"
#include "foundation/events/EventListenerBase.h"
#include "foundation/stages/SinglePlayStageData.h"
#include "modes/core/GameProcessorBase.h"
#include "support/Bot.h"
#include "support/EngineTest.h"

namespace Kovra {

/// Notes the game's events as texts such as "Tetrimino Put" and "Combo Create 2".
class EventDiary : public EventListenerBase {
public:
    bool CanExec(PlayerType, EventType) override { return true; }

    void OnExecute(IEventParam* param) override {
        if (auto* event = dynamic_cast<SequenceEventParam*>(param)) {
            _notes.push_back("Sequence " + EnumName(event->Type));
        } else if (auto* event = dynamic_cast<TetriminoEventParam*>(param)) {
            _notes.push_back("Tetrimino " + EnumName(event->Type));
        } else if (auto* event = dynamic_cast<ComboEventParam*>(param)) {
            const bool isCreate = event->Type == ComboEventType::Create;
            _notes.push_back(isCreate
                                 ? fmt::format("Combo Create {}", event->ComboCount)
                                 : fmt::format("Combo Delete {} cells", event->TileList.size()));
        } else if (auto* event = dynamic_cast<ScoreEventParam*>(param);
                   event && event->Score != 0) {
            _notes.push_back(fmt::format("Score {}", event->Score));
        }
    }

    /// The notes since the last call that begin with `prefix`; the others are dropped.
    std::vector<std::string> Take(std::string_view prefix = "") {
        std::erase_if(_notes, [&](const std::string& note) { return !note.starts_with(prefix); });
        return std::exchange(_notes, {});
    }

private:
    std::vector<std::string> _notes;
};

/// A game of single play in its real scene, on a stage of the test's own.
class PlayTest : public LoggedTest {
protected:
    using Shape = PieceData::TetriminoType;
    using Rows = std::vector<std::string>;

    static constexpr HolderID First = HolderID::TetriminoHolder1;
    static constexpr HolderID Special = HolderID::SpTetriminoHolder;

    /// '.' is plain, 'o' a hole, 'g' gas, '#' a block and ' ' a gap. It is never cleared.
    static SinglePlayStageData MakeStage(const Rows& rows) {
        SinglePlayStageData stage{
            .PlayTime = 999, .GameClearOzonCount = 9999, .HoleTypes = {}, .ZevirData = {}};
        stage.Width = static_cast<int>(rows.front().size());
        stage.Height = static_cast<int>(rows.size());
        for (const std::string& row : rows) {
            for (const char cell : row)
                stage.HoleTypes.push_back(static_cast<int>(std::string_view(" .og#").find(cell)) -
                                          1);
        }
        return stage;
    }

    static SinglePlayStageData PlainStage() { return MakeStage(Rows(8, "........")); }

    /// Opens the stage, in place of an earlier game, and runs until play starts.
    template <class Stage>
    void Start(const Stage& stage, std::uint32_t seed = 1, const char* scene = "SinglePlay") {
        const auto file = Data.Path() / "stage.json";
        std::ofstream(file) << ToJson(stage);
        Game.reset();
        Game.emplace(DriverOptions{
            .Scene = scene, .Seed = seed, .DataFolder = Data.Path(), .StageFile = file});
        Events = SceneObject::Create("Diary")->AddComponent<EventDiary>();
        Finger.emplace(*Game).WaitForStart();
        Events->Take();
    }

    static GameView View() { return Hand::View(); }
    static GameProcessorBase& Processor() { return *GameProcessorBase::Current(); }
    static ActorStatus& Status() { return CurrentGame::User(PlayerType::I)->Status(); }
    /// Ends the game by time in the next frame.
    static void RunOutOfTime() {
        CurrentGame::Clock()->LimitTime = CurrentGame::Clock()->NowTime();
    }

    /// Makes the first slot's piece that shape, once the slot is ready.
    void Deal(Shape shape) {
        ASSERT_TRUE(Finger->WaitForSlot(First));
        const auto slot = CurrentGame::User(PlayerType::I)->FindHolderConterller(First);
        slot.As<TetriminoHolderController>()->SetTetriminoFromType(shape);
    }

    void Put(Shape shape, Point2D base) {
        Deal(shape);
        Finger->Put(First, base);
    }

    /// Fills the special gauge to its first level, and puts that 3 × 3 piece, which grows upwards
    /// from its base cell.
    void PutSpecial(Point2D base) {
        Status().SetSpAttackExp(1);
        Finger->Put(Special, base);
    }

    /// The board as `MakeStage` reads it, with 'X' for the player's tiles and 'R' for the rival's.
    static Rows Picture() {
        using enum TileStateFlag;
        const std::pair<TileStateFlag, char> marks[] = {
            {Player, 'X'},     {Enemy, 'R'}, {HoleLevel3, '#'}, {HoleLevel2, 'g'},
            {HoleLevel1, 'o'}, {Empty, ' '}, {BackGound, '.'}};
        const GameView view = View();
        Rows rows(view.Height);
        for (int index = 0; index < std::ssize(view.Cells); ++index) {
            const auto applies = [&](auto mark) {
                return (view.Cells[index] & mark.first) != None;
            };
            rows[index / view.Width] += std::ranges::find_if(marks, applies)->second;
        }
        return rows;
    }

    TemporaryFolder Data;
    std::optional<Driver> Game;
    std::optional<Hand> Finger;
    Ref<EventDiary> Events;
};

}  // namespace Kovra
