/*
 * Runs score scripts through the calculators of the three modes, first with tiny scripts made by
 * ScriptOf and then with the game's own. The small ones pin down how a Lua result becomes an int,
 * what a failed call scores and how arguments persist between calls. The real ones are checked for
 * direction alone: raising a count must raise the score, whatever the amounts are.
 */
#include "board/combos/ComboPacket.h"
#include "drive/Driver.h"
#include "foundation/storage/LocalStorage.h"
#include "modes/score/ScoreCalculators.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

using ScoreCalculatorTest = LoggedTest;

/// A script whose four entry points all run `body`.
std::string ScriptOf(const std::string& body) {
    return "local function f(args) " + body +
           " end return { StartCombo = f, FinishCombo = f, FinishGame = f, InverseTile = f }";
}

TEST_F(ScoreCalculatorTest, AResultIsTruncatedAndClampedAndAFailureScoresNothing) {
    using Limits = std::numeric_limits<int>;
    // Fractions are cut toward zero, so 12.9 gives 12 and -3.5 gives -3. 2^31 is one above the
    // largest int and is clamped to 2147483647. NaN, text and a missing result are errors that
    // score 0. The last script returns 5 on its first call and fails on its second, so a leftover
    // 5 would show up.
    const struct {
        const char* Body;
        int Score;
        bool IsError;
    } cases[] = {
        {"return 12.9", 12, false},
        {"return -3.5", -3, false},
        {"return 2^31", Limits::max(), false},
        {"return -math.huge", Limits::min(), false},
        {"return 0/0", 0, true},
        {"return 'many'", 0, true},
        {"", 0, true},
        {"if called then error('broken') end called = true return 5", 0, true},
    };
    for (const auto& given : cases) {
        MultiPlayScoreCalculator calculator;
        calculator.LoadFromString(ScriptOf(given.Body));
        // This first call sets the last script's global, so that FinishGame is the one that fails.
        calculator.StartCombo();
        EXPECT_EQ(calculator.FinishGame(0), given.Score) << given.Body;
        EXPECT_EQ(!TakeErrors().empty(), given.IsError) << given.Body;
    }
}

TEST_F(ScoreCalculatorTest, ArgumentsOutliveTheirCallAndOtherModesPacketsAreIgnored) {
    EndlessPlayScoreCalculator calculator;
    calculator.LoadFromString(ScriptOf("return args.RestTime * 100 + (args.TileCount or 0)"));
    // Leaves RestTime at 7 for the later calls; TileCount is still unset here, hence the script's
    // "or 0". With four tiles the next result is 7 * 100 + 4 = 704.
    calculator.FinishGame(7);
    EndlessPlayComboPacket own;
    own.TileNumber = 4;
    EXPECT_EQ(calculator.FinishCombo(&own), 704);

    SinglePlayComboPacket foreign;
    foreign.TileNumber = 9;
    EXPECT_EQ(calculator.FinishCombo(&foreign), 0);
    EXPECT_EQ(calculator.FinishCombo(nullptr), 0);
    // Still 704 and not 709: the foreign packet's nine tiles were never taken over.
    EXPECT_EQ(calculator.StartCombo(), 704);
}

/// Each count of the packet, raised alone, must raise the mode's score.
template <class Calculator, class Packet>
void ExpectRewards(const char* script, std::vector<int Packet::*> counts) {
    Calculator calculator;
    calculator.LoadFromString(LocalStorage::LoadLocalTextAsset(script));
    Packet packet;
    packet.ComboCount = 1;
    packet.TileNumber = 4;
    counts.insert(counts.end(), {&Packet::ComboCount, &Packet::TileNumber, &Packet::KovraLevel});
    for (const auto count : counts) {
        // Measured again in each round because earlier raises stay in the packet: ComboCount is
        // already 2 when TileNumber goes from 4 to 5. Scores are whole numbers, so a raise must be
        // worth at least one point.
        const int before = calculator.FinishCombo(&packet);
        ++(packet.*count);
        EXPECT_GT(calculator.FinishCombo(&packet), before) << script;
    }
}

TEST_F(ScoreCalculatorTest, TheScriptsRewardAllThatAComboDoes) {
    // Named so that it lives until the end of the test; a temporary would be gone before the
    // scripts are loaded.
    const Driver game({.Scene = "Empty"});
    using Single = SinglePlayComboPacket;
    ExpectRewards<SinglePlayScoreCalculator, Single>(
        "lua/Score/SinglePlay", {&Single::DeleteOzonHoleNumber, &Single::DeleteOzonGasNumber,
                                 &Single::DeleteOzonBlockNumber, &Single::KillZevirNumber});
    ExpectRewards<EndlessPlayScoreCalculator, EndlessPlayComboPacket>(
        "lua/Score/EndlessPlay", {&EndlessPlayComboPacket::DeleteOzonHoleNumber});
    ExpectRewards<MultiPlayScoreCalculator, MultiPlayComboPacket>("lua/Score/MultiPlay", {});
}

}  // namespace
}  // namespace Kovra
