// Doors, stairs and item objects: the door's one hand-over and the door
// back's check, the stair's timeline at every frame rate, and which item
// objects stay in the world when the scene starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/ActionExtensions.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/InventoryDocument.h"
#include "game/core/InventoryItem.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/player/CameraController.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider.h"
#include "tests/game/player/FakeCompanion.h"
#include "tests/game/player/InteractionTestWorld.h"

using engine::GameObject;
using engine::Vector3;
using game::InteractionController;
using game::InteractionType;
using interaction_test::BusRecord;
using interaction_test::CountingScript;
using interaction_test::InteractionWorld;

namespace {

bool Played(InteractionWorld& w, const std::string& clip) {
    for (const std::string& play : w.Plays())
        if (play.find(clip) != std::string::npos) return true;
    return false;
}

}  // namespace

// The door's hand-over: the next scene's placement, the hero's blocks
// cleared, the shared HUD destroyed, the script at the tap and in the
// hand-over, one save and one load, whichever of the fade-out end and
// the 1-s wait comes first.
TEST(InteractionDoor, OneHandOverPerDoorUse) {
    for (bool fadeOutEndsFirst : {false, true}) {
        SCOPED_TRACE(fadeOutEndsFirst ? "the fade-out end first" : "the 1-s wait first");
        InteractionWorld w;
        w.Spawn("CommonCanvas");
        InteractionController& door = w.Object(InteractionType::LoadLevel);
        CountingScript& script = w.LinkScript(door);
        door.NextSceneName = "Telecabin";
        door.RespawnPointIndex = 1;
        door.CameraRespawnPointIndex = 2;
        door.hasCameraRespawnPoint = true;
        door.FacingRight = true;
        door.overrideRespawnPos = true;
        door.loadLevelDoor = true;
        door.destroyCommonCanvas = true;
        w.Settle();
        game::PlayerController& hero = *w.Hero();
        hero.blockRightMove = hero.blockLeftMove = true;
        door.Interact();
        EXPECT_EQ(script.runs, 1) << "at the tap";
        EXPECT_TRUE(w.data->sceneLoadedViaDoor);
        EXPECT_EQ(w.data->previousLoadedViaDoor, w.ActiveScene());
        EXPECT_TRUE(Played(w, "sfx-creak")) << "the door opens";
        if (fadeOutEndsFirst) {
            game::GameEventManager::OnFadeOutFinished();
        } else {
            w.StepSeconds(0.5);
            EXPECT_TRUE(w.loads().empty()) << "not before the second";
            w.StepSeconds(0.45);
            game::GameEventManager::OnFadeOutFinished();
        }
        w.data->steps[196] = true;  // a change a second save would carry
        game::GameEventManager::OnFadeOutFinished();
        door.LoadNextLevel();
        EXPECT_EQ(script.runs, 2) << "once more in the hand-over, never a third time";
        EXPECT_EQ(w.data->RespawnPoint, 1);
        EXPECT_EQ(w.data->CameraRespawnPoint, 2);
        EXPECT_TRUE(w.data->hasCameraRespawnPoint);
        EXPECT_TRUE(w.data->FaceRight);
        EXPECT_TRUE(w.data->overrideRespawnPos);
        EXPECT_EQ(w.data->CurrentSceneName, "Telecabin");
        EXPECT_FALSE(hero.blockRightMove);
        EXPECT_FALSE(hero.blockLeftMove);
        game::LoadResult save = game::SaveAndLoadSystem::LoadGame();
        ASSERT_TRUE(save.record.has_value());
        EXPECT_EQ(save.record->CurrentSceneName, "Telecabin");
        EXPECT_FALSE(save.record->steps[196]) << "saved once";
        w.StepSeconds(1.5);
        EXPECT_EQ(w.loads(), std::vector<std::string>{"Telecabin"});
        EXPECT_EQ(GameObject::FindWithTag("CommonCanvas"), nullptr);
    }
}

// At its creation, the door leading back to the scene just left through a
// door plays the closing sound (with loadLevelDoor) and clears the record;
// any other door leaves the record for a later scene.
TEST(InteractionDoor, TheDoorBackClosesAndClearsThePassageRecord) {
    struct Row {
        const char* name;
        bool viaDoor;
        const char* leadsTo;
        bool loadLevelDoor;
        bool closes, clears;
    };
    const Row rows[] = {
        {"the door back", true, "Station", true, true, true},
        {"the way back without door sounds", true, "Station", false, false, true},
        {"a door elsewhere", true, "Cellar", true, false, false},
        {"no passage recorded", false, "Station", true, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        InteractionWorld w;
        w.data->sceneLoadedViaDoor = row.viaDoor;
        w.data->previousLoadedViaDoor = "Station";
        InteractionController& door = w.Object(InteractionType::LoadLevel);
        door.NextSceneName = row.leadsTo;
        door.loadLevelDoor = row.loadLevelDoor;
        w.Settle();
        EXPECT_EQ(Played(w, "sfx-thud"), row.closes);
        EXPECT_EQ(w.data->sceneLoadedViaDoor, row.viaDoor && !row.clears);
        EXPECT_EQ(w.data->previousLoadedViaDoor, row.clears ? "" : "Station");
    }
}

// The stair: at the tap the fader, the held camera, the sound, the HUD and
// the modal state; at 1 s the new level ends, the arrival point, the
// facing and the camera; at 2 s the camera and the hero given back. The
// same at 20, 60 and 144 frames a second, and through a 0.25-s frame.
TEST(InteractionStair, TheTimelineAtEveryFrameRateAndThroughAHitch) {
    struct Run {
        double frame;
        bool hitch;
    };
    for (const Run run : {Run{1.0 / 20, false}, Run{1.0 / 60, false}, Run{1.0 / 144, false}, Run{1.0 / 60, true}}) {
        SCOPED_TRACE(run.frame);
        SCOPED_TRACE(run.hitch ? "with a hitch" : "steady");
        InteractionWorld w(run.frame);
        GameObject* fader = w.Spawn("Fade-In-Out-InScene");
        fader->name = InteractionController::kInSceneFaderName;  // as placed in a scene
        auto* follow = w.camera->AddComponent<game::CameraController>();
        InteractionController& stair = w.Object(InteractionType::Stair);
        CountingScript& script = w.LinkScript(stair);
        GameObject* arrival = GameObject::Create("Arrival");
        arrival->transform().SetPosition({30, 5, 0});
        GameObject* left = GameObject::Create("Upper Left");
        GameObject* right = GameObject::Create("Upper Right");
        stair._player = &w.hero->transform();
        stair.targetPoint = &arrival->transform();
        stair.camera = &w.camera->transform();
        stair.cameraYForDestination = 7;
        stair.setPlayerBoundaries = true;
        stair.boundaryLeft = &left->transform();
        stair.boundaryRight = &right->transform();
        stair.playerFaceRight = false;
        w.Settle();
        ASSERT_EQ(stair.fading.get(), fader) << "found by its name";
        game::PlayerController& hero = *w.Hero();
        ASSERT_TRUE(hero.IsRightFace);
        BusRecord bus;

        stair.Interact();
        EXPECT_TRUE(stair.TeleportTime);
        EXPECT_TRUE(follow->Disable);
        EXPECT_TRUE(Played(w, "sfx-thud")) << "the stairs sound";
        EXPECT_EQ(bus.seen, (std::vector<std::string>{"HUD hidden", "modal on"}));
        stair.Interact();  // during the teleport: the script again, no second climb
        EXPECT_EQ(script.runs, 1) << "the modal state stops a second tap";

        if (run.hitch) {
            w.StepSeconds(0.5);
            w.world().Step(0.25);
            w.StepSeconds(0.2);
        } else {
            w.StepSeconds(0.9);
        }
        EXPECT_NE(w.hero->transform().position().x, 30) << "not there before the second";
        w.StepSeconds(0.2);
        EXPECT_FALSE(stair.TeleportTime);
        EXPECT_EQ(w.hero->transform().position(), Vector3(30, 5, 0));
        EXPECT_FALSE(hero.IsRightFace);
        ASSERT_EQ(hero.PlayarBoundaries.size(), 2u);
        EXPECT_EQ(w.camera->transform().position().x, 30);
        EXPECT_EQ(w.camera->transform().position().y, 7);
        EXPECT_EQ(w.camera->transform().position().z, -10);
        EXPECT_TRUE(follow->Disable);
        EXPECT_TRUE(w.data->isOnCanvas);

        w.StepSeconds(1);
        EXPECT_FALSE(follow->Disable);
        EXPECT_FALSE(w.data->isOnCanvas);
        EXPECT_EQ(bus.seen, (std::vector<std::string>{"HUD hidden", "modal on", "HUD shown", "modal off"}));
        EXPECT_EQ(w.uncaughtErrors(), std::vector<std::string>{});
    }
}

// The hero arrives facing the stair's way, from either side.
TEST(InteractionStair, TheHeroArrivesFacingTheStairsWayEitherWay) {
    for (bool startsRight : {true, false}) {
        for (bool arrivesRight : {true, false}) {
            SCOPED_TRACE(std::string(startsRight ? "facing right" : "facing left") +
                         (arrivesRight ? ", arriving right" : ", arriving left"));
            InteractionWorld w;
            game::PlayerController& hero = *w.Hero();
            if (startsRight) hero.FaceRight();
            else hero.FaceLeft();
            InteractionController& stair = w.Object(InteractionType::Stair);
            stair._player = &w.hero->transform();
            stair.targetPoint = &GameObject::Create("Arrival")->transform();
            stair.playerFaceRight = arrivesRight;
            w.Settle();
            stair.Interact();
            w.StepSeconds(1.1);
            EXPECT_EQ(hero.IsRightFace, arrivesRight);
        }
    }
}

// Without a hero in the zone the stair carries the played companion: her
// level ends, her place, and her facing turned either way to the stair's.
TEST(InteractionStair, TheCompanionArrivesFacingTheStairsWayEitherWay) {
    for (bool startsRight : {true, false}) {
        for (bool arrivesRight : {true, false}) {
            SCOPED_TRACE(std::string(startsRight ? "facing right" : "facing left") +
                         (arrivesRight ? ", arriving right" : ", arriving left"));
            InteractionWorld w;
            engine::Destroy(w.hero);
            w.Step();
            GameObject* diroz = GameObject::Create("Diroz");
            diroz->SetActive(false);
            diroz->tag = "Player";
            diroz->layer = w.world().layers().NameToLayer("Player");
            auto* zone = diroz->AddComponent<engine::BoxCollider>();
            zone->isTrigger = true;
            zone->size = {0.8f, 1.8f};
            zone->offset = {0, 0.9f};
            diroz->AddComponent<engine::Body2D>()->isKinematic = true;
            auto* companion = diroz->AddComponent<hero_test::FakeCompanion>();
            companion->facingRight = startsRight;
            diroz->SetActive(true);
            InteractionController& stair = w.Object(InteractionType::Stair);
            GameObject* arrival = GameObject::Create("Arrival");
            arrival->transform().SetPosition({12, 4, 0});
            GameObject* end = GameObject::Create("End");
            stair.targetPoint = &arrival->transform();
            stair.setPlayerBoundaries = true;
            stair.boundaryLeft = stair.boundaryRight = &end->transform();
            stair.playerFaceRight = arrivesRight;
            w.Settle();
            ASSERT_TRUE(stair.playAsNPCController);
            stair.Interact();
            w.StepSeconds(1.1);
            EXPECT_EQ(companion->facingRight, arrivesRight);
            EXPECT_EQ(diroz->transform().position(), Vector3(12, 4, 0));
            EXPECT_EQ(companion->leftEnd, &end->transform());
        }
    }
}

// Which item objects hide when the scene starts, and how often the others
// listen to the pick-up success.
TEST(InteractionItem, ItemObjectsThatAreNoLongerToBeHadHideAtCreation) {
    auto item = [](const char* name) { return engine::Resources::Load<game::InventoryItem>(std::string("items/") + name); };
    struct Row {
        const char* name;
        const char* offered;
        std::vector<const char*> held;  // the catalogue items the hero holds
        int flag;                       // a step flag set before the scene, or -1
        bool useInteractionFlag, alwaysActive;
        bool shown;
    };
    const Row rows[] = {
        {"nothing held", "Lantern", {}, -1, false, false, true},
        {"the item held", "Lantern", {"Lantern"}, -1, false, false, false},
        {"its combination's output held", "Battery", {"Flashlight"}, -1, false, false, false},
        {"its upgraded form, down the chain, held", "KnottedRope", {"RopeLadder"}, -1, false, false, false},
        {"its own flag set", "CellarKey", {}, 12, false, false, false},
        {"its own flag set, always active", "CellarKey", {}, 12, false, true, true},
        {"the interaction's flag set", "CellarKey", {}, 183, true, false, false},
        {"the interaction's flag clear", "CellarKey", {}, 12, true, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        InteractionWorld w;
        for (const char* entry : {"Lantern", "Battery", "EmptyFlashlight", "Flashlight", "KnottedRope", "RopeLadder",
                                  "CellarKey"})
            w.data->inventoryItems.emplace_back(item(entry));
        for (const char* held : row.held) w.data->AddItem(item(held)->itemName);
        if (row.flag >= 0) w.data->steps[static_cast<std::size_t>(row.flag)] = true;
        InteractionController& o = w.Object(InteractionType::Item);
        o.item = item(row.offered);
        o.stepIndex = 183;
        o.useInteractionStepIndexForPickedUpItem = row.useInteractionFlag;
        o.alwaysActive = row.alwaysActive;
        w.Settle();
        EXPECT_EQ(o.gameObject().activeSelf(), row.shown);
        EXPECT_EQ(o.eventSubCounter, row.shown ? 1 : 0);
    }
}

// A held document hides its object; the pick-up success of another item is
// ignored, and the object's own runs the script once and hides it.
TEST(InteractionItem, AHeldDocumentHidesAndOnlyItsOwnPickUpRunsTheScript) {
    InteractionWorld w;
    w.data->inventoryDocuments.emplace_back(engine::Resources::Load<game::InventoryDocument>("documents/Letter"));
    InteractionController& letter = w.Object(InteractionType::Item, {}, "Letter");
    letter.item = engine::Resources::Load<game::InventoryDocument>("documents/Letter");
    w.data->AddItem(letter.item->itemName);
    InteractionController& lantern = w.Object(InteractionType::Item, {}, "Lantern");
    lantern.item = engine::Resources::Load<game::InventoryItem>("items/Lantern");
    CountingScript& script = w.LinkScript(lantern);
    w.Settle();
    EXPECT_FALSE(letter.gameObject().activeSelf());
    ASSERT_TRUE(lantern.gameObject().activeSelf());

    game::BaseItem* matches = engine::Resources::Load<game::InventoryItem>("items/Matches");
    game::ActionExtensions::SafeInvoke(game::GameEventManager::OnPickUpItemSucceededEvent(), matches);
    EXPECT_TRUE(lantern.gameObject().activeSelf());
    game::ActionExtensions::SafeInvoke(game::GameEventManager::OnPickUpItemSucceededEvent(), lantern.item.get());
    EXPECT_EQ(script.runs, 1);
    EXPECT_FALSE(lantern.gameObject().activeSelf());
    EXPECT_EQ(lantern.eventSubCounter, 0) << "hidden, it stops listening";
}
