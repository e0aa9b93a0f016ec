/*
 * Pins down the life of objects and components in a world: the order of their hooks, deferred
 * destruction, references, copies, faulty content, routines and scene loads. A probe component
 * writes each hook into one global trace, and the routines write there too, so a whole frame can
 * be compared as a single string. Tests hang actions on a hook to change the world in the middle
 * of a frame, then step and take the trace.
 */
#include <fmt/format.h>

#include "engine/core/ComponentTypes.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"

namespace Kovra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Global, so that it outlives the probes that write their last hooks into it.
std::vector<std::string> trace;

std::string TakeTrace() {
    // The exchange empties the trace, so each check sees only what happened since the one before.
    return fmt::format("{}", fmt::join(std::exchange(trace, {}), " "));
}

/// Notes each of its hooks, and lets a test hang an action on one.
class Probe : public Component {
public:
    bool IsRoot = false;
    int Number = 0;
    Ref<Probe> Partner;
    std::vector<Ref<SceneObject>> Objects;
    Event<bool> OnPoke;
    // Keyed by the hook's name as Note gets it, such as "Update" or "Destroy".
    std::map<std::string, std::function<void()>> Actions;

    void Describe(Fields& fields) override {
        fields("root", IsRoot);
        fields("number", Number);
        fields("partner", Partner);
        fields("objects", Objects);
        fields("onPoke", OnPoke);
        fields.Method("Add", this, &Probe::Add);
    }

private:
    void Add(int amount) { Number += amount; }
    void Note(const std::string& hook) {
        trace.push_back(Object().Name + "." + hook);
        // Extracting takes the action out of the map before it runs, so it runs once only, and the
        // node keeps it alive even if it destroys this probe or sets a new action.
        if (const auto action = Actions.extract(hook)) action.mapped()();
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("Late"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    bool StartsFirst() const override { return IsRoot; }
};

class WorldTest : public EngineTest {
protected:
    // Content names the component by its type, so Probe has to be registered before Make can read
    // it.
    WorldTest() { ComponentTypes::Get().Add<Probe>(); }

    // Awake and OnEnable have run by the time this returns, as the object is active; Start waits
    // for a frame.
    Ref<Probe> Add(std::string name, SceneObject* parent = nullptr) {
        return SceneObject::Create(std::move(name), parent)->AddComponent<Probe>();
    }
    // Lets pending Starts run, then drops the notes, so that a test begins with plain updates.
    void Settle() {
        Step();
        trace.clear();
    }
};

TEST_F(WorldTest, HooksRunInCreationOrderButTheRootStartsFirst) {
    // The trace is shared by all tests, and an earlier one may have left notes in it.
    trace.clear();
    const auto a = Make(R"({"name":"a","components":[{"$type":"Probe"}],"children":[
        {"name":"b","active":false,"components":[{"$type":"Probe"}]},
        {"name":"c","components":[{"$type":"Probe","root":true}]}]})");
    EXPECT_EQ(TakeTrace(), "a.Awake a.Enable c.Awake c.Enable");
    Step();
    // StartsFirst moves only the Start of c ahead; Update and LateUpdate keep the order of
    // creation.
    EXPECT_EQ(TakeTrace(), "c.Start a.Start a.Update c.Update a.Late c.Late");

    a->Find("b")->SetActive(true);
    a->GetComponent<Probe>()->SetEnabled(false);
    // Destruction waits for the end of the frame, so b, awake only now, still starts and updates.
    // The probe of a is already disabled and gets no second Disable.
    Destroy(a);
    Step();
    EXPECT_EQ(TakeTrace(),
              "b.Awake b.Enable a.Disable b.Start b.Update c.Update b.Late c.Late "
              "a.Destroy b.Disable b.Destroy c.Disable c.Destroy");
}

TEST_F(WorldTest, ObjectsMayBeMadeAndDestroyedDuringAnUpdate) {
    const auto a = Add("a"), b = Add("b");
    Settle();
    // The new c wakes at once and starts in this same frame, but its first Update comes in the
    // next. The object b still gets its Update, and being destroyed twice ends it once.
    a->Actions["Update"] = [&] {
        Add("c");
        Destroy(&b->Object());
        Destroy(&b->Object());
        // Destroys the probe alone, which is why the object "a" can still be found at the end.
        Destroy(a);
    };
    // An object made under one that is being destroyed wakes and then goes with it, without ever
    // starting.
    b->Actions["Destroy"] = [&] { Add("d", &b->Object()); };
    Step();
    EXPECT_EQ(TakeTrace(),
              "a.Update c.Awake c.Enable b.Update c.Start a.Late b.Late c.Late a.Disable a.Destroy "
              "b.Disable b.Destroy d.Awake d.Enable d.Disable d.Destroy");
    Step();
    EXPECT_EQ(TakeTrace(), "c.Update c.Late");
    EXPECT_TRUE(World::FindObject("a"));
}

TEST_F(WorldTest, WhatDestroyHooksHangUnderADyingObjectGoesWithIt) {
    const auto a = Add("a");
    SceneObject* const dying = &a->Object();
    // A chain: the Destroy of a hangs b under the dying object, and the Destroy of b hangs c
    // there. The world has to go on until nothing new turns up, within the same frame.
    a->Actions["Destroy"] = [&] { Add("b", dying)->Actions["Destroy"] = [&] { Add("c", dying); }; };
    Destroy(dying);
    Step();
    EXPECT_THAT(TakeTrace(), testing::EndsWith("b.Destroy c.Awake c.Enable c.Disable c.Destroy"));
    Step();
    EXPECT_EQ(TakeTrace(), "");
}

TEST_F(WorldTest, AStaleRefReadsAsNullEvenWhenItsSlotIsReused) {
    const auto stale = Add("a");
    Destroy(&stale->Object());
    // The reference holds until the frame in which the object really goes.
    EXPECT_TRUE(stale);
    Step();
    // Several new probes, so that the freed slot gets taken again; the old reference must not pass
    // for one to its new tenant.
    for (int i = 0; i < 4; ++i) Add("new");
    EXPECT_FALSE(stale);
    // Converting to a base type must not revive the reference.
    EXPECT_FALSE(Ref<Component>(stale));
    EXPECT_THAT([&] { stale->Number = 1; }, ThrowsWith("Probe"));
}

TEST_F(WorldTest, AnExceptionInAHookIsLoggedWithThePathAndTheFrameGoesOn) {
    const auto a = Add("a"), b = Add("b", &a->Object());
    Add("c");
    Settle();
    b->Actions["Update"] = [] { throw Error("boom"); };
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("a/b (Probe): boom"));
    // The exception costs b only the rest of that one hook: c still updates, and b itself still
    // gets its LateUpdate.
    EXPECT_THAT(TakeTrace(), HasSubstr("c.Update a.Late b.Late"));
}

TEST_F(WorldTest, ACopyRedirectsReferencesInsideItsTreeOnly) {
    const auto top = Make(R"({"name":"top","children":[{"name":"tree","position":[3,4],
        "components":[{"$type":"Probe","partner":"#leaf","objects":["leaf","/top"],
                       "onPoke":[{"target":"leaf","method":"Add","argument":5},
                                 {"target":"leaf","method":"SetActive"}]}],
        "children":[{"name":"leaf","components":[{"$type":"Probe","number":1}]}]}]})");
    // Only "tree" is copied. The leaf lies within it, so references to it move to the copy's leaf,
    // while "/top" lies outside and stays the original.
    const auto copy = Instantiate(*top->Find("tree"));
    const auto probe = copy->GetComponent<Probe>();

    EXPECT_EQ(copy->Position(), Vector3(3, 4, 0));
    EXPECT_EQ(probe->Partner, copy->Find("leaf")->GetComponent<Probe>());
    EXPECT_THAT(probe->Objects, ElementsAre(copy->Find("leaf"), top));
    // Add is bound to the fixed argument 5, so 1 becomes 6; SetActive has none and receives the
    // invoked false. The original leaf keeps its 1.
    probe->OnPoke.Invoke(false);
    EXPECT_EQ(probe->Partner->Number, 6);
    EXPECT_FALSE(copy->Find("leaf")->IsActiveSelf());
    EXPECT_EQ(top->Find("tree/leaf")->GetComponent<Probe>()->Number, 1);
}

TEST_F(WorldTest, FaultyContentNamesTheFileTheObjectAndTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("$type":"Prob")", "Test: a/b: unknown component \"Prob\""},
        {R"("$type":"Probe","numbr":1)", "Test: a/b (Probe): unknown field \"numbr\""},
        {R"("$type":"Probe","number":"x")", "a/b (Probe): number: expected a number"},
        {R"("$type":"Probe","partner":"..")", "partner: a has no Probe"},
        {R"("$type":"Probe","objects":[".","c"])", "objects[1]: there is no object at \"c\""},
        {R"("$type":"Probe","onPoke":{"target":".","method":"Sub"})", "no method \"Sub\""},
    };
    for (const auto& [fields, message] : cases) {
        // Doubled braces are fmt's escapes for single ones, so the three around the placeholder
        // give one real pair and the fields within it.
        const std::string json = fmt::format(
            R"({{"name":"a","children":[{{"name":"b","components":[{{{}}}]}}]}})", fields);
        EXPECT_THAT([&] { Make(json); }, ThrowsWith(message));
    }
    // A failed Make leaves nothing half built behind, not even the parent that was read without
    // fault.
    EXPECT_FALSE(World::FindObject("a"));
}

TEST_F(WorldTest, TransformsComposeAndInvert) {
    const auto parent = SceneObject::Create("parent"), child = SceneObject::Create("child");
    parent->LocalPosition = {10, 0, 0};
    parent->LocalRotation.z = 90;
    parent->LocalScale = {2, 2, 1};
    child->LocalPosition = {10, 6, 0};
    // Keeps the child's place in the world. From (10,6) the parent's position leaves (0,6),
    // undoing the 90 degrees gives (6,0), and halving for the scale gives (3,0).
    child->SetParent(parent, true);
    EXPECT_LT(glm::distance(child->LocalPosition, Vector3(3, 0, 0)), 1e-4);
    // The child's rotation and scale in the world are kept too, so a step of 1 along x stays a
    // step of 1.
    EXPECT_LT(glm::distance(child->TransformPoint({1, 0, 0}), Vector3(11, 6, 0)), 1e-4);
    EXPECT_THAT([&] { parent->SetParent(child); }, ThrowsWith("own descendant"));
}

RoutineOf<int> Inner(bool fails) {
    trace.push_back("inner");
    co_await NextFrame{};
    if (fails) throw Error("boom");
    // The task's result may arrive some frames later, so a test has to step until it does instead
    // of counting frames.
    co_return co_await TaskPool::Run([] { return 7; });
}

Routine Outer(bool fails) {
    const int result = co_await Inner(fails);
    trace.push_back(std::to_string(result));
    co_await WaitForEndOfFrame{};
    trace.push_back("end");
    co_await WaitForSeconds{0.5f};
    trace.push_back("done");
}

// Takes its parameters by value, so they live in the routine's frame; the count of owners of the
// pointer tells whether that frame is gone.
Routine Holding(std::shared_ptr<int> steps, std::function<void()> step) {
    for (;; ++*steps) {
        co_await NextFrame{};
        step();
    }
}

TEST_F(WorldTest, RoutinesNestWaitAndPassResults) {
    const auto owner = Add("a");
    // Keeps the probe's own Update notes out of the trace; a disabled component still runs its
    // routines.
    owner->SetEnabled(false);
    Settle();
    const auto routine = owner->StartRoutine(Outer(false));
    // A routine runs up to its first wait within StartRoutine itself.
    EXPECT_EQ(TakeTrace(), "inner");
    while (trace.empty()) Step();
    // The end of the frame is still to come when the result arrives, so both notes fall into one
    // Step.
    EXPECT_EQ(TakeTrace(), "7 end");
    // Half a second is 30 frames: after 29 the routine still waits, and the next one ends it.
    Step(29);
    EXPECT_TRUE(routine);
    Step();
    EXPECT_EQ(TakeTrace(), "done");
    EXPECT_FALSE(routine);

    owner->StartRoutine(Outer(true));
    Step(3);
    // The exception passes from the inner routine through the outer one, which notes no result,
    // and is logged under the owner.
    EXPECT_THAT(TakeErrors(), ElementsAre("a (Probe): boom"));
    EXPECT_EQ(TakeTrace(), "inner");
}

TEST_F(WorldTest, ARoutineEndsWithItsOwnerEvenFromWithin) {
    const std::function<void(Probe&)> endings[] = {
        [](Probe& owner) { owner.StopAllRoutines(); },
        [](Probe& owner) { owner.Object().SetActive(false); },
        [](Probe& owner) { Destroy(&owner); },
        [](Probe&) { World::Get().LoadSceneAsync("Test/Empty", LoadMode::Single); },
    };
    for (const auto& end : endings) {
        const auto owner = Add("a");
        const auto steps = std::make_shared<int>();
        owner->StartRoutine(Holding(steps, [&] { end(*owner); }));
        Step(4);
        // The step that ends the owner still returns into the routine, which counts to 1 and stops
        // for good at its next wait.
        EXPECT_EQ(*steps, 1);
        EXPECT_EQ(steps.use_count(), 1) << "the routine's frame is still there";
    }
}

TEST_F(WorldTest, ALoadKeepsOnlyKeptObjectsAndAFailedOneKeepsAll) {
    const auto kept = Add("kept"), inner = Add("inner", &kept->Object()), plain = Add("plain");
    // Marking a child keeps its whole tree: both kept and inner survive the single load below.
    KeepAcrossLoads(inner->Object());

    // The failure stays in the task until Result is asked for, and the objects of the current
    // scene remain.
    const Task<> failed = World::Get().LoadSceneAsync("Test/Missing", LoadMode::Single);
    Step();
    EXPECT_THAT([&] { failed.Result(); }, ThrowsWith("Scene/Test/Missing"));
    World::Get().LoadScene("Test/Empty", LoadMode::Additive);
    EXPECT_TRUE(plain);

    // The different case is deliberate: scene names are found regardless of it.
    World::Get().LoadScene("test/empty", LoadMode::Single);
    EXPECT_THAT(World::FindAll<Probe>(), ElementsAre(kept, inner));
    EXPECT_EQ(World::Get().Scenes().size(), 2u);
}

}  // namespace
}  // namespace Kovra
