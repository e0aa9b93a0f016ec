/*
 * Keeps the component types that content may name in step with the scenes that ship. The test
 * gathers each "$type" from the JSON files of the built content and compares them with the names
 * that the game registers: a name must be found there or be excused in a list, but not both. A
 * component that is added without a place, or placed although it is excused, fails the test until
 * the list or the content is changed.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "app/Components.h"
#include "engine/core/Json.h"
#include "engine/services/Files.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

/// The game's component types that no shipped scene places, each with the reason. Anything else
/// that is listed for content to name has to be on some screen.
const std::map<std::string_view, std::string_view> LeftOut = [] {
    // The views point to string literals, which last as long as the program, so nothing has to be
    // copied. A name that is given twice keeps its first reason, since emplace doesn't replace an
    // entry.
    std::map<std::string_view, std::string_view> left;
    const auto add = [&](std::string_view why, std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) left.emplace(name, why);
    };
    add("the play screens count the score up in text",
        {"AnimationScoreUI", "ScoreSpriteUI", "SumScoreUI", "UserStatusScoreUI", "LerpNumberUI"});
    add("endless play counts its best up in text", {"HighScoreSpriteUI", "GameRecordeScoreUI"});
    add("the chain is counted in the play header, in fixed places",
        {"ChainNumberUI", "OneDigitNumberAnmationUI"});
    add("the popup over a group tells its combo count and its forecast, and nothing would set "
        "these ones' count or group",
        {"ComboCountUI", "ComboScoreUI"});
    add("single play counts the Zevirs in turning digits", {"EnemyCountBadgeUI"});
    add("the screens are drawn into an image of a fixed shape, and nothing spans the window",
        {"FitCanvas", "FitScreen"});
    add("the sample screen shows the video banner with the kind that hides it again",
        {"BannerAds"});
    add("no screen is split over added scenes that its root reads", {"CoreObjectActivator"});
    add("the objects that outlive their screens keep themselves", {"DontDestroyObject"});
    add("the volume sliders move in whole steps and write their own value, and the touch "
        "sliders show theirs in the preview beside them",
        {"SnapSlider", "SliderText"});
    add("a toggle shows its state by its own marks, also one set before its first showing",
        {"ToggleImage"});
    add("no sound is picked from several", {"MultiSERequestArgument"});
    add("the screens share from their own windows", {"Share"});
    add("the screens pause, give up and continue through their windows' buttons",
        {"PauseEvent", "PauseWithCancelTetriminoEvent", "PauseReturnEvent", "RetireEvent",
         "ContinueEvent", "ContinueCancelEvent"});
    add("a covered slot waits; the piece turns once it is in hand", {"FactoryShutterEvent"});
    add("a base, which the screens use through its kinds",
        {"CacheResourceBase", "CacheResourceManager", "CountBadgeUI", "HolderShutterUI",
         "NumberAnimationUI", "NumberImageUI", "NumberSpriteUI", "NumberTextUI",
         "ResultPointMeterUI", "SERequestArgumentBase", "SpriteItemFactoryLine"});
    return left;
}();

// Walks the whole tree, because components can stand at any depth:
// {"$type":"A","items":[{"$type":"B"}]} gives both A and B. A "$type" that isn't a string is
// passed over, and plain values end the walk.
void CollectTypes(const Json& json, std::set<std::string>& types) {
    if (json.is_array()) {
        for (const Json& item : json) CollectTypes(item, types);
    } else if (json.is_object()) {
        if (const auto type = json.find("$type"); type != json.end() && type->is_string())
            types.insert(type->get<std::string>());
        for (const Json& value : json) CollectTypes(value, types);
    }
}

/// The component types that the scenes and templates of the game's own content name.
std::set<std::string> ShippedTypes() {
    std::set<std::string> types;
    const auto content = Files::ExecutableFolder() / "content";
    for (const auto& file : std::filesystem::recursive_directory_iterator(content)) {
        // Any JSON file below the content folder counts, whatever its subfolder; files of other
        // kinds are never parsed.
        if (file.path().extension() == ".json") CollectTypes(ParseJson(Files::Read(file)), types);
    }
    return types;
}

TEST(Components, EveryGameComponentIsOnAScreenOrLeftOutForAReason) {
    ComponentTypes game;
    RegisterGameComponents(game);
    const std::vector<std::string> names = game.Names();
    const std::set<std::string> shipped = ShippedTypes();
    // Were the content missing or misread, almost every component would be reported below; this
    // stops the test first with one clear failure.
    ASSERT_TRUE(shipped.contains("GamePlayScene"));

    for (const std::string& name : names) {
        const bool isLeftOut = LeftOut.contains(name);
        if (shipped.contains(name)) {
            EXPECT_FALSE(isLeftOut) << name << " is on a screen now; take it off the list";
        } else {
            EXPECT_TRUE(isLeftOut) << name << " is on no screen: place it, or say why not";
        }
    }
    // The check also runs the other way, so that a component which is renamed or removed doesn't
    // leave its excuse behind.
    for (const auto& [name, why] : LeftOut) {
        // The binary search needs the names in ascending order, so the test relies on Names()
        // giving them sorted.
        EXPECT_TRUE(std::ranges::binary_search(names, name)) << name << " is no component";
    }
}

}  // namespace
}  // namespace Kovra
