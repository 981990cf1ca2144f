// The hall's smaller moments on objects made in the test: the crying's end,
// the flashlight, the plank across the door, and what each looks like when
// the scene is loaded after it.
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/InventoryItem.h"
#include "game/player/InteractionController.h"
#include "game/story/common/AudioTriggerEventPostAction.h"
#include "game/story/cottage/CagemanHeadButtFinishPostAction.h"
#include "game/story/cottage/CandleOffCutScene.h"
#include "game/story/cottage/CryingFinishedAxeInteractionPostAction.h"
#include "game/story/cottage/DoorBlockWoodPostAction.h"
#include "game/story/cottage/FlashlightPickupPostAction.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Runs the hall's scripts on bare objects made by hand, so each test states exactly which
// neighbours a script touches. A test opens a TestWorld, resets the shared GameData, sets its step
// flags and only then creates the script, because a script whose flag is already set applies its
// finished state as its holder becomes active. The live path is driven through DoAction or the
// pick-up event instead, and is held to much the same end state as the restored one.
GameObject* Made(const char* name, bool active = true) {
    GameObject* o = GameObject::Create(name);
    o->SetActive(active);
    return o;
}

// A script on an inactive holder, set up by `wire`, then created.
template <class S, class F> S* Created(const char* name, int stepIndex, F&& wire) {
    // The holder stays inactive while the script is added and wired, so the script first wakes
    // with its step index and references in place. Added to an active object, it could wake before
    // `wire` had run and look up the wrong flag.
    GameObject* holder = Made(name, false);
    S* script = holder->template AddComponent<S>();
    script->stepIndex = stepIndex;
    wire(*script);
    // A restore happens inside this call. Several tests check its result on the very next line
    // without stepping the world, so the flags must be set before Created is called.
    holder->SetActive(true);
    return script;
}

// GameData is one shared instance, so the reset comes first and callers set their flags on the
// object it returns.
game::GameData* FreshGame() {
    game::GameData* data = game::GameData::GetInstance();
    data->ResetGameData();
    return data;
}

// Each row gets its own world and runs the same script once, then a second time. A refused row
// must leave axe, wall, flag and sound as they were, while an ending row must change all of them
// together.
TEST(CryingEnds, OnlyItsConditionsLetItEndAndItsFlagRestoresItEvenWithoutThem) {
    struct Case {
        const char* name;
        // The rows below are bare booleans in this order, so a field inserted or moved here
        // silently changes what each row means.
        bool hasCondition, canFinish, loop, conditionFlag, previousFlag, ownFlag;
        bool ends;
    };
    // The rows fit one rule: with hasCondition set, the crying ends if canFinish, or the condition
    // flag, or both loop and the previous flag hold. The script's own flag ends it regardless.
    // Rows five and six differ only in loop: with the previous flag set, true ends it and false
    // does not. The first row meets every condition but has hasCondition false, so nothing
    // happens.
    const Case cases[] = {
        {"no condition at all", false, true, true, true, true, false, false},
        {"nothing met", true, false, true, false, false, false, false},
        {"the crying may finish", true, true, false, false, false, false, true},
        {"the condition flag", true, false, false, true, false, false, true},
        {"looping, after the previous flag", true, false, true, false, true, false, true},
        {"the previous flag without a loop", true, false, false, false, true, false, false},
        {"restored without a condition", false, false, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld w(TestWorld::ShippedContent());
        game::GameData* data = FreshGame();
        // Steps 5 and 6 are the indices wired below as conditionStepIndex and
        // conditionPreviousStepIndex, and 20 is the ending script's own stepIndex. They have to
        // stay in agreement, or a row would set a flag that nobody reads.
        data->steps[5] = c.conditionFlag;
        data->steps[6] = c.previousFlag;
        data->steps[20] = c.ownFlag;
        auto* crying = Created<game::AudioTriggerEventPostAction>("Crying", 19, [&](auto& s) {
            s.loop = c.loop;
            s.playOnAwake = false;
        });
        // Set before the ending script exists, so that script finds the row's value from the
        // moment it wakes.
        crying->canFinish = c.canFinish;
        GameObject* sound = Made("Crying Sound");
        // This reference tells whether the sound is gone: after the action it must read null in
        // the ending rows and still point to the object in the others.
        crying->AudioTriggerEvent = sound;
        GameObject* axe = Made("Axe", false);
        GameObject* wall = Made("Axe On The Wall");
        auto* end = Created<game::CryingFinishedAxeInteractionPostAction>("Crying Ends", 20, [&](auto& s) {
            s.cryingSound = crying;
            s.axeInteraction = axe;
            s.axeOnTheWall = wall;
            s.hasCondition = c.hasCondition;
            s.conditionStepIndex = 5;
            s.conditionPreviousStepIndex = 6;
        });
        // In the last row the flag has already restored the ending when this call comes, so the
        // call must also be harmless on top of a restore.
        end->DoAction();
        w.Step();
        EXPECT_EQ(axe->activeSelf(), c.ends);
        EXPECT_EQ(wall->activeSelf(), !c.ends);
        EXPECT_EQ(data->steps[20], c.ends);
        EXPECT_EQ(crying->AudioTriggerEvent.get() == nullptr, c.ends);
        // Ending uses up the permission. The third row shows it, being the one ending row where
        // canFinish starts true.
        if (c.ends) {
            EXPECT_FALSE(crying->canFinish);
        }
        // Once ended it never acts again.
        axe->SetActive(false);
        // The axe was hidden by hand just above, so a second run of the ending would show it again
        // and be caught here. In the refused rows the conditions are still unmet, and the axe
        // stays hidden for that reason.
        end->DoAction();
        EXPECT_FALSE(axe->activeSelf());
    }
}

// Both passes share the checks at the end. The live pass reaches that state through the pick-up
// event, the restore pass through flag 9 alone, so a change made to one path and forgotten in the
// other fails here.
TEST(Flashlight, OnlyTheFlashlightsPickUpCarriesItAndItsFlagRestoresIt) {
    for (bool restore : {false, true}) {
        SCOPED_TRACE(restore ? "restore" : "live");
        TestWorld w(TestWorld::ShippedContent());
        game::GameData* data = FreshGame();
        data->steps[9] = restore;
        GameObject* onBed = Made("Flashlight On The Bed");
        GameObject* onHero = Made("Flashlight On The Hero", false);
        GameObject* axePickUp = Made("Axe Pick-Up", false);
        auto* axe = axePickUp->AddComponent<game::InteractionController>();
        GameObject* holderObject = Made("Holder");
        auto* holder = holderObject->AddComponent<SpriteRenderer>();
        // Only the component is switched off while its object stays active, so the later check
        // proves that the script enables the renderer itself.
        holder->SetEnabled(false);
        GameObject* earlier = Made("Earlier");
        auto* flashlight = w->assets().Load<game::InventoryItem>("resources/items/Flashlight");
        auto* battery = w->assets().Load<game::InventoryItem>("resources/items/Battery");
        // The script's pointer is not kept, since the test reaches it only through its restore or
        // through the event it listens to.
        Created<game::FlashlightPickupPostAction>("Flashlight", 9, [&](auto& s) {
            s.flashLightOnBed = onBed;
            s.flashLightOnZedid = onHero;
            s.axePickUpInteraction = axe;
            s.flashLight = flashlight;
            s.flashlightHolder = holder;
            s.previousActions = {earlier};
        });
        // The battery goes first to show that another item's pick-up is ignored. The flashlight's
        // effects are then checked without a frame in between, so the handler has to do all its
        // work during the event call.
        if (!restore) {
            game::GameEventManager::OnPickupItemSucceeded(battery);
            EXPECT_TRUE(onBed->activeSelf());
            EXPECT_FALSE(data->steps[9]);
            game::GameEventManager::OnPickupItemSucceeded(flashlight);
        }
        EXPECT_FALSE(onBed->activeSelf());
        EXPECT_TRUE(onHero->activeSelf());
        EXPECT_TRUE(holder->enabled());
        EXPECT_TRUE(axePickUp->activeSelf());
        EXPECT_FALSE(earlier->activeSelf());
        EXPECT_TRUE(data->steps[9]);
    }
}

// Holds the surroundings of the plank as they are before it falls: plank hidden, locked door
// shown, next interaction hidden. It needs a live TestWorld, and the objects it points to are not
// freed by it. Script wires a new action to them, and ExpectBlocked checks the state that the live
// run and the restore have in common.
struct PlankScene {
    PlankScene() {
        GameObject* mainObject = Made("Main Camera");
        // The script receives only the plank's own camera in a field. The tag is what marks this
        // one as the main camera.
        mainObject->tag = "MainCamera";
        main = mainObject->AddComponent<Camera>();
        GameObject* cineObject = Made("Plank Camera", false);
        cine = cineObject->AddComponent<Camera>();
        wood = Made("Wood", false);
        leftPlank = Made("Left Plank");
        boundary = Made("Left End");
        // The left limit starts at x = -11 and the marker after the fall stands at -7, so a
        // blocked door moves the limit 4 units to the right.
        boundary->transform().SetPosition({-11, 0, 0});
        after = Made("Left End After");
        after->transform().SetPosition({-7, 0, 0});
        next = Made("Blocked Door", false);
        locked = Made("Door");
        lockedText = locked->AddComponent<game::InteractionController>();
        candle = Made("Candle");
        candle2 = Made("Candle 2");
    }
    game::DoorBlockWoodPostAction* Script(game::InventoryItem* item = nullptr) {
        // The reference captures are safe because Created calls the lambda before it returns. The
        // item may be left null, as in the restore test, where flag 28 is already set and no
        // attempt is made.
        return Created<game::DoorBlockWoodPostAction>("Plank", 28, [this, item](auto& s) {
            s.Wood = wood;
            s.LeftPlank = leftPlank;
            s.requiredStepIndex = 9;
            s.requiredItem = item;
            s.playerBoundariesTopLeft = &boundary->transform();
            s.playerBoundariesTopLeftAfterDoorBlock = &after->transform();
            s.nextInteraction = next;
            s.cineCam = cine;
            s.Candle = candle;
            s.Candle2 = candle2;
            s.doorLockedInteraction = lockedText;
        });
    }
    // The candles are left out on purpose: they are still lit after the live fall but out after a
    // restore, so each test checks them itself.
    void ExpectBlocked() const {
        EXPECT_TRUE(wood->activeSelf());
        EXPECT_FALSE(leftPlank->activeSelf());
        EXPECT_FLOAT_EQ(boundary->transform().position().x, -7);
        EXPECT_TRUE(next->activeSelf());
        EXPECT_FALSE(locked->activeSelf());
        EXPECT_TRUE(main->gameObject().activeSelf());
        EXPECT_FALSE(cine->gameObject().activeSelf());
        EXPECT_TRUE(game::GameData::GetInstance()->steps[28]);
    }

    Camera* main = nullptr;
    Camera* cine = nullptr;
    GameObject *wood, *leftPlank, *boundary, *after, *next, *locked, *candle, *candle2;
    game::InteractionController* lockedText = nullptr;
};

// One script instance takes all four attempts, so a refusal that left it marked as used would make
// the last one fail.
TEST(Plank, FallsOnlyAfterItsFlagWithTheItemHeldAndCanBeTriedAgain) {
    TestWorld w(TestWorld::ShippedContent());
    game::GameData* data = FreshGame();
    w.Spawn("Hero");
    PlankScene scene;
    auto* flashlight = w->assets().Load<game::InventoryItem>("resources/items/Flashlight");
    game::DoorBlockWoodPostAction* plank = scene.Script(flashlight);

    plank->DoAction();  // neither the flag nor the item
    data->AddItem(flashlight->itemName);
    plank->DoAction();  // the item without the flag
    data->RemoveItem(flashlight->itemName);
    data->steps[9] = true;
    plank->DoAction();  // the flag without the item
    // A full run takes about 3.1 s (2.1 and 1 below), so 3.5 s is enough for a run wrongly started
    // by one of the three refused attempts to show its plank.
    w.StepSeconds(3.5);
    EXPECT_FALSE(scene.wood->activeSelf());
    EXPECT_FALSE(data->steps[28]);
    EXPECT_FALSE(data->isOnCanvas);

    data->AddItem(flashlight->itemName);
    plank->DoAction();
    // No frame has passed since DoAction, so control is taken and the cameras are swapped within
    // the call itself.
    EXPECT_TRUE(data->isOnCanvas);
    EXPECT_FALSE(scene.main->gameObject().activeSelf());
    EXPECT_TRUE(scene.cine->gameObject().activeSelf());
    // After 2.1 s the camera has arrived but the plank is still hidden. The plank, the new limit
    // and the main camera's return all fall within the next second.
    w.StepSeconds(2.1);
    EXPECT_FLOAT_EQ(scene.cine->transform().position().y, game::DoorBlockWoodPostAction::kCinematicY);
    EXPECT_FALSE(scene.wood->activeSelf());
    w.StepSeconds(1);
    scene.ExpectBlocked();
    EXPECT_FALSE(data->isOnCanvas);
    // The candles by the door go out by the plank's animation event, not here.
    EXPECT_TRUE(scene.candle->activeSelf());
}

// With flag 28 set, creating the script is enough: no hero, no item and no stepped frame. The
// restore puts the candles out itself, which the live run leaves to the animation event.
TEST(Plank, ALoadAfterItShowsThePlankAndPutsTheCandlesOut) {
    TestWorld w(TestWorld::ShippedContent());
    FreshGame()->steps[28] = true;
    PlankScene scene;
    scene.Script();
    scene.ExpectBlocked();
    EXPECT_FALSE(scene.candle->activeSelf());
    EXPECT_FALSE(scene.candle2->activeSelf());
}

// Flag 8 is the script's own and is set in both passes, while flag 9 alone decides whether the
// pick-up is offered.
TEST(HeadButt, ALoadAfterItShowsTheDarkHallAndOffersTheFlashlightOnlyWhileItIsNotTaken) {
    for (bool taken : {false, true}) {
        SCOPED_TRACE(taken ? "flashlight taken" : "flashlight not taken");
        TestWorld w(TestWorld::ShippedContent());
        game::GameData* data = FreshGame();
        data->steps[8] = true;
        data->steps[9] = taken;
        GameObject* zoneObject = Made("Head-Butt Zone");
        auto* zone = zoneObject->AddComponent<game::InteractionController>();
        GameObject* earlierObject = Made("Cage Zone");
        auto* earlier = earlierObject->AddComponent<game::InteractionController>();
        // Starts hidden, so with flag 9 unset the script has to show it, and with the flag set it
        // has to leave it hidden.
        GameObject* pickUpObject = Made("Flashlight Pick-Up", false);
        auto* pickUp = pickUpObject->AddComponent<game::InteractionController>();
        GameObject* candleLight = Made("Candle Light");
        // The two light lists are handled differently: candleLights are objects to deactivate,
        // while for candleLights2D the check is that the component is disabled.
        auto* light = Made("Candle Glow")->AddComponent<Light2D>();
        GameObject* cageman = Made("Cageman");
        GameObject* floorObject = Made("First Floor Left");
        auto* floor = floorObject->AddComponent<SpriteRenderer>();
        auto* dark = w->assets().Load<Sprite>("sprites/cottage-floor");
        Created<game::CagemanHeadButtFinishPostAction>("Head-Butt", 8, [&](auto& s) {
            s.cageManHeadButtTrigger = zone;
            s.previousInteractions = {earlier};
            s.flashLightPickup = pickUp;
            s.candleLights = {candleLight};
            s.candleLights2D = {light};
            s.cageman = cageman;
            s.flashLightPickedUpStepIndex = 9;
            s.firstFloorEnvironmentL = floor;
            s.changeSpriteFirstFloorL = dark;
        });
        EXPECT_FALSE(zoneObject->activeSelf());
        EXPECT_FALSE(earlierObject->activeSelf());
        EXPECT_FALSE(candleLight->activeSelf());
        EXPECT_FALSE(light->enabled());
        EXPECT_FALSE(cageman->activeSelf());
        EXPECT_EQ(pickUpObject->activeSelf(), !taken);
        EXPECT_EQ(floor->sprite.get(), dark);
        // A restore must not take control from the player, as no sequence would follow to give it
        // back.
        EXPECT_FALSE(data->isOnCanvas);
    }
}

}  // namespace
