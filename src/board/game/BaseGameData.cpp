/*
 * Builds the state that the sides of a game share and the state each has alone. A side's
 * PlayerType value is its index in the side list, whose length is set by the constructor's seed
 * list. Most lookups go through SideOf, which throws for an index past the end.
 */
#include "board/game/BaseGameData.h"

#include "foundation/application/Main.h"
#include "foundation/random/MersenneTwisterRandom.h"
#include "foundation/random/RandomProvider.h"
#include "foundation/records/GameOptionData.h"
#include "foundation/records/UserData.h"
#include "foundation/tables/ActorTables.h"
#include "foundation/tables/ComboTables.h"

namespace Kovra {
namespace {

constexpr GeneratorType Generator = GeneratorOf<MersenneTwisterRandom>;

std::uint64_t DrawSeed() {
    return RandomProvider::Instance()->GetThreadRandom().UlongValue();
}

RandomSeeds DrawSideSeeds() {
    RandomSeeds seeds;
    std::ranges::generate(seeds, DrawSeed);
    return seeds;
}

}  // namespace

BaseGameData::BaseGameData(std::shared_ptr<BaseGameFieldData> field, std::uint64_t gameSeed,
                           std::initializer_list<std::optional<RandomSeeds>> sideSeeds)
    : FieldDataController(std::move(field)),
      ComboTimeDataManager(std::make_unique<Kovra::ComboTimeDataManager>()),
      ComboExpDataManager(std::make_unique<Kovra::ComboExpDataManager>()),
      CharactorDataManager(std::make_unique<Kovra::CharactorDataManager>()),
      _randomLocalProvider(Generator, gameSeed != 0 ? gameSeed : DrawSeed()),
      _otherUserData(std::make_unique<UserData>(UserData::CreateDefaultUserData())) {
    for (const std::optional<RandomSeeds>& given : sideSeeds) {
        Side& side = _sides.emplace_back();
        // The seeds are stored whether given or drawn, so GetUserRandomSeeds can return what is
        // needed to repeat the side's sequences.
        side.Seeds = given ? *given : DrawSideSeeds();
        for (size_t i = 0; i < side.Seeds.size(); ++i) {
            side.Providers[i].CreateLocalRandom(Generator, side.Seeds[i]);
        }
    }
}

// Defined here because the unique_ptr members need complete types to delete, and the header only
// declares them.
BaseGameData::~BaseGameData() = default;

TileGroupDataManager* BaseGameData::GetTileGroupDataManager(PlayerType side) {
    const auto index = static_cast<size_t>(side);
    return index < _sides.size() ? &_sides[index].Groups : nullptr;
}

// The first side uses the process's own user record; any further sides share one default record.
// SideOf runs first, so a missing side throws.
UserData& BaseGameData::GetUserData(PlayerType side) {
    return &SideOf(side) == &_sides.front() ? *Main::Instance()->UserData : *_otherUserData;
}

TetriminoControlParam* BaseGameData::GetUserTetriminoControlParam(PlayerType side) {
    return side == PlayerType::I ? &Main::Instance()->GameOptionData->TetriminoControlParam
                                 : nullptr;
}

RandomLocalProvider& BaseGameData::GetUserRandomProvider(PlayerType side, RandomType type) {
    return SideOf(side).Providers.at(static_cast<size_t>(type));
}

const RandomSeeds& BaseGameData::GetUserRandomSeeds(PlayerType side) {
    return SideOf(side).Seeds;
}

BaseGameData::Side& BaseGameData::SideOf(PlayerType side) {
    // A negative value becomes a huge index in this cast, so the one comparison below rejects it
    // too.
    const auto index = static_cast<size_t>(side);
    if (index >= _sides.size()) throw Error("This game has no side {}", index);
    return _sides[index];
}

}  // namespace Kovra
