// Cabinets, the chained closet, the coffin, the roll-up gate and the timed
// door, with the real hero walking in and out of their zones.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsPointerRaycaster.h"
#include "game/player/InteractionController.h"
#include "game/world/CabinetSystem.h"
#include "game/world/CoffinController.h"
#include "game/world/DefaultDoubleDoorCabinet.h"
#include "game/world/DoubleDoorClosetSystem.h"
#include "game/world/RollUpGateController.h"
#include "game/world/TimedDoorController.h"
#include "tests/game/world/PropsTestWorld.h"

using namespace engine;
using game::InteractionController;
using props_test::PropsWorld;

namespace {

// Loads the world-doors fixture and drives each door script through its public methods, checking
// which objects show, which colliders and interactions are on, and which steps are set. The hero
// starts inside the zones, so calls are accepted at first; a modal screen or moving him to x 30 is
// then used to see them refused. What lies behind a door becomes usable only when the door counts
// as open, in places a moment after the call, so frames are stepped before such checks. Saved
// states are tested by writing the steps and loading the scene again, because the scripts restore
// themselves at load.
struct DoorsWorld : PropsWorld {
    explicit DoorsWorld(double frameTime = 1.0 / 60.0) : PropsWorld("world-doors", frameTime) {}
    // Gives the enabled state of the object's first collider that is not a trigger. An object
    // without one also gives false, so a false result means little unless the same object is seen
    // to give true at another point of the test.
    bool SolidOn(const std::string& name) {
        for (BoxCollider* box : Object(name).GetComponents<BoxCollider>())
            if (!box->isTrigger) return box->enabled();
        return false;
    }
};

TEST(CabinetSystem, TapsNeedTheZoneAndNoModalScreenAndTheItemsWaitForTheOpenDoor) {
    DoorsWorld w;
    auto& cabinet = w.On<game::CabinetSystem>("Cabinet");
    auto& thing = w.On<InteractionController>("Cabinet Thing");
    ASSERT_TRUE(cabinet.canInteract) << "the hero starts in the zone";
    EXPECT_TRUE(w.Shown("Cabinet Closed"));
    EXPECT_FALSE(thing.interactionReady);
    EXPECT_FALSE(w.SolidOn("Cabinet Thing"));

    w.data().isOnCanvas = true;
    // A frame runs after each change of the modal state so that the cabinet's update sees it
    // before the next call.
    w.Step();
    cabinet.OpenDoor();
    EXPECT_TRUE(w.Shown("Cabinet Closed")) << "a modal screen is up";
    w.data().isOnCanvas = false;
    w.Step();
    cabinet.OpenDoor();
    EXPECT_TRUE(w.Shown("Cabinet Open"));
    EXPECT_FALSE(w.Shown("Cabinet Closed"));
    EXPECT_FALSE(thing.interactionReady) << "the items follow a moment later";
    w.StepSeconds(0.12);
    EXPECT_TRUE(thing.interactionReady);
    EXPECT_TRUE(w.SolidOn("Cabinet Thing"));
    EXPECT_TRUE(w.On<InteractionController>("Cabinet Item").interactionReady);
    EXPECT_TRUE(w.On<BoxCollider>("Cabinet Item").enabled());

    // Closing has no delay: the items are found off with no frame stepped, whereas after OpenDoor
    // they needed a moment to come on.
    cabinet.CloseDoor();
    EXPECT_TRUE(w.Shown("Cabinet Closed"));
    EXPECT_FALSE(thing.interactionReady);
    EXPECT_FALSE(w.SolidOn("Cabinet Thing"));

    // A close right after an open leaves nothing tappable behind the shut door.
    cabinet.OpenDoor();
    cabinet.CloseDoor();
    // The delayed switching-on from OpenDoor was still pending when the door closed. These 0.2 s
    // outlast it, so it must do nothing once the door is shut.
    w.StepSeconds(0.2);
    EXPECT_FALSE(thing.interactionReady);

    w.PutHeroAt(30);
    EXPECT_FALSE(cabinet.canInteract);
    cabinet.OpenDoor();
    EXPECT_TRUE(w.Shown("Cabinet Closed")) << "outside the zone";
    cabinet.OpenDoorFirst();
    EXPECT_TRUE(w.Shown("Cabinet Open")) << "OpenDoorFirst asks nothing";
}

TEST(CabinetSystem, SwitchesTheRaycasterOnWhileTheHeroIsNearAndNoScreenIsUp) {
    DoorsWorld w;
    auto& ray = w.On<PhysicsPointerRaycaster>("Main Camera");
    // The raycaster is switched off by hand, so finding it on at the end shows that it was turned
    // on during the update. The hero is in the zone throughout, and only the modal screen holds it
    // back.
    ray.SetEnabled(false);
    w.data().isOnCanvas = true;
    w.Step();
    EXPECT_FALSE(ray.enabled());
    w.data().isOnCanvas = false;
    w.Step();
    EXPECT_TRUE(ray.enabled());
}

TEST(DefaultDoubleDoorCabinet, ItemsAreTappableOnlyWhileBothDoorsAreOpen) {
    DoorsWorld w;
    auto& cabinet = w.On<game::DefaultDoubleDoorCabinet>("Two Doors");
    EXPECT_FALSE(w.SolidOn("Two Door Item"));
    cabinet.OpenLefTDoor();
    // fullyOpened and the item's collider are read after a frame because they are worked out from
    // both doors. Left alone gives false, left and right give true, and shutting the left gives
    // false again.
    w.Step();
    EXPECT_TRUE(w.Shown("Left Opened"));
    EXPECT_FALSE(w.Shown("Left Closed"));
    EXPECT_FALSE(cabinet.fullyOpened);
    EXPECT_FALSE(w.SolidOn("Two Door Item"));
    cabinet.OpenRightDoor();
    w.Step();
    EXPECT_TRUE(cabinet.fullyOpened);
    EXPECT_TRUE(w.SolidOn("Two Door Item"));
    cabinet.CloseLeftDoor();
    w.Step();
    EXPECT_FALSE(cabinet.fullyOpened);
    EXPECT_FALSE(w.SolidOn("Two Door Item")) << "one door shut is enough";
    EXPECT_TRUE(w.Shown("Left Closed"));

    w.data().isOnCanvas = true;
    w.Step();
    // The left door was closed above, so leftOpen staying false means that the call was refused.
    // The same holds for the call from outside the zone.
    cabinet.OpenLefTDoor();
    EXPECT_FALSE(cabinet.leftOpen) << "a modal screen is up";
    w.data().isOnCanvas = false;
    w.PutHeroAt(30);
    cabinet.OpenLefTDoor();
    EXPECT_FALSE(cabinet.leftOpen) << "outside the zone";
}

TEST(DoubleDoorClosetSystem, TheChainHoldsTheDoorsUntilUnlockedAndThenTheItemWaitsForBothDoors) {
    DoorsWorld w;
    auto& closet = w.On<game::DoubleDoorClosetSystem>("Closet");
    auto& item = w.On<InteractionController>("Closet Item");
    EXPECT_FALSE(closet.enabled()) << "no frame work while chained";
    // A disabled script gets no updates but its methods can still be called, so the chain has to
    // be checked inside the opening methods as well.
    closet.OpenLefTDoor();
    EXPECT_FALSE(closet.leftOpen);

    closet.UnlockChain();
    // Step 181 is the saved form of the unlocking; the next test sets it before a load and expects
    // the same look.
    EXPECT_TRUE(w.data().steps[181]);
    EXPECT_FALSE(w.Shown("Chain"));
    EXPECT_TRUE(w.Shown("Chain Off"));
    EXPECT_TRUE(closet.enabled());
    // The item is visible as soon as the chain is off, but its interaction stays disabled until
    // both doors are open.
    EXPECT_TRUE(w.Shown("Closet Item"));
    EXPECT_FALSE(item.enabled());
    closet.OpenLefTDoor();
    closet.OpenRightDoor();
    w.Step();
    EXPECT_TRUE(item.enabled());
    // The colliders are read by index, so their order on the object matters. The pointers are
    // fetched once and read again after the door closes.
    const auto boxes = w.Object("Closet Item").GetComponents<BoxCollider>();
    EXPECT_TRUE(boxes[0]->enabled());
    EXPECT_TRUE(boxes[1]->enabled());
    closet.CloseRightDoor();
    w.Step();
    EXPECT_FALSE(item.enabled());
    EXPECT_FALSE(boxes[0]->enabled());
    EXPECT_FALSE(boxes[1]->enabled());
    EXPECT_TRUE(boxes[2]->enabled()) << "only the first two colliders follow the doors";
}

TEST(DoubleDoorClosetSystem, ASavedChainIsOffAtLoadAndAHeldItemStaysHidden) {
    for (bool held : {false, true}) {
        SCOPED_TRACE(held ? "item held" : "item not taken");
        PropsWorld w("world-doors");  // the first load, only to reach the game state
        // The step and the inventory must be written before the second load, because the closet
        // decides at load what to show. The game data survives that load.
        w.data().steps[181] = true;
        if (held) {
            // The controller's item is of a more general type, hence the cast. The fixture's item
            // must really be an InventoryItem, or head would be null and the lines below would
            // fail.
            auto* head = dynamic_cast<game::InventoryItem*>(w.On<InteractionController>("Closet Item").item.get());
            // The item object and its name are both entered, so it counts as held whichever list
            // is consulted.
            w.data().inventoryItems.emplace_back(head);
            w.data().itemIds.push_back(head->itemName);
        }
        w.LoadFixtureScene("world-doors");
        w.Step(2);
        auto& closet = w.On<game::DoubleDoorClosetSystem>("Closet");
        EXPECT_TRUE(closet.isActivated);
        EXPECT_TRUE(closet.enabled());
        EXPECT_TRUE(w.Shown("Chain Off"));
        EXPECT_EQ(w.Shown("Closet Item"), !held);
    }
}

TEST(CoffinController, TheLidOpensAndClosesWithItsFlag) {
    DoorsWorld w;
    auto& coffin = w.On<game::CoffinController>("Coffin");
    auto& item = w.On<InteractionController>("Coffin Item");
    Transform& lid = w.Object("Lid").transform();
    // The closed place is kept from before the first call, as closing must bring the lid back to
    // it.
    const Vector3 closed = lid.localPosition();
    EXPECT_FALSE(item.interactionReady);

    // OpenDoor toggles. This call sets step 182 at once, while Opened and the item follow within
    // 0.12 s; the second call closes the lid, clears the step and turns the item off without any
    // wait.
    coffin.OpenDoor();
    EXPECT_TRUE(w.data().steps[182]) << "set at once";
    EXPECT_NEAR(lid.position().x, 1.5f, 1e-5);
    EXPECT_FALSE(coffin.Opened) << "with an item it counts as open a moment later";
    w.StepSeconds(0.12);
    EXPECT_TRUE(coffin.Opened);
    EXPECT_TRUE(item.interactionReady);

    coffin.OpenDoor();
    EXPECT_FALSE(coffin.Opened);
    EXPECT_FALSE(w.data().steps[182]) << "the next load starts it closed";
    EXPECT_FALSE(item.interactionReady);
    EXPECT_NEAR(lid.localPosition().x, closed.x, 1e-5);
    EXPECT_NEAR(lid.localPosition().y, closed.y, 1e-5);

    w.PutHeroAt(30);
    // The lid is shut at this point, so a call that got through would set step 182 again.
    coffin.OpenDoor();
    EXPECT_FALSE(w.data().steps[182]) << "outside the zone";
}

TEST(CoffinController, ASavedOpenLidIsOpenAtLoad) {
    PropsWorld w("world-doors");
    w.data().steps[182] = true;
    w.LoadFixtureScene("world-doors");
    // One frame is stepped here, not the 0.12 s needed after OpenDoor: a lid restored from its
    // step must count as open without the delay.
    w.Step();
    auto& coffin = w.On<game::CoffinController>("Coffin");
    EXPECT_TRUE(coffin.Opened);
    EXPECT_TRUE(w.On<InteractionController>("Coffin Item").interactionReady);
    EXPECT_NEAR(w.Object("Lid").transform().position().x, 1.5f, 1e-5);
}

TEST(RollUpGateController, AnUnmetConditionSpeaksAndTheFlagFollowsTheAnimator) {
    DoorsWorld w;
    auto& gate = w.On<game::RollUpGateController>("Gate");
    auto& text = w.On<InteractionController>("Gate Text");
    EXPECT_FALSE(w.Shown("Gate Light")) << "the condition was unmet at creation";
    EXPECT_FALSE(w.Shown("Garage Way"));
    gate.Roll();
    EXPECT_TRUE(text.hasInteracted()) << "the gate speaks its line";
    EXPECT_EQ(gate.gateStatus, game::RollUpGateController::GateStatus::closed);
    EXPECT_FALSE(w.data().steps[184]);

    // Step 183 is the gate's condition and step 184 its saved open state. With 183 set the first
    // Roll opens the gate and sets 184; the next one closes it and clears 184.
    w.data().steps[183] = true;
    w.Step();
    gate.Roll();
    EXPECT_EQ(gate.gateStatus, game::RollUpGateController::GateStatus::opened);
    EXPECT_TRUE(w.On<Animator>("Gate").GetBool("RollUp"));
    EXPECT_TRUE(w.data().steps[184]);
    // Status, Animator and step have changed by the time Roll returns, but the way through is
    // checked after a frame of update.
    w.Step();
    EXPECT_TRUE(w.Shown("Garage Way"));
    EXPECT_FALSE(w.Shown("Gate Light")) << "the light is decided once, at creation";
    gate.Roll();
    EXPECT_FALSE(w.data().steps[184]);

    w.PutHeroAt(30);
    // The gate is closed again, so an accepted Roll would set step 184.
    gate.Roll();
    EXPECT_FALSE(w.data().steps[184]) << "outside the zone";
}

TEST(RollUpGateController, ASavedOpenGateIsOpenAtLoad) {
    PropsWorld w("world-doors");
    // Both steps are needed before the load: 183 so that the light, decided at creation, is on,
    // and 184 so that the gate starts open.
    w.data().steps[183] = w.data().steps[184] = true;
    w.LoadFixtureScene("world-doors");
    w.Step(2);
    auto& gate = w.On<game::RollUpGateController>("Gate");
    EXPECT_EQ(gate.gateStatus, game::RollUpGateController::GateStatus::opened);
    // A restored gate is checked through Opened, not through RollUp, which a live Roll sets.
    EXPECT_TRUE(w.On<Animator>("Gate").GetBool("Opened"));
    EXPECT_TRUE(w.Shown("Gate Light"));
    EXPECT_TRUE(w.Shown("Garage Way"));
}

// The close takes `time` at every frame rate, a long frame included, and the
// way through goes once half of the travel is done.
TEST(TimedDoorController, ClosesInItsTimeAndHidesTheWayAtHalfTravelAtEveryFrameRate) {
    for (double frame : {1.0 / 20, 1.0 / 60, 1.0 / 144}) {
        for (bool hitch : {false, true}) {
            SCOPED_TRACE(testing::Message() << frame << (hitch ? " with a hitch" : ""));
            DoorsWorld w(frame);
            auto& door = w.On<game::TimedDoorController>("Timed Door");
            door.StartTimedDoor();
            EXPECT_TRUE(w.Shown("Door Way"));
            double elapsed = 0, wayGone = -1;
            if (hitch) {
                // The long frame comes at the very start of the close and is added to elapsed by
                // hand, since the loop counts only the frames it steps itself.
                w->Step(0.25);
                elapsed += 0.25;
            }
            // The limit of 5 s stops the loop for a door that never reports itself closed; the
            // check against 2 s then fails.
            while (!door.isDoorClosdCompletely && elapsed < 5) {
                w.Step();
                elapsed += frame;
                // Only the first frame without the way is recorded. If it never went, wayGone
                // stays at -1 and fails the check too.
                if (wayGone < 0 && !w.Shown("Door Way")) wayGone = elapsed;
            }
            // The close takes 2 s, so half of the travel is done at 1 s. The tolerance of two
            // frames is 0.1 s at 20 fps and about 0.014 s at 144 fps.
            EXPECT_NEAR(wayGone, 1.0, 2 * frame + 1e-6) << "the way goes half way down";
            EXPECT_NEAR(elapsed, 2.0, 2 * frame + 1e-6);
            EXPECT_FLOAT_EQ(w.Object("Timed Door").transform().localPosition().y, 0.0f);
        }
    }
}

// A second pull of the lever mid-close replaces the close: single speed,
// and the closed flag waits for the new close.
TEST(TimedDoorController, ARestartMidCloseGoesOnAtTheSameSpeed) {
    DoorsWorld w;
    auto& door = w.On<game::TimedDoorController>("Timed Door");
    Transform& t = w.Object("Timed Door").transform();
    door.StartTimedDoor();
    w.StepSeconds(2.1);
    // This first close is run to its end so that the closed flag is true; the starts that follow
    // must clear it.
    ASSERT_TRUE(door.isDoorClosdCompletely);
    Vector3 up = t.localPosition();
    // The door is lifted by hand to 4, so a two-second close moves it at 2 units a second.
    up.y = 4;
    t.SetLocalPosition(up);
    door.StartTimedDoor();
    w.StepSeconds(1.0);
    door.StartTimedDoor();
    EXPECT_FALSE(door.isDoorClosdCompletely);
    w.StepSeconds(0.5);
    // After one second the door is at 2, and half a second after the restart it should be at 1,
    // still at 2 units a second. Two closes running together would have brought it to 0, and a
    // fresh two-second close over the 2 units left would have it at 1.5.
    EXPECT_NEAR(t.localPosition().y, 1.0f, 0.1f) << "one close at a time";
    EXPECT_FALSE(door.isDoorClosdCompletely);
    // The 2 units left at the restart need one second; 0.5 + 0.6 = 1.1 s covers it, and only now
    // may the flag be true.
    w.StepSeconds(0.6);
    EXPECT_TRUE(door.isDoorClosdCompletely);
}

TEST(TimedDoorController, NoTimeClosesAtOnce) {
    DoorsWorld w;
    auto& door = w.On<game::TimedDoorController>("Timed Door");
    // A speed worked out as distance over time would divide by zero here. The close must be
    // finished inside the call, as no frame is stepped, and must leave a finite position.
    door.time = 0;
    door.StartTimedDoor();
    EXPECT_TRUE(door.isDoorClosdCompletely);
    EXPECT_FLOAT_EQ(w.Object("Timed Door").transform().localPosition().y, 0.0f);
    EXPECT_TRUE(std::isfinite(w.Object("Timed Door").transform().position().y));
}

}  // namespace
