/*
 * Steps one menu frame by frame and checks the order in which it opens, runs and closes, with and
 * without a script. OpenMenu prepares a PlainMenu, a hidden panel and a SequenceListener, and
 * Watch turns each frame into one string of what changed. The scripts report by logging errors, so
 * their calls are read from the same log as real errors. The last tests cover commands with
 * arguments and the making of a menu's data record.
 */
#include "engine/core/World.h"
#include "foundation/application/Main.h"
#include "foundation/events/EventListenerBase.h"
#include "foundation/scenes/MenuScene.h"
#include "menus/core/MenuData.h"
#include "menus/core/MenuDataManager.h"
#include "menus/core/MenuProcessorBase.h"
#include "menus/core/MenuProcessorFactory.h"
#include "menus/core/RunCommandExecuterUI.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

using AppDefine::MenuType;
using testing::ElementsAre;
using testing::HasSubstr;

/// A menu that its processor's base runs alone.
struct PlainMenu : MenuScene {
    std::string Script;

    std::unique_ptr<ProcessorBase> CreateProcessor() override {
        // Script is read here, so it must be set before the menu asks for its processor.
        return std::make_unique<MenuProcessorBase>(Script, nullptr, SceneObjectContainerManager);
    }
};

struct SequenceListener : EventListenerBase {
    // Collects names until Watch empties it, so two events in one frame would show up joined
    // together.
    std::string Heard;

    bool CanExec(PlayerType side, EventType type) override {
        return side == PlayerType::I && type == EventType::Sequence;
    }
    void OnExecute(IEventParam* param) override {
        Heard += EnumName(dynamic_cast<SequenceEventParam&>(*param).Type);
    }
};

class MenuProcessorTest : public EngineTest {
protected:
    MenuProcessorTest() { Main::Init(); }
    ~MenuProcessorTest() override {
        // The world goes first, so that its components are destroyed while Main still exists.
        World::Get().Clear();
        Main::Shutdown();
    }

    void OpenMenu(std::string script) {
        Menu = Root->AddComponent<PlainMenu>();
        Menu->Script = std::move(script);
        Menu->SceneObjectContainerManager.AffterActivateObjects = {_panel};
        // Hidden before the first step, or the opening's first change would not be visible to
        // Watch.
        _panel->SetActive(false);
        _listener = Root->AddComponent<SequenceListener>();
    }

    /// What happened in each of the next frames: the panel's changes, events and script calls.
    std::vector<std::string> Watch(int frames) {
        std::vector<std::string> seen;
        for (int frame = 0; frame < frames; ++frame) {
            const bool wasShown = _panel->IsActiveSelf();
            Step();
            std::string what = std::exchange(_listener->Heard, "");
            if (_panel->IsActiveSelf() != wasShown) what += wasShown ? "hidden" : "shown";
            for (const std::string& error : TakeErrors()) {
                // Keeps the text between the angle brackets. Without a '<', find gives npos and
                // adding 1 wraps to 0, so an ordinary error is kept from its start and spoils the
                // expected list.
                const std::size_t start = error.find('<') + 1;
                what += error.substr(start, error.find('>') - start);
            }
            seen.push_back(what);
        }
        return seen;
    }

    Ref<SceneObject> Root = SceneObject::Create("Root");
    Ref<PlainMenu> Menu;

private:
    Ref<SceneObject> _panel = SceneObject::Create("Panel");
    Ref<SequenceListener> _listener;
};

TEST_F(MenuProcessorTest, AMenuOpensAndClosesOneStepAFrame) {
    OpenMenu("Lua/Test/LoudMenu");
    EXPECT_THAT(Watch(9), ElementsAre("shown", "hidden", "shown", "script start userdata", "",
                                      "EarlyStart", "Start", "", "script update"));
    // The script still updates in the first frame after this call, and the closing events begin
    // only in the one after.
    Menu->MenuProcessor()->SetFinish();
    EXPECT_THAT(Watch(4), ElementsAre("script update", "EarlyEnd", "End", "script end"));
}

TEST_F(MenuProcessorTest, AMenuWithoutAScriptTakesTheSameStepsAndIgnoresCommands) {
    OpenMenu("");
    // The same nine frames as with a script, with blanks in the fourth and the ninth, where the
    // script would have spoken.
    EXPECT_THAT(Watch(9),
                ElementsAre("shown", "hidden", "shown", "", "", "EarlyStart", "Start", "", ""));
    EXPECT_NO_THROW(Menu->RunCommand("Anything"));
}

TEST_F(MenuProcessorTest, AButtonsCommandReachesTheScriptWithItsArguments) {
    OpenMenu("Lua/Test/LoudMenu");
    // The menu needs a frame to set up its script before a command can reach it.
    Step();
    const auto button = Root->AddComponent<RunCommandExecuterUI>();
    // Each argument is a type letter, '@' and the value. In the second call 2 comes out as 2.0,
    // which shows that it arrived as a float, and the empty string leaves two spaces in a row.
    button->RunCommand("Echo,i@3,f@1.5,s@sky,b@true");
    button->RunCommand("Echo,i@4,f@2,s@,b@false");
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("<3 1.5 sky true>"), HasSubstr("<4 2.0  false>")));
    // Tried twice, since the first failure must not change how the next call is answered.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT([&] { button->RunCommand("Fly"); }, ThrowsWith("method Fly not found!"));
    }
}

TEST_F(MenuProcessorTest, TheRecordIsMadeOnceForItsMenuAndItsClockRuns) {
    const auto manager = Root->AddComponent<MenuDataManager>();
    // Asking for an unknown type gives null and doesn't use up the manager's single record, which
    // is made just below.
    for (const MenuType unknown : {MenuType::None, static_cast<MenuType>(11)}) {
        EXPECT_EQ(manager->CreateMenuType(unknown), nullptr);
    }
    const auto* title =
        dynamic_cast<StandAloneTitleData*>(manager->CreateMenuType(MenuType::StandAloneTitle));
    ASSERT_NE(title, nullptr);
    EXPECT_NE(title->StandAloneDataManager.GetParam(), nullptr);

    Step(30);
    // A second type is refused and the first record stays. Its clock reads 0.5 s after 30 frames
    // at 60 a second.
    EXPECT_EQ(manager->CreateMenuType(MenuType::Ending), nullptr);
    EXPECT_EQ(manager->MenuData(), title);
    EXPECT_NEAR(title->Timer.NowTime(), 0.5f, 0.001f);

    SceneObjectContainerManager objects;
    EXPECT_EQ(MenuProcessorFactory().CreateMenuProcessor(MenuType::None, nullptr, objects),
              nullptr);
}

}  // namespace
}  // namespace Kovra
