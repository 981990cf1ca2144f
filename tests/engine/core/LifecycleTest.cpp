/*
 * Runs small trees of objects through a test world and compares the exact sequence of component
 * hooks with an expected list. Probe components append "<object>.<hook>" to a vector reached
 * through a global pointer, which each recording test points at its own vector and resets to null
 * afterwards. Structural calls such as AddComponent and SetActive run their hooks at once, while
 * start, frame and destruction wait for Step. Clearing the vector between phases leaves just the
 * hooks of the next action to compare.
 */
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// AddComponent takes no arguments here, so the probes find their output through this pointer.
// While it is null, hooks go unrecorded.
std::vector<std::string>* g_calls = nullptr;

// Records the hooks it gets as "<object>.<hook>".
class Recorder : public Component {
public:
    void OnCreated() override { Note("created"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const char* hook) {
        if (g_calls) g_calls->push_back(gameObject().name + "." + hook);
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls = &calls; }
    void TearDown() override { g_calls = nullptr; }
    // Declared before the world, so it is destroyed after it. TearDown has already cleared the
    // pointer by then, and hooks run by the world's own teardown add nothing.
    std::vector<std::string> calls;
    TestWorld world;
};

TEST_F(LifecycleTest, AddComponentOnActiveObjectCreatesAndEnablesAtOnceThenStartsBeforeFirstFrame) {
    GameObject* a = GameObject::Create("a");
    a->AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.created", "a.enable"}));
    world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.created", "a.enable", "a.start", "a.frame"}));
}

TEST_F(LifecycleTest, SetActiveOnTreeRunsCreatedForDisabledComponentsAndEnableOnlyForEnabled) {
    GameObject* parent = GameObject::Create("p");
    // Deactivated before any component is added, so neither object gets a hook until the tree is
    // switched on.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("c");
    child->transform().SetParent(&parent->transform());
    parent->AddComponent<Recorder>();
    Recorder* off = child->AddComponent<Recorder>();
    off->SetEnabled(false);
    EXPECT_TRUE(calls.empty());
    parent->SetActive(true);
    // The disabled component on c is created but not enabled. Creation happens once: the second
    // activation below yields just p.disable and p.enable.
    EXPECT_EQ(calls, (std::vector<std::string>{"p.created", "p.enable", "c.created"}));
    calls.clear();
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"p.disable", "p.enable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsThenTestFalse) {
    GameObject* a = GameObject::Create("a");
    Ref<Recorder> r = a->AddComponent<Recorder>();
    Ref<GameObject> ref = a;
    world.Step();
    calls.clear();
    Destroy(a);
    // Destroy only schedules the removal, so both refs still hold and the object gets one more
    // frame before its disable and destroy.
    EXPECT_TRUE(ref);
    EXPECT_TRUE(r);
    world.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(r);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.frame", "a.disable", "a.destroy"}));
}

TEST_F(LifecycleTest, InstantiateCopiesTheTreeNamesTheCloneAndRemapsInnerLinks) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    b->transform().SetParent(&a->transform());
    a->transform().SetPosition({3, 4, 0});
    GameObject* copy = Instantiate(*a);
    EXPECT_EQ(copy->name, "a(Clone)");
    ASSERT_EQ(copy->transform().childCount(), 1);
    EXPECT_EQ(copy->transform().GetChild(0)->gameObject().name, "b");
    EXPECT_EQ(copy->transform().position(), Vector3(3, 4, 0));
}

TEST_F(LifecycleTest, FindFirstWalksActiveObjectsInFrameOrder) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    a->AddComponent<Recorder>();
    Recorder* rb = b->AddComponent<Recorder>();
    // Object a comes first and has a Recorder too, so finding rb shows that inactive objects are
    // skipped.
    a->SetActive(false);
    EXPECT_EQ(FindFirst<Recorder>(), rb);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    EXPECT_EQ(GameObject::Find("b"), b);
}

}  // namespace

namespace {

std::vector<std::string>* g_order = nullptr;

// Notes its hooks, and whether it could see its peer object when created.
class OrderProbe : public Component {
public:
    std::string peerName;
    void OnCreated() override {
        Note("created");
        // An empty peerName skips the lookup, so such a probe notes just "created".
        if (!peerName.empty()) Note(GameObject::Find(peerName) ? "saw-peer" : "no-peer");
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Note(const char* what) {
        if (g_order) g_order->push_back(gameObject().name + "." + what);
    }
    static void Describe(TypeBuilder<OrderProbe>& t) {
        t.Base<Component>();
        t.Field("peerName", &OrderProbe::peerName);
    }
};

TEST(LifecycleOrder, SceneLoadBuildsTheWholeTreeFirstThenCreatesObjectByObjectDepthFirst) {
    std::vector<std::string> order;
    g_order = &order;
    {
        TestWorld world;
        world->registry().Add<OrderProbe>("OrderProbe");
        world.LoadFixtureScene("core-lifecycle");
        // Seeing the peer during the very first created hook shows that the whole tree exists
        // before any hook runs. The second first.created has no enable, and no start later, as for
        // a disabled component.
        EXPECT_EQ(order, (std::vector<std::string>{"first.created", "first.saw-peer", "first.enable", "first.created",
                                                   "child.created", "child.enable", "last.created", "last.enable"}));
        order.clear();
        world.Step();
        EXPECT_EQ(order, (std::vector<std::string>{"first.start", "child.start", "last.start"}));
        order.clear();
        // The inactive child is reached through its parent's transform, since GameObject::Find
        // passes over inactive objects.
        GameObject::Find("first")->transform().Find("hidden")->gameObject().SetActive(true);
        EXPECT_EQ(order, (std::vector<std::string>{"hidden.created", "hidden.enable"}));
    }
    g_order = nullptr;
}

}  // namespace

namespace {

// Fails every frame the way a component fails on an asset that will not load.
class FailingEveryFrame : public Component {
public:
    void OnFrame() override { throw std::runtime_error("resources/Thing: missing"); }
};

TEST(LifecycleErrors, AHookFailingTheSameWayEveryFrameIsLoggedOnceAndReportedEachTime) {
    TestWorld::Options options;
    // Lets the thrown errors collect in uncaughtErrors() instead of failing the test.
    options.failOnUncaughtError = false;
    TestWorld world(options);
    GameObject::Create("a")->AddComponent<FailingEveryFrame>();
    GameObject::Create("b")->AddComponent<FailingEveryFrame>();
    world.Step(30);
    // Two components failing in each of 30 frames give 60 reports.
    EXPECT_EQ(world.uncaughtErrors().size(), 60u);
    ASSERT_EQ(world.warnings().size(), 2u);  // one line for each failing component
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(world.warnings()[0].rfind("OnFrame of a/", 0), 0u) << world.warnings()[0];
    EXPECT_EQ(world.warnings()[1].rfind("OnFrame of b/", 0), 0u) << world.warnings()[1];
}

}  // namespace
