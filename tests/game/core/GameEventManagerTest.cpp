/*
 * Checks the game's event bus, where each static accessor hands out one subscriber list and a
 * matching static raise calls it. The fixture builds a TestWorld and gives it a fresh GameData
 * before a test body runs, because the two modal raises write isOnCanvas there. Probe components
 * subscribe, a raise calls them, and the names they append to a shared record show who ran and in
 * what order. Later tests cover the bus component that AbstractManager hands out, then the example
 * components that raise or listen through the bus. A test that creates another world works on that
 * one until it ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "game/core/ExampleEvent.h"
#include "game/core/ExampleEventListener.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/IsOnCavasTest.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::GameData;
using game::GameEventManager;
using testing_support::TestWorld;

namespace {

// The fixtures hold no resource "GameData": each world gets a fresh default state.
void GiveGameData(World& world) { world.assets().Adopt("resources/GameData", std::make_unique<GameData>()); }

// A listening component that writes what it hears into a shared record.
class Probe : public Component {
public:
    // Borrowed from the test or the fixture, and must be set before the probe hears anything,
    // since the recording listeners write through it directly.
    std::vector<std::string>* record = nullptr;
    std::vector<game::BaseItem*> items;
    std::function<void()> during;  // extra work done inside Hit

    // The name is recorded before the extra work runs, so a probe whose work throws still shows up
    // as called.
    void Hit() {
        record->push_back(gameObject().name);
        if (during) during();
    }
    void Other() { record->push_back(gameObject().name + ".other"); }
    void Fail() {
        record->push_back(gameObject().name + "!");
        throw std::runtime_error("a listener broke");
    }
    // Records the flag as it stands while the listener runs, which tells whether a raise writes
    // isOnCanvas before or after it notifies.
    void ReadFlag() { record->push_back(GameData::GetInstance()->isOnCanvas ? "on" : "off"); }
    void Take(game::BaseItem* item) { items.push_back(item); }
};

class GameEventManagerTest : public ::testing::Test {
protected:
    // The body runs once world has been built, so GameData is in place before a test first asks
    // for GetInstance.
    GameEventManagerTest() { GiveGameData(world.world()); }
    Probe* MakeProbe(const std::string& name) {
        Probe* p = GameObject::Create(name)->AddComponent<Probe>();
        p->record = &record;
        return p;
    }
    // Returns a reference, so tests can set the flag as well as read it. The instance is looked up
    // again on each call.
    bool& modal() { return GameData::GetInstance()->isOnCanvas; }

    TestWorld world;
    std::vector<std::string> record;
};

// One row per event: how to listen to it and how to raise it.
struct EventRow {
    const char* name;
    std::function<void(std::function<void()>)> listen;
    std::function<void()> raise;
};

// Builds the table from function pointers. The accessor is only called when a row's listen runs,
// so making the rows touches no subscriber list. A new event needs a row here, because the test
// that walks this table cannot notice one that has none.
std::vector<EventRow> AllEvents() {
    using G = GameEventManager;
    auto plain = [](game::Action<>& (*event)()) {
        return [event](std::function<void()> f) { event().Subscribe(std::move(f)); };
    };
    // Fits events that carry an item to a callback without arguments by dropping the item, which
    // is why these rows can raise with a null one.
    auto withItem = [](game::Action<game::BaseItem*>& (*event)()) {
        return [event](std::function<void()> f) { event().Subscribe([f](game::BaseItem*) { f(); }); };
    };
    return {
        {"IsOnCanvasEvent", plain(&G::IsOnCanvasEvent), &G::OnIsOnCanvas},
        {"IsOffCanvasEvent", plain(&G::IsOffCanvasEvent), &G::OnIsOffCanvas},
        {"OnCinematicOnEvent", plain(&G::OnCinematicOnEvent), &G::OnCinematicOn},
        {"OnCinematicOffEvent", plain(&G::OnCinematicOffEvent), &G::OnCinematicOff},
        {"OnFadeInEvent", plain(&G::OnFadeInEvent), &G::OnFadeIn},
        {"OnFadeInFinishedEvent", plain(&G::OnFadeInFinishedEvent), &G::OnFadeInFinished},
        {"OnFadeOutEvent", plain(&G::OnFadeOutEvent), &G::OnFadeOut},
        {"OnFadeOutFinishedEvent", plain(&G::OnFadeOutFinishedEvent), &G::OnFadeOutFinished},
        {"OnCommonCanvasEnableEvent", plain(&G::OnCommonCanvasEnableEvent), &G::OnCommonCanvasEnable},
        {"OnCommonCanvasDisableEvent", plain(&G::OnCommonCanvasDisableEvent), &G::OnCommonCanvasDisable},
        {"OnMovementsEnableEvent", plain(&G::OnMovementsEnableEvent), &G::OnMovementsEnable},
        {"OnMovementsDisableEvent", plain(&G::OnMovementsDisableEvent), &G::OnMovementsDisable},
        {"OnPickUpItemEvent", withItem(&G::OnPickUpItemEvent), [] { G::OnPickupItem(nullptr); }},
        {"OnPickUpItemSucceededEvent", withItem(&G::OnPickUpItemSucceededEvent),
         [] { G::OnPickupItemSucceeded(nullptr); }},
    };
}

// All rows subscribe before the first raise, so a raise that leaked into another event's list
// would put a second name in the record.
TEST_F(GameEventManagerTest, EachRaiseReachesOnlyItsOwnEventAndTheTwoModalRaisesAloneTouchTheFlag) {
    const std::vector<EventRow> rows = AllEvents();
    for (const EventRow& row : rows) {
        std::string name = row.name;
        // The name is captured by value, because the lambda stays subscribed after this loop
        // variable is gone.
        row.listen([this, name] { record.push_back(name); });
    }
    for (const EventRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string name = row.name;
        // Start each raise from the flag value it must not leave alone.
        const bool before = name != "IsOnCanvasEvent";
        // IsOnCanvasEvent starts at false and must end at true, IsOffCanvasEvent starts at true
        // and must end at false, and a row such as OnFadeInEvent starts at true and must stay
        // there.
        const bool after = name == "IsOnCanvasEvent" ? true : name == "IsOffCanvasEvent" ? false : before;
        record.clear();
        modal() = before;
        row.raise();
        EXPECT_EQ(record, std::vector<std::string>{name});
        EXPECT_EQ(modal(), after);
    }
}

// The middle one of three probes fails, so the record shows that the listener before it ran and
// that the one after it still gets its turn.
TEST_F(GameEventManagerTest, AFailingListenerIsReportedWithItsOwnerAndTheOthersRunInOrder) {
    // Kinds of failure a listener may raise, and what the report says of each:
    // a plain error, a followed dead link, and something that is not a
    // standard exception at all.
    struct Failure {
        const char* what;
        std::function<void()> fail;
        const char* reported;
    };
    const std::vector<Failure> failures = {
        {"runtime error", [] { throw std::runtime_error("broken"); }, "broken"},
        {"dead link", [] { Ref<GameObject>()->SetActive(false); }, "absent object"},
        {"non-standard", [] { throw 42; }, "not a std::exception"},
    };
    for (const auto& [what, fail, reported] : failures) {
        SCOPED_TRACE(what);
        // Each failure gets a world of its own, so the error counts below start from zero. The
        // errors are expected here, so the world is told not to fail on them.
        TestWorld::Options options;
        options.failOnUncaughtError = false;
        TestWorld local(options);
        GiveGameData(local.world());
        std::vector<std::string> heard;
        auto probe = [&](const char* name) {
            Probe* p = GameObject::Create(name)->AddComponent<Probe>();
            p->record = &heard;
            return p;
        };
        Probe* a = probe("a");
        Probe* b = probe("b");
        Probe* c = probe("c");
        b->during = fail;
        GameEventManager::IsOnCanvasEvent().Subscribe(a, &Probe::Hit);
        GameEventManager::IsOnCanvasEvent().Subscribe(b, &Probe::Hit);
        GameEventManager::IsOnCanvasEvent().Subscribe(c, &Probe::Hit);
        GameEventManager::OnIsOnCanvas();
        EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "c"}));
        // The flag is written although a listener threw, so a failure does not cut the raise short
        // between notifying and setting the flag.
        EXPECT_TRUE(GameData::GetInstance()->isOnCanvas);
        // One report, naming the listener's owner and the failure, in the log and as an uncaught error.
        ASSERT_EQ(local.uncaughtErrors().size(), 1u);
        const std::string& error = local.uncaughtErrors()[0];
        // The owner's name is followed by a slash in the report, so this search ties the error to
        // b and not to a or c.
        EXPECT_NE(error.find("b/"), std::string::npos) << error;
        EXPECT_NE(error.find(reported), std::string::npos) << error;
        EXPECT_TRUE(local.SawLog(error));
        // The failing listener stays subscribed and is called again next time.
        heard.clear();
        GameEventManager::OnIsOnCanvas();
        EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "c"}));
        // The error list is not cleared between the raises, so the second failure brings it to
        // two.
        EXPECT_EQ(local.uncaughtErrors().size(), 2u);
    }
}

// In each case heard holds the flag as seen during the raise, and after holds it once the raise
// has returned. In the first row the flag starts false, the listener writes "off", and the flag
// ends true. The rows where before equals after show that a raise writes a fixed value and does
// not toggle.
TEST_F(GameEventManagerTest, ModalRaisesNotifyFirstAndSetTheFlagAfterwardsWithOrWithoutListeners) {
    struct Case {
        bool onCanvas;  // OnIsOnCanvas, else OnIsOffCanvas
        bool before;
        bool withListener;
        std::vector<std::string> heard;
        bool after;
    };
    const std::vector<Case> cases = {
        {true, false, true, {"off"}, true},
        {false, true, true, {"on"}, false},
        {true, true, true, {"on"}, true},
        {false, false, true, {"off"}, false},
        {true, false, false, {}, true},
        {false, true, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "on " << c.onCanvas << " before " << c.before << " listener "
                                          << c.withListener);
        // A fresh world starts with empty subscriber lists, so a case without a listener really
        // has none left over from the case before.
        TestWorld local;
        GiveGameData(local.world());
        std::vector<std::string> heard;
        if (c.withListener) {
            Probe* p = GameObject::Create("p")->AddComponent<Probe>();
            p->record = &heard;
            (c.onCanvas ? GameEventManager::IsOnCanvasEvent() : GameEventManager::IsOffCanvasEvent())
                .Subscribe(p, &Probe::ReadFlag);
        }
        GameData::GetInstance()->isOnCanvas = c.before;
        c.onCanvas ? GameEventManager::OnIsOnCanvas() : GameEventManager::OnIsOffCanvas();
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(GameData::GetInstance()->isOnCanvas, c.after);
    }
}

// An entry subscribed with an owner lasts only as long as that component. A lambda without an
// owner has no such tie and stays listed through the scene loads below.
TEST_F(GameEventManagerTest, ADestroyedOwnerIsSkippedAndDroppedSoListsDoNotGrowAcrossSceneLoads) {
    Probe* a = MakeProbe("a");
    Probe* b = MakeProbe("b");
    Probe* c = MakeProbe("c");
    // This reference stays usable after the scenes are unloaded, because the list belongs to the
    // world and not to a scene.
    auto& event = GameEventManager::OnCinematicOnEvent();
    event.Subscribe(a, &Probe::Hit);
    event.Subscribe(b, &Probe::Hit);
    event.Subscribe(c, &Probe::Hit);
    int ownerless = 0;
    event.Subscribe([&] { ++ownerless; });
    Destroy(b->gameObject());
    Destroy(*c);  // the component alone
    // Lets a frame pass after both destroys, so the raise meets owners that are gone.
    world.Step();
    GameEventManager::OnCinematicOn();
    EXPECT_EQ(record, std::vector<std::string>{"a"});
    EXPECT_EQ(ownerless, 1);
    // Four entries were made; those of b and c are gone, which leaves a and the ownerless lambda.
    EXPECT_EQ(event.count(), 2u);

    // Components that subscribe when created and never unsubscribe, over
    // several scene loads: only the live ones stay listed.
    for (int load = 0; load < 3; ++load) {
        world->UnloadScenes();
        for (const char* name : {"x", "y"}) GameEventManager::OnCinematicOnEvent().Subscribe(MakeProbe(name), &Probe::Hit);
        record.clear();
        GameEventManager::OnCinematicOn();
        EXPECT_EQ(record, (std::vector<std::string>{"x", "y"}));
    }
    // The three loads added six entries. The four whose owners were unloaded again are gone, and
    // so is the one of a.
    EXPECT_EQ(event.count(), 3u);  // x, y and the ownerless one
}

// A raise works through the subscriptions as they stood when it began. So b is still called after
// a has taken it off, and c has to wait although it is already listed.
TEST_F(GameEventManagerTest, SubscriptionChangesDuringARaiseTakeEffectFromTheNextRaise) {
    Probe* a = MakeProbe("a");
    Probe* b = MakeProbe("b");
    Probe* c = MakeProbe("c");
    auto& event = GameEventManager::OnFadeOutEvent();
    // a leaves, takes b off the list and brings c in, all in the middle of the raise.
    a->during = [&] {
        // Here a removes its own entry while that entry is being called, so the running call must
        // stay valid after the removal.
        event.Unsubscribe(a, &Probe::Hit);
        event.Unsubscribe(b, &Probe::Hit);
        event.Subscribe(c, &Probe::Hit);
    };
    event.Subscribe(a, &Probe::Hit);
    event.Subscribe(b, &Probe::Hit);
    GameEventManager::OnFadeOut();
    EXPECT_EQ(record, (std::vector<std::string>{"a", "b"}));
    record.clear();
    GameEventManager::OnFadeOut();
    // Since a is no longer listed, its extra work does not run again and c is not subscribed a
    // second time.
    EXPECT_EQ(record, std::vector<std::string>{"c"});
}

// Entries are matched by owner and operation together, and equal ones are kept separately in the
// order they were made. The list starts as a.Hit, b.Hit, a.Hit, a.Other. Taking off a.Hit removes
// the third entry and not the first, so once a.Other is gone too, the raise gives a, b and not b,
// a.
TEST_F(GameEventManagerTest, DoubleSubscriptionRunsTwiceAndUnsubscribingRemovesOnlyTheMostRecentMatch) {
    Probe* a = MakeProbe("a");
    Probe* b = MakeProbe("b");
    auto& event = GameEventManager::OnMovementsDisableEvent();
    event.Subscribe(a, &Probe::Hit);
    event.Subscribe(b, &Probe::Hit);
    event.Subscribe(a, &Probe::Hit);
    event.Subscribe(a, &Probe::Other);
    GameEventManager::OnMovementsDisable();
    EXPECT_EQ(record, (std::vector<std::string>{"a", "b", "a", "a.other"}));

    EXPECT_TRUE(event.Unsubscribe(a, &Probe::Hit));
    // Not subscribed: same owner with another operation, or another owner.
    EXPECT_TRUE(event.Unsubscribe(a, &Probe::Other));
    // False means that no entry was taken off. The next raise confirms that the list stayed as it
    // was.
    EXPECT_FALSE(event.Unsubscribe(a, &Probe::Other));
    EXPECT_FALSE(event.Unsubscribe(MakeProbe("stranger"), &Probe::Hit));
    record.clear();
    GameEventManager::OnMovementsDisable();
    EXPECT_EQ(record, (std::vector<std::string>{"a", "b"}));

    // A lambda is taken off by the token its subscription returned.
    const auto token = event.Subscribe([&] { record.push_back("lambda"); });
    // This lambda has an owner and is never taken off. It shows that removing by token leaves
    // another lambda alone.
    event.Subscribe(b, [&] { record.push_back("owned lambda"); });
    EXPECT_TRUE(event.Unsubscribe(token));
    // A used token matches nothing any more, not even the lambda subscribed after it.
    EXPECT_FALSE(event.Unsubscribe(token));
    record.clear();
    GameEventManager::OnMovementsDisable();
    EXPECT_EQ(record, (std::vector<std::string>{"a", "b", "owned lambda"}));
}

// Items are compared by address, so the listeners must receive the very object that was raised and
// not an equal copy.
TEST_F(GameEventManagerTest, BothPickUpEventsPassTheSameItemToEveryListener) {
    auto item = std::make_unique<game::BaseItem>();
    for (int succeeded = 0; succeeded < 2; ++succeeded) {
        SCOPED_TRACE(succeeded ? "OnPickupItemSucceeded" : "OnPickupItem");
        auto& event = succeeded ? GameEventManager::OnPickUpItemSucceededEvent() : GameEventManager::OnPickUpItemEvent();
        // New probes in each pass let the checks expect exactly one item per probe.
        Probe* a = MakeProbe("a");
        Probe* b = MakeProbe("b");
        // Each pass must raise a different event, because the lambda below refers to this pass's
        // vector and stays subscribed after the vector is gone.
        std::vector<game::BaseItem*> seen;
        event.Subscribe(a, &Probe::Take);
        event.Subscribe([&](game::BaseItem* i) { seen.push_back(i); });
        event.Subscribe(b, &Probe::Take);
        succeeded ? GameEventManager::OnPickupItemSucceeded(item.get()) : GameEventManager::OnPickupItem(item.get());
        EXPECT_EQ(a->items, std::vector<game::BaseItem*>{item.get()});
        EXPECT_EQ(b->items, std::vector<game::BaseItem*>{item.get()});
        EXPECT_EQ(seen, std::vector<game::BaseItem*>{item.get()});
    }
}

// The same static accessor gives the list of whichever world is current. The raise in the inner
// block finds an empty list and heard stays 0; once that world ends, the outer list is back with
// its entry and the next raise makes it 1.
TEST_F(GameEventManagerTest, ListenerListsBelongToTheWorld) {
    int heard = 0;
    GameEventManager::OnFadeInEvent().Subscribe([&] { ++heard; });
    {
        // This world gets no GameData, so the event used in it is one whose raise leaves the modal
        // flag alone.
        World other;  // becomes the current world until it ends
        GameEventManager::OnFadeIn();
        EXPECT_TRUE(GameEventManager::OnFadeInEvent().empty());
    }
    EXPECT_EQ(heard, 0);
    GameEventManager::OnFadeIn();
    EXPECT_EQ(heard, 1);
}

// ---- Creating the bus component ----

TEST_F(GameEventManagerTest, TheBusIsCreatedOnceUnderItsHostAndSurvivesSceneLoads) {
    // The test has placed no bus, so this first call has to create one.
    GameEventManager* bus = game::AbstractManager::getEventManagerRef();
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->gameObject().name, "GameEventManager");
    GameObject* host = bus->gameObject().parentObject();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->name, "GameEventController");
    EXPECT_TRUE(host->scene()->isKeptScene);

    world->UnloadScenes();
    world.Step();
    EXPECT_EQ(game::AbstractManager::getEventManagerRef(), bus);
    // The equal pointer shows that the old bus is still handed out; the count adds that no second
    // one was made beside it.
    EXPECT_EQ(FindAll<GameEventManager>().size(), 1u);
    // The raise operations are reachable through it as well.
    int heard = 0;
    GameEventManager::OnCommonCanvasDisableEvent().Subscribe([&] { ++heard; });
    // The raise functions are static, so a call through the instance reaches the same list as a
    // call through the class name.
    game::AbstractManager::getEventManagerRef()->OnCommonCanvasDisable();
    EXPECT_EQ(heard, 1);
}

// The host is recognised by its name: an object called GameEventController that is already there
// becomes the parent and ends up in the kept scene. Destroying the bus object leaves its host, so
// the next request makes a new bus under it.
TEST_F(GameEventManagerTest, TheBusReusesAHostInTheSceneAndIsMadeAgainWhenDestroyed) {
    GameObject* host = GameObject::Create("GameEventController");
    GameEventManager* bus = game::AbstractManager::getEventManagerRef();
    ASSERT_NE(bus, nullptr);
    EXPECT_EQ(bus->gameObject().parentObject(), host);
    EXPECT_TRUE(host->scene()->isKeptScene);

    Destroy(bus->gameObject());
    // From here on the old bus pointer is stale and must not be followed, so the new bus is judged
    // by its parent.
    world.Step();
    GameEventManager* again = game::AbstractManager::getEventManagerRef();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject().parentObject(), host);
}

// An existing bus component is handed out whatever its object is called, and no host object is
// created for it.
TEST_F(GameEventManagerTest, ABusPlacedByHandIsTheOneHandedOutAndNoSecondIsMade) {
    GameObject* placed = GameObject::Create("MyBus");
    auto* bus = placed->AddComponent<GameEventManager>();
    EXPECT_EQ(game::AbstractManager::getEventManagerRef(), bus);
    EXPECT_EQ(FindAll<GameEventManager>().size(), 1u);
    EXPECT_EQ(GameObject::Find("GameEventController"), nullptr);
}

TEST_F(GameEventManagerTest, AFailedCreationWarnsOnceAndTheEventsStillWork) {
    game::AbstractManager::initialize("NoSuchBus");
    EXPECT_TRUE(world.SawLog("do not place GameEventManager in a scene by hand"));
    // Counted after the failed creation, so the comparison below shows that asking again returns
    // null without a further warning.
    const std::size_t warnings = world.warnings().size();
    EXPECT_EQ(game::AbstractManager::getEventManagerRef(), nullptr);
    EXPECT_EQ(world.warnings().size(), warnings);
    world.Step();
    // Once a frame has passed, nothing half made is left under the requested name.
    EXPECT_EQ(GameObject::Find("NoSuchBus"), nullptr);

    int heard = 0;
    // Subscribing and raising go through static functions and the world's lists, so they work
    // without a bus component.
    GameEventManager::OnFadeInFinishedEvent().Subscribe([&] { ++heard; });
    GameEventManager::OnFadeInFinished();
    EXPECT_EQ(heard, 1);
}

// ---- Example and test components ----

TEST_F(GameEventManagerTest, TheExampleListenerLogsOncePerRaiseAlsoAfterBeingEnabledAgain) {
    auto* listener = GameObject::Create("listener")->AddComponent<game::ExampleEventListener>();
    // Switching off and on again would leave two entries if the component subscribed anew without
    // dropping the first. The count of one below rules that out.
    listener->SetEnabled(false);
    listener->SetEnabled(true);
    GameObject::Create("raiser")->AddComponent<game::ExampleEvent>();  // raises when created
    EXPECT_TRUE(modal());
    EXPECT_EQ(GameEventManager::IsOnCanvasEvent().count(), 1u);
    EXPECT_TRUE(world.SawLog("deactivate every ui interactions"));
}

// Each raise is checked shortly before and after its moment: at 4.9 s and 5.1 s for on, at 9.9 s
// and 10.1 s for off. The margin leaves room for moments that do not fall exactly on a frame.
TEST_F(GameEventManagerTest, TheModalTestComponentRaisesOnAt5sAndOffAt10s) {
    int on = 0;
    int off = 0;
    GameEventManager::IsOnCanvasEvent().Subscribe([&] { ++on; });
    GameEventManager::IsOffCanvasEvent().Subscribe([&] { ++off; });
    GameObject::Create("tester")->AddComponent<game::IsOnCavasTest>();
    world.StepSeconds(4.9);
    EXPECT_EQ(on, 0);
    world.StepSeconds(0.2);
    EXPECT_EQ(on, 1);
    EXPECT_TRUE(modal());
    world.StepSeconds(4.8);
    EXPECT_EQ(off, 0);
    world.StepSeconds(0.2);
    EXPECT_EQ(off, 1);
    EXPECT_FALSE(modal());
    // Ten more seconds bring no further raise, so the component runs its sequence once and does
    // not repeat it.
    world.StepSeconds(10);
    EXPECT_EQ(on + off, 2);
}

}  // namespace
