/*
 * Plays the piece slots of a running game, from dealing and turning through dragging to putting or
 * cancelling. PlainStage writes an uneventful stage to a file, SlotGame starts a driver on it, and
 * the tests then act either through simulated touches or, with Take, directly on the player's
 * controller. Many checks step a frame first, since slots and destroyed pieces catch up during the
 * step. A Ref that reads false is how the tests see that a piece is gone.
 */
#include <fstream>
#include <set>

#include "actors/items/Item.h"
#include "actors/players/ActorPlayer.h"
#include "actors/players/IActorController.h"
#include "board/game/CurrentGame.h"
#include "board/holders/HolderBase.h"
#include "board/holders/HolderControllerManager.h"
#include "board/holders/HolderStateObserver.h"
#include "board/holders/ItemTetriminoHolderController.h"
#include "board/input/TouchGamePadUI.h"
#include "board/pieces/ItemTetrimino.h"
#include "board/pieces/TetriminoController.h"
#include "board/pieces/TetriminoFactory.h"
#include "board/pieces/TetriminoPieceImage.h"
#include "drive/Driver.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"
#include "foundation/scenes/GamePlayScene.h"
#include "foundation/stages/SinglePlayStageData.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

using Shape = PieceData::TetriminoType;

// The side of one board cell in world units. A piece in the hand is scaled to it.
constexpr float Pitch = 71;

MATCHER_P(IsNear, expected, fmt::format("is near ({}, {})", expected.x, expected.y)) {
    *result_listener << fmt::format("({}, {})", arg.x, arg.y);
    // Arguments may be 3D positions; the conversion to Vector2 leaves depth out of the comparison.
    return glm::distance(Vector2(arg), expected) < 0.05f;
}

/// The file of a 10 × 10 stage on which nothing happens, and which is never cleared.
struct PlainStage {
    PlainStage() {
        SinglePlayStageData stage{
            .PlayTime = 999, .GameClearOzonCount = 100, .Width = 10, .Height = 10};
        // Both lists need one entry per cell, 10 × 10 = 100, as a list of another length is
        // refused when the stage is loaded.
        stage.HoleTypes = stage.PlayerTypes = std::vector<int>(100);
        stage.HoleTypes[0] = 1;
        stage.ZevirData.clear();
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before a driver opens it.
        std::ofstream(File) << ToJson(stage);
    }

    // Folder has to be declared before File, whose initialiser uses it.
    TemporaryFolder Folder;
    std::filesystem::path File = Folder.Path() / "stage.json";
};

/// A game of that stage, just started.
struct SlotGame : PlainStage, Driver {
    // PlainStage is the first base, so the stage file is written before Driver starts on it, and
    // the folder outlives the driver at the end.
    explicit SlotGame(std::uint32_t seed = 1)
        : Driver({.Scene = "Test/Slots", .Seed = seed, .StageFile = File}) {
        const auto root = World::FindFirst<GamePlayScene>();
        EXPECT_TRUE(StepUntil([&] { return root->IsFinishInitialize() && root->IsEnabled(); }));
        Step(2);
    }

    static Ref<TetriminoHolderController> Slot(int id) {
        return World::FindFirst<HolderControllerManager>()
            ->GetHolderControllerFromID(static_cast<HolderID>(id))
            .As<TetriminoHolderController>();
    }
    static IActorController& Hand() { return *CurrentGame::User(PlayerType::I)->OwnerController; }

    /// Takes a slot's piece into the hand and lets go of it again.
    static void Take(TetriminoHolderController* slot, ActionState outcome) {
        // The outcome has to be set between taking the slot and letting go, because letting go
        // acts on it. In an ordinary slot Cancel leaves the piece there, while None uses it up and
        // a new one is dealt.
        Hand().SetTetriminoHolderController(slot);
        Hand().SetActionState(outcome);
        Hand().SetTetriminoHolderController(nullptr);
    }

    // World coordinates have their origin in the middle of a 756 × 1344 screen with y upwards;
    // pixels start at a corner with y downwards.
    static Vector2 Pixel(Vector2 world) { return FlipY(world + Vector2(378, 672)); }
    // Gives the centre of a cell, with rows counted downwards from the board's top left corner at
    // (-355, 392). Cell (4, 5) lies at x = -355 + 71 × 4.5 = -35.5 and y = 392 - 71 × 5.5 = 1.5.
    static Vector2 Cell(int x, int y) {
        return Vector2(-355, 392) + Pitch * Vector2(x + 0.5f, -y - 0.5f);
    }

    /// Slides off the slot, which picks its piece up.
    void Pick(int id) {
        // The finger must leave the slot while it is down, as a press and release on the spot
        // would turn the piece instead.
        const Vector2 slot = Slot(id)->Object().Position();
        Down(Pixel(slot));
        MoveTo(slot + Vector2(0, 110));
    }
    void MoveTo(Vector2 world) {
        Move(Pixel(world));
        Step(2);
    }
};

using SlotTest = LoggedTest;

TEST_F(SlotTest, ASeedDealsTheSameBagsEveryTime) {
    const auto deal = [](std::uint32_t seed) {
        SlotGame game(seed);
        std::vector<Shape> shapes;
        for (int id = 1; id <= 3; ++id)
            shapes.push_back(game.Slot(id)->RestingTetrimino()->TetriminoType());
        while (shapes.size() < 21) {
            // The cancelled take must not draw from the bag. If it did, the groups of seven
            // checked below would no longer be whole bags.
            game.Take(game.Slot(1), ActionState::Cancel);
            game.Take(game.Slot(2), ActionState::None);
            shapes.push_back(game.Slot(2)->RestingTetrimino()->TetriminoType());
        }
        return shapes;
    };
    const std::vector<Shape> shapes = deal(7);
    EXPECT_EQ(deal(7), shapes);
    EXPECT_NE(deal(8), shapes);
    // 21 shapes are three bags, and each run of seven must hold seven different shapes.
    for (auto bag = shapes.begin(); bag != shapes.end(); bag += 7) {
        EXPECT_EQ(std::set(bag, bag + 7).size(), 7u);
    }
}

TEST_F(SlotTest, EveryShapeStaysCentredInItsSlotAsTapsTurnIt) {
    SlotGame game;
    const auto slot = game.Slot(1);
    for (int dealt = 0; dealt < 15; ++dealt) {
        // This handle is still used after the shape is changed below, so that change has to
        // reshape the resting piece and not replace it.
        const Ref<TetriminoBase> piece = slot->RestingTetrimino();
        // By now a whole bag has been seen; the rest become bars, as under the item.
        if (dealt >= 12) slot->SetTetriminoFromType(Shape::I);
        for (int turns = 1; turns <= 4; ++turns) {
            game.Tap(game.Pixel(slot->Object().Position()));
            // The extremes start reversed so that the first image sets both. Their midpoint is the
            // centre of the bounding box; an average of the images would be off for lopsided
            // shapes such as L.
            Vector2 low(1e6f), high(-1e6f);
            for (const auto& image :
                 piece->Object().GetComponentsInChildren<TetriminoPieceImage>()) {
                low = glm::min(low, Vector2(image->Object().Position()));
                high = glm::max(high, Vector2(image->Object().Position()));
            }
            EXPECT_EQ(piece->RotateCount(), turns);
            EXPECT_THAT((low + high) / 2.0f, IsNear(Vector2(slot->Holder()->Object().Position())));
        }
        game.Take(slot, ActionState::None);
        game.Step();
        EXPECT_FALSE(piece);
    }
}

TEST_F(SlotTest, ADraggedPieceLocksToTheGridAndSnapsBackOntoItsSlot) {
    SlotGame game;
    game.Pick(2);
    TetriminoController& drag = game.Hand().TetriminoController();
    ASSERT_TRUE(drag.TargetTetrimino());
    EXPECT_EQ(drag.TargetTetrimino()->Object().LocalScale, Vector3(Pitch, Pitch, 1));

    // The scene's lock rate is 0.1 and its curve rate 0.3, along a straight curve.
    const Vector2 cell = game.Cell(4, 5), slot = game.Slot(2)->Object().Position();
    const auto right = [&](float cells) { return cell + Vector2(cells * Pitch, 0); };
    // Offsets from the cell's centre are in cells: 0.04 counts as none, 0.1 leaves 0.05, and -0.4
    // is held at -0.15, so the piece never strays far from its cell. A lift of 2 puts it two rows
    // above the finger. Off the board, or with the lock off, it follows the finger exactly. Near
    // its slot, an offset of (60, 70) still snaps back and (70, 70) does not.
    const struct {
        const char* Name;
        Vector2 Finger, Piece;
        float Lift = 0;
        bool GridLock = true;
    } cases[] = {
        {"in the lock square", right(0.04f), cell},
        {"in the band", right(0.1f), right(0.05f)},
        {"beyond the band", right(-0.4f), right(-0.15f)},
        {"off the board", {0, 500}, {0, 500}},
        {"lifted", right(0.04f), game.Cell(4, 3), 2},
        {"without grid lock", right(0.4f), right(0.4f), 0, false},
        {"near its slot", slot + Vector2(60, 70), slot},
        {"beside its slot", slot + Vector2(70, 70), slot + Vector2(70, 70)},
    };
    for (const auto& c : cases) {
        // Both settings are written for each case, so the lifted and the unlocked ones do not
        // carry over to those that follow.
        drag.MoveOffset = c.Lift;
        drag.EnableGridLock = c.GridLock;
        game.MoveTo(c.Finger);
        EXPECT_THAT(drag.TetriminoWorldPosition(), IsNear(c.Piece)) << c.Name;
    }
}

TEST_F(SlotTest, TheCirclePadIsCaughtWhereItLiesAndTurnsThePieceOnATap) {
    SlotGame game;
    const auto pad = World::FindFirst<TouchGamePadUI>();
    EXPECT_FALSE(pad->IsVisible());
    game.Pick(1);
    const Ref<TetriminoBase> piece = game.Hand().LockTetrimino();
    game.MoveTo(game.Cell(4, 4));
    game.Step(20);
    game.Up();
    EXPECT_TRUE(pad->IsVisible());
    EXPECT_EQ(piece->State(), TetriminoState::PutReady);

    // This drag starts far from the circle, so the waiting piece must stay where it is.
    game.Drag(game.Pixel(game.Cell(9, 0)), game.Pixel(game.Cell(8, 0)), 3);
    EXPECT_THAT(piece->Object().Position(), IsNear(game.Cell(4, 4))) << "dragged outside";
    // The finger lands one cell to the right of the piece and moves two rows down. The piece moves
    // by the same two rows and keeps its distance, without jumping under the finger.
    game.Drag(game.Pixel(game.Cell(5, 4)), game.Pixel(game.Cell(5, 6)), 20);
    EXPECT_THAT(piece->Object().Position(), IsNear(game.Cell(4, 6))) << "dragged inside";

    EXPECT_EQ(piece->RotateCount(), 0);
    game.Tap(game.Pixel(game.Cell(4, 6)));
    game.Step();
    EXPECT_EQ(piece->RotateCount(), 1);

    // Left alone, the waiting piece is put by itself, and the pad disappears with it a frame
    // later.
    EXPECT_TRUE(game.StepUntil([&] { return !piece; }));
    game.Step();
    EXPECT_FALSE(pad->IsVisible());
}

TEST_F(SlotTest, ACancelledPieceGoesBackAndAPutOneClosesTheSlotsForTheCoolTime) {
    SlotGame game;
    const Ref<TetriminoBase> piece = game.Slot(3)->RestingTetrimino();
    const auto drop = [&](Vector2 world) {
        game.Pick(3);
        // The slot's piece is in the hand, so a second attempt to lock the slot has to fail.
        EXPECT_FALSE(game.Slot(3)->Lock());
        game.MoveTo(world);
        game.Up();
        EXPECT_TRUE(game.StepUntil([&] { return !game.Slot(3)->IsLock(); }));
        game.Step(2);
    };

    // The board's top edge is at 392, so a drop at 550 is outside it and cancels: the very same
    // piece returns, at less than its size in the hand.
    drop({0, 550});
    EXPECT_EQ(game.Slot(3)->RestingTetrimino(), piece);
    EXPECT_EQ(piece->State(), TetriminoState::Standby);
    EXPECT_LT(piece->Object().LocalScale.x, Pitch);

    drop(game.Cell(4, 4));
    EXPECT_FALSE(piece);
    EXPECT_TRUE(game.Slot(3)->RestingTetrimino());
    // Slot 1 was never touched, yet it refuses too: the cool time after a put closes the other
    // slots as well, until it has run out.
    EXPECT_FALSE(game.Slot(1)->Lock());
    EXPECT_TRUE(game.StepUntil([&] { return game.Slot(1)->CanLock(); }));
}

TEST_F(SlotTest, APieceThatSkipsTheCoolTimeNeverClosesTheSlots) {
    SlotGame game;
    const Ref<TetriminoBase> piece = game.Slot(1)->RestingTetrimino();
    piece->AddStatusBuff(
        std::make_shared<ActorStatusBuff>(ActorStatusBuff::BuffType::NextWaitTimeZero, 1), nullptr);
    game.Pick(1);
    game.MoveTo(game.Cell(4, 4));
    game.Up();
    // StepUntil is expected to fail here: over 120 frames slot 2 never closes. The check after it
    // shows that the piece really was put, without which this one would prove nothing.
    EXPECT_FALSE(game.StepUntil([&] { return !game.Slot(2)->CanLock(); }, 120));
    EXPECT_FALSE(piece);
}

struct UseCounter : Component, IHolderStateNortifyReceiver {
    int Uses = 0;
    // Counts each event whatever its kind, so a cancelled take that sent one would show as well.
    void RecieveEvent(HolderStateNortifyType, HolderController&) override { ++Uses; }
};

TEST_F(SlotTest, OnlyUsingThePieceEndsItsEffectsAndTellsTheReceivers) {
    SlotGame game;
    const auto slot = game.Slot(1);
    const auto counter = slot->Holder()->Object().AddComponent<UseCounter>();
    const auto effect = SceneObject::Create("Effect", &slot->Object());
    slot->AddBuffEffect(effect);

    game.Take(slot, ActionState::Cancel);
    game.Step();
    EXPECT_TRUE(effect);
    EXPECT_EQ(counter->Uses, 0);
    game.Take(slot, ActionState::None);
    game.Step();
    EXPECT_FALSE(effect);
    EXPECT_EQ(counter->Uses, 1);
}

TEST_F(SlotTest, TheSpecialSlotShowsTheSquareOfTheLevel) {
    SlotGame game;
    const auto slot = game.Slot(4);
    // Sets the special attack gauge, gives the slot one frame to follow, and returns what rests
    // there, which is nothing below 1.
    const auto at = [&](float exp) {
        game.Hand().Status().SetSpAttackExp(exp);
        game.Step();
        return slot->RestingTetrimino();
    };
    EXPECT_FALSE(at(0.9f));
    EXPECT_FALSE(slot->CanLock());

    const auto first = at(1);
    EXPECT_EQ(first->TetriminoType(), Shape::Square3x3);
    EXPECT_EQ(first->AttackLevel, AttackLevelType::Strong);
    EXPECT_TRUE(first->IsForceErase);
    // Going from 1 to 4 keeps the same object. At 2.5 the larger square replaces it, and the old
    // handle empties.
    EXPECT_EQ(at(4), first);
    EXPECT_EQ(at(2.5f)->TetriminoType(), Shape::Square4x4);
    EXPECT_FALSE(first);

    const auto last = at(6);
    EXPECT_EQ(last->AttackLevel, AttackLevelType::Special);
    // Unlike in an ordinary slot, a cancelled take from here marks the special attack and spends
    // the piece: the next look finds another 5 × 5 square. Taking an ordinary piece clears the
    // mark again.
    game.Take(slot, ActionState::Cancel);
    EXPECT_TRUE(game.Hand().Status().IsSpecialAttack);
    EXPECT_EQ(at(6)->TetriminoType(), Shape::Square5x5);
    EXPECT_FALSE(last);

    game.Take(game.Slot(1), ActionState::Cancel);
    EXPECT_FALSE(game.Hand().Status().IsSpecialAttack);
}

TEST_F(SlotTest, ASquaresPictureCoversItsCellsInTheHandAndIsCentredInTheSlot) {
    SlotGame game;
    const auto slot = game.Slot(4);
    for (const float level : {1, 2, 3}) {
        game.Hand().Status().SetSpAttackExp(level);
        game.Step(2);
        const Ref<TetriminoBase> piece = slot->RestingTetrimino();
        const auto pictureCentre = [&] {
            return piece->Object().Find("Image/Standby")->Position();
        };
        EXPECT_THAT(pictureCentre(), IsNear(Vector2(slot->Holder()->Object().Position())));

        game.Pick(4);
        game.MoveTo(game.Cell(5, 6));
        Vector2 sum(0);
        // The expected centre is the mean of the cells the piece covers, because the base cell is
        // not the middle of each square; one four cells wide has no middle cell at all.
        for (const Point2D cell : piece->PiecesRef()) sum += game.Cell(5 + cell.X, 6 + cell.Y);
        EXPECT_THAT(pictureCentre(), IsNear(sum / static_cast<float>(piece->PiecesRef().size())));
        // The forced cancel has to come before the finger lifts. Letting go over the board would
        // otherwise put the square instead of returning it.
        game.Hand().SetIsForceCancelTetrimino(true);
        game.Step();
        game.Up();
    }
}

TEST_F(SlotTest, AnItemSlotOffersEachItemsPieceOnce) {
    SlotGame game;
    const auto slot = World::FindFirst<ItemTetriminoHolderController>();
    for (int kind = 0; kind < static_cast<int>(ItemType::kMax); ++kind) {
        SCOPED_TRACE(kind);
        // The slot must be empty before each item, which also shows that the previous round's item
        // has left nothing behind.
        slot->UpdateFromManager();
        EXPECT_FALSE(slot->CanLock());

        const auto item = std::make_shared<Item>(static_cast<ItemType>(kind));
        item->Owner = item->Target = &game.Hand().Target();
        item->ControlComponent = slot;
        item->Owner->AddUseItem(item);
        slot->UpdateFromManager();
        const auto piece = slot->RestingTetrimino().As<ItemTetrimino>();
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->Item, item);
        EXPECT_EQ(piece->IsNormalTetrimino(), kind == 0 || kind == 1 || kind == 7);

        // Even a cancelled take uses the offer up: the buff goes at once and the piece by the next
        // frame.
        game.Take(slot, ActionState::Cancel);
        EXPECT_FALSE(
            item->Owner->StatusController()->HasBuff(ActorStatusBuff::BuffType::ItemTetrimino));
        game.Step();
        EXPECT_FALSE(piece);
    }
}

TEST_F(SlotTest, AFactoryMakesOnlyWhatItHasALineFor) {
    SlotGame game;
    const auto factory = game.Slot(1)->TetriminoFactory();
    EXPECT_FALSE(factory->CreateTetrimino(-1));
    EXPECT_FALSE(factory->CreateTetrimino(7));
    EXPECT_FALSE(factory->CreateTetriminoFromType(Shape::Square2x2));

    const auto piece = factory->CreateTetriminoFromType(Shape::I);
    piece->Rotate(true);
    // After the turn, both Size and the clone's logged cells are those of an upright bar, one wide
    // and four high.
    EXPECT_EQ(piece->Size, Point2D(1, 4));
    piece->Clone()->ShowLog();
    EXPECT_TRUE(Logged.Contains("(x:0 y:-2), (x:0 y:-1), (x:0 y:0), (x:0 y:1)"));
    game.Step();
}

}  // namespace
}  // namespace Kovra
