/*
 * Checks how described records turn into JSON text and back, with a sample whose fields cover the
 * awkward kinds of value. Both directions go through the same Describe method, which fixes the
 * names and the order of the fields. Further tests cover the size limit, the wording of errors and
 * the reading of curve keys.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Fields.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

enum class Mood { Unknown = -1, Calm, Wild = 5 };

struct Inner {
    Vector2 At;
    void Describe(Fields& fields) { fields("At", At); }
};

struct Sample {
    float Ratio = 0.8f;
    // The largest 64-bit value, which a detour through a double would round.
    std::uint64_t Seed = ~0ull;
    std::int16_t Small = -2;
    // The type is qualified because the member takes the same name; in the initializer, lookup
    // before :: passes over the member.
    Kovra::Mood Mood = Mood::Wild;
    std::string Text = "あ\"";
    // vector<bool> hands out proxies instead of bool references, so it can't be read like other
    // lists.
    std::vector<bool> Flags{true, false};
    std::vector<Inner> Items{{{1, 2.5f}}};
    std::shared_ptr<Inner> Maybe;

    void Describe(Fields& fields) {
        fields("Ratio", Ratio);
        fields("Seed", Seed);
        fields("Small", Small);
        fields("Mood", Mood);
        fields("Text", Text);
        fields("Flags", Flags);
        fields("Items", Items);
        fields("Maybe", Maybe);
    }
};

TEST(FieldsTest, RecordsAreCompactOrderedAndReadBack) {
    EXPECT_EQ(ToJson(Sample()),
              R"({"Ratio":0.8,"Seed":18446744073709551615,"Small":-2,"Mood":5,"Text":"あ\"",)"
              R"("Flags":[true,false],"Items":[{"At":{"x":1,"y":2.5}}],"Maybe":null})");

    // Unknown fields are skipped, and absent ones keep their defaults, as Ratio does. An enum may
    // be given by name though it is written as a number, and a null pointer gets an object when a
    // record is there to fill it.
    const auto read = FromJson<Sample>(
        R"({"Extra":1,"Seed":18446744073709551614,"Items":[],"Mood":"Unknown","Maybe":{"At":{"y":3}}})");
    EXPECT_EQ(read.Ratio, 0.8f);
    EXPECT_EQ(read.Seed, ~1ull);
    EXPECT_TRUE(read.Items.empty());
    EXPECT_EQ(EnumName(read.Mood), "Unknown");
    EXPECT_EQ(read.Maybe->At, Vector2(0, 3));
}

TEST(FieldsTest, ARecordIsWrittenWithinALimitOnlyWhenItsWholeTextFits) {
    Sample sample;
    sample.Items.resize(1000);
    const std::string whole = ToJson(sample);
    EXPECT_EQ(ToJson(sample, whole.size()), whole);
    // One character too few gives no text at all, never a cut one.
    EXPECT_EQ(ToJson(sample, whole.size() - 1), std::nullopt);
    EXPECT_EQ(ToJson(sample, 100), std::nullopt);
}

TEST(FieldsTest, AWrongRecordNamesItsField) {
    // 32768 is one past the largest 16-bit value. An error inside a list carries the index, and
    // the 100000 open brackets must end in an error, not in an exhausted stack.
    const std::pair<std::string, const char*> cases[] = {
        {"{", "not JSON"},
        {"3", "expected a record"},
        {R"({"Small":32768})", "Small: expected a number in range"},
        {R"({"Seed":-1})", "Seed: expected a number in range"},
        {R"({"Small":1.5})", "Small: expected a whole number"},
        {R"({"Mood":"Sad"})", "Mood: expected one of Unknown, Calm, Wild"},
        {R"({"Items":[{},{"At":{"x":true}}]})", "Items[1].At: expected a number"},
        {R"({"Maybe":"Data/Secret"})", "Maybe: expected a record"},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJson<Sample>(text); }, ThrowsWith(message));
    }
}

TEST(FieldsTest, CurveKeysAreStraightWithoutSlopesAndHermiteWithThem) {
    Curve curve;
    // A key is a time and a value, with two slopes optionally after them. Halfway to 2 is linear:
    // 0.5 gives 1. From 3 to 4 the slopes are 0, so a quarter of the way gives 3/16 - 2/64 =
    // 0.15625. Outside the keys the end values hold.
    ReadContent(ParseJson("[[0,0],[2,4],[3,0,0,0],[4,1,0,0]]"), ValueOf(curve));
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(3.25f), 0.15625f);
    EXPECT_FLOAT_EQ(curve.Evaluate(9), 1);
}

}  // namespace
}  // namespace Kovra
