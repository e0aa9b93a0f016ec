/*
 * Pins the random generators to exact numbers, so that a seed gives the same game wherever it
 * runs. The tests compare raw outputs with the published ones, then check how ranges and shuffles
 * consume them, and how RandomLocalProvider hands each thread a generator of its own. How many
 * outputs a call draws matters as much as its result, since one draw more shifts everything after
 * it.
 */
#include <set>
#include <thread>

#include <pthread.h>

#include "foundation/random/ArrayShuffle.h"
#include "foundation/random/MersenneTwisterRandom.h"
#include "foundation/random/PlatformRandoms.h"
#include "foundation/random/RandomLocalProvider.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

// The published first outputs of MT19937 for the seed 5489.
constexpr std::uint64_t Seed = 5489;
constexpr std::uint64_t Outputs[] = {3499211612, 581869302, 3890346734, 3586334585};

TEST(Random, MatchesTheReferenceGeneratorOnTheLowBitsOfTheSeed) {
    MersenneTwisterRandom random(1);
    // Seed returns the full 64 bits, but the generator uses the low 32, so the added high bits
    // change no output.
    random.SetSeed(Seed + (7ull << 32));
    EXPECT_EQ(random.Seed(), Seed + (7ull << 32));
    for (const std::uint64_t output : Outputs) EXPECT_EQ(random.UlongValue(), output);
    // Four outputs are used up and this loop takes 9995 more, so the next is the 10000th, whose
    // value the C++ standard gives for mt19937.
    for (int i = 5; i < 10000; ++i) random.UlongValue();
    EXPECT_EQ(random.UlongValue(), 4123659995u);
}

TEST(Random, RangesAreFixedFunctionsOfOneOutputEach) {
    MersenneTwisterRandom random(Seed);
    EXPECT_EQ(random.Range(5, 5), 5);  // draws nothing
    // An output is scaled, not reduced by a remainder: the first is about 0.8147 of 2^32, which
    // gives 81 of 100. The second, about 0.1355 of a span of 20, gives 2 above -10.
    EXPECT_EQ(random.Range(100), 81);
    EXPECT_EQ(random.Range(-10, 10), -8);
    EXPECT_EQ(random.IntValue(), 1742863084);
    EXPECT_EQ(random.Range(0.5f, 3.3f), 2.8380239f);

    random.SetSeed(Seed);
    EXPECT_EQ(random.Range(5.0f, 5.0f), 5.0f);  // draws all the same
    EXPECT_EQ(random.UlongValue(), Outputs[1]);
    EXPECT_TRUE(std::isfinite(random.FloatValue()));
    EXPECT_THAT([&] { random.Range(-3, 0); }, ThrowsWith("cannot end at 0"));
}

TEST(Random, ShufflesFromTheEndWithOneDrawLessThanItems) {
    MersenneTwisterRandom random(Seed);
    std::vector<int> single{1};
    ArrayShuffle(single, random);
    int items[] = {0, 1, 2, 3};
    // Swapping place 3 with 3, 2 with 0 and 1 with 1 turns 0 1 2 3 into 2 1 0 3. The single item
    // above drew nothing, so the fourth output comes next.
    ArrayShuffle(items, random);  // draws 3, 0, 1
    EXPECT_THAT(items, testing::ElementsAre(2, 1, 0, 3));
    EXPECT_EQ(random.UlongValue(), Outputs[3]);
}

TEST(Random, EveryThreadStartsFromTheSeedUntilOneIsRenamed) {
    RandomLocalProvider provider;
    EXPECT_THAT([&] { provider.GetThreadRandom(); }, ThrowsWith("before it was seeded"));
    provider.CreateLocalRandom(GeneratorOf<MersenneTwisterRandom>, Seed);
    const auto draw = [&] { return provider.GetThreadRandom().UlongValue(); };

    EXPECT_EQ(draw(), Outputs[0]);
    for (int i = 0; i < 2; ++i) std::thread([&] { EXPECT_EQ(draw(), Outputs[0]); }).join();
    // This generator is separate from the calling thread's: it starts at the first output and
    // doesn't advance the other, which goes on with its second.
    EXPECT_EQ(provider.GetRandom().UlongValue(), Outputs[0]);
    EXPECT_EQ(draw(), Outputs[1]);

    std::thread([&] {
        draw();
        pthread_setname_np(pthread_self(), "renamed");
        // After the rename this thread starts from the seed again, and so does the test's own
        // thread below, which would otherwise be at its third output.
        EXPECT_EQ(draw(), Outputs[0]);
    }).join();
    EXPECT_EQ(draw(), Outputs[0]);
}

TEST(Random, OnlyTheEngineGeneratorRestartsOnANewSeed) {
    SystemRandom system(7);
    const std::uint64_t first = system.UlongValue();
    system.SetSeed(7);
    EXPECT_NE(system.UlongValue(), first);

    EngineRandom engine(7);
    const std::uint64_t engineFirst = engine.UlongValue();
    engine.SetSeed(7);
    EXPECT_EQ(engine.UlongValue(), engineFirst);

    std::set<int> seen;
    // The upper end is excluded: 1, 2 and 3 turn up, 4 does not.
    for (int i = 0; i < 100; ++i) seen.insert(engine.Range(1, 4));
    EXPECT_THAT(seen, testing::ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace Kovra
