// Scene start: the order of the start steps, respawn placement, the shared
// HUD across loads, the one-shot scene load and missing authored links.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/SceneSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/player/CameraBoundaries.h"
#include "game/player/CameraController.h"
#include "game/player/ElevatorLoadLevel.h"
#include "game/player/InventoryController.h"
#include "game/player/MovementButtons.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/PlayAsNPCUIController.h"
#include "game/player/PlayerController.h"
#include "game/player/RespawnPoints.h"
#include "game/player/SceneInitializer.h"
#include "tests/game/player/FakeCompanion.h"
#include "tests/game/player/HeroTestWorld.h"

using namespace engine;
using game::CameraBoundaries;
using game::CameraController;
using game::PlayerController;
using game::PlayerStatus;
using game::RespawnPoints;
using game::SceneInitializer;
using hero_test::FakeCompanion;
using hero_test::HeroWorld;

namespace {

int CountNamedInWarnings(const testing_support::TestWorld& w, const std::string& part) {
    const auto& lines = w.warnings();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(part) != std::string::npos;
    }));
}

}  // namespace

// The camera's creation step and RespawnPoints act as the scene loads; the
// creation steps of SceneInitializer, CameraBoundaries and the hero run
// after both, before the first frame.
TEST(SceneStart, PlacementAndSnapDuringTheLoadHudBlocksAndEndsBeforeTheFirstFrame) {
    HeroWorld w;
    w.data->steps[50] = true;
    w.data->RespawnPoint = 1;
    w.data->FaceRight = false;
    w.LoadFixtureScene("player-start");

    PlayerController* hero = w.Hero();
    auto* camera = FindFirst<CameraController>();
    auto* ends = FindFirst<CameraBoundaries>();
    EXPECT_FLOAT_EQ(hero->transform().position().x, 6);
    EXPECT_FALSE(hero->IsRightFace);
    EXPECT_LT(hero->Playerbody->transform().localScale().x, 0);
    EXPECT_FLOAT_EQ(camera->transform().position().x, 6 - 2) << "snapped onto the placed hero, lead to his left";
    EXPECT_EQ(GameObject::FindWithTag("CommonCanvas"), nullptr);
    EXPECT_EQ(GameObject::Find(PlayerController::kBlockHolderName), nullptr);
    EXPECT_FALSE(ends->LeftEnd);

    w.Step();
    GameObject* hud = GameObject::FindWithTag("CommonCanvas");
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->name, SceneInitializer::kHudInstanceName);
    GameObject* canvas = GameObject::FindWithTag("MainCanvas");
    EXPECT_EQ(canvas->transform().GetChild(0)->gameObject().name, "LetterBox(Clone)");
    auto* start = FindFirst<SceneInitializer>();
    EXPECT_TRUE(start->OkPopUp);
    EXPECT_TRUE(start->YesNoPopUpText);
    EXPECT_TRUE(start->YesButton);
    GameObject* holder = GameObject::Find(PlayerController::kBlockHolderName);
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->transform().childCount(), 2);
    ASSERT_TRUE(ends->LeftEnd);
    EXPECT_EQ(ends->LeftEnd->name, "Camera Left");
    EXPECT_EQ(ends->RightEnd->name, "Camera Right");
}

// Placement at the saved respawn point, gated by step flag 50; an index
// outside the list means point 0 and an empty list moves nobody.
TEST(SceneStart, RespawnTable) {
    struct Row {
        const char* name;
        bool flag50;
        int saved;
        int points;
        bool faceRight;
        int expectedPoint;  // -1: nobody moved
    };
    const Row rows[] = {
        {"flag 50 clear", false, 1, 3, false, -1},
        {"index in range, facing left", true, 1, 3, false, 1},
        {"index in range, facing right", true, 2, 3, true, 2},
        {"index past the end", true, 5, 3, false, 0},
        {"negative index", true, -2, 3, true, 0},
        {"no spawn points", true, 0, 0, true, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeroWorld w;
        w.data->steps[50] = row.flag50;
        w.data->RespawnPoint = row.saved;
        w.data->FaceRight = row.faceRight;
        w.Spawn("Hero", {-50, 0, 0});
        PlayerController* hero = w.Hero();
        hero->IsRightFace = !row.faceRight;
        GameObject* cameraObject = GameObject::Create("camera");
        auto* camera = cameraObject->AddComponent<CameraController>();
        camera->target = hero;
        camera->offsetFromTarget = {0, 0, 0};
        GameObject* start = GameObject::Create("start");
        start->SetActive(false);
        auto* respawn = start->AddComponent<RespawnPoints>();
        for (int i = 0; i < row.points; ++i) {
            GameObject* p = GameObject::Create("point " + std::to_string(i));
            p->transform().SetPosition({10.0f * static_cast<float>(i + 1), 0, 0});
            respawn->spawnPoints.push_back(&p->transform());
        }
        start->SetActive(true);

        const float expectedX = row.expectedPoint < 0 ? -50 : 10.0f * static_cast<float>(row.expectedPoint + 1);
        EXPECT_FLOAT_EQ(hero->transform().position().x, expectedX);
        if (row.expectedPoint >= 0) {
            EXPECT_EQ(hero->IsRightFace, row.faceRight);
        }
        EXPECT_FLOAT_EQ(cameraObject->transform().position().x, expectedX) << "the camera is snapped in every case";
    }
}

TEST(SceneStart, RespawnPlacesTheCompanionWithoutAHeroAndLeavesAnArrivingRideToTheElevator) {
    HeroWorld w;
    w.data->steps[50] = true;
    w.data->RespawnPoint = 0;
    w.data->FaceRight = false;
    auto* companion = GameObject::Create("Diroz")->AddComponent<FakeCompanion>();
    GameObject* start = GameObject::Create("start");
    start->SetActive(false);
    auto* respawn = start->AddComponent<RespawnPoints>();
    GameObject* point = GameObject::Create("point");
    respawn->spawnPoints.push_back(&point->transform());
    start->SetActive(true);
    EXPECT_EQ(companion->placedAt, &point->transform());
    EXPECT_FALSE(companion->facingRight);

    // A pending elevator ride: only the elevator's arrival (its cabin starts
    // a floor below and its ride sound plays), no placement.
    GameObject* cabin = GameObject::Create("Cabin");
    auto* elevator = GameObject::Create("Elevator")->AddComponent<game::ElevatorLoadLevel>();
    elevator->elevatorTransform = &cabin->transform();
    w.data->elevator.hasElevatorLoadLevel = true;
    w.data->elevator.isGoingUp = true;
    companion->placedAt = nullptr;
    start->SetActive(false);
    start->SetActive(true);
    EXPECT_EQ(companion->placedAt, nullptr);
    EXPECT_FLOAT_EQ(cabin->transform().position().y, -game::ElevatorLoadLevel::kRideDistance);
    EXPECT_NE(GameObject::Find(game::ElevatorLoadLevel::kRideSoundName), nullptr);
}

TEST(SceneStart, OneSharedHudAcrossTwoLoads) {
    HeroWorld w;
    w.LoadScene("Telecabin");
    w.Step();
    std::vector<GameObject*> huds = GameObject::FindAllWithTag("CommonCanvas");
    ASSERT_EQ(huds.size(), 1u);
    Ref<GameObject> first = huds[0];

    SceneManager::LoadScene("Telecabin");
    w.Step(2);
    huds = GameObject::FindAllWithTag("CommonCanvas");
    ASSERT_EQ(huds.size(), 1u);
    EXPECT_EQ(huds[0], first.get());

    // The kept HUD's buttons drive the new scene's hero.
    PointerEventData press;
    GameObject::Find("CommonCanvas(Clone)/Movement Panel/Right Button")->GetComponent<game::MovementButtons>()->OnPointerDown(press);
    w.Step();
    EXPECT_EQ(w.Hero()->_PlayerStatus, PlayerStatus::walk);
}

// The hero's HUD kept into a scene played as the companion (the night camp
// hands over to Diroz's chapter without a door) gives way to the scene's
// own, whose buttons walk her; back in a hero scene the hero's HUD returns.
TEST(SceneStart, AKeptHudOfTheOtherCharacterGivesWayToTheScenesOwn) {
    HeroWorld w;
    w.data->steps[95] = true;  // Diroz's wake-up seen: she is free at once
    w.LoadScene("Telecabin");
    w.Step();
    const auto forCompanion = [] {
        std::vector<GameObject*> huds = GameObject::FindAllWithTag("CommonCanvas");
        EXPECT_EQ(huds.size(), 1u);
        auto* inventory = huds.empty() ? nullptr : huds[0]->GetComponentInChildren<game::InventoryController>(true);
        return inventory && inventory->isForNPC;
    };
    EXPECT_FALSE(forCompanion());

    SceneManager::LoadScene("Diroz Jungle");
    w.Step(3);
    EXPECT_TRUE(forCompanion());
    auto* diroz = FindFirst<game::PlayAsNPCController>();
    ASSERT_NE(diroz, nullptr);
    const float from = diroz->transform().position().x;
    PointerEventData press;
    GameObject::Find("CommonCanvas(Clone)/Movement Panel/Right Button")->GetComponent<game::PlayAsNPCUIController>()->OnPointerDown(press);
    w.StepSeconds(1);
    EXPECT_GT(diroz->transform().position().x, from + 0.5f);

    SceneManager::LoadScene("Telecabin");
    w.Step(3);
    EXPECT_FALSE(forCompanion());
}

// Reload and back-to-menu start one scene load however often they are
// pressed. The fixture scene is outside the build list, so the asked-for
// load is refused, the scene stays, and each load asked for is logged.
TEST(SceneStart, ReloadPressedTwiceAsksForOneLoad) {
    HeroWorld w;
    w.LoadFixtureScene("player-start");
    w.Step();
    auto* start = FindFirst<SceneInitializer>();
    start->ReloadCurrentScene();
    w.StepSeconds(0.5);
    EXPECT_EQ(GameObject::Find(SceneInitializer::kHudInstanceName), nullptr) << "the shared HUD goes first";
    start->ReloadCurrentScene();
    start->BackToMainMenu();
    w.StepSeconds(2);
    EXPECT_EQ(CountNamedInWarnings(w, "no scene at build index -1"), 1);
    EXPECT_FALSE(w->sceneSystem().loadPending());
}

// Authored links that are missing are tested and skipped with a log line.
TEST(SceneStart, MissingHudPathsAndLinksAreLoggedAndSkipped) {
    HeroWorld w;
    GameObject* bareHud = GameObject::Create("CommonCanvas(Clone)");
    bareHud->tag = "CommonCanvas";
    GameObject::Create("start")->AddComponent<SceneInitializer>();
    w.Spawn("Hero");
    PlayerController* hero = w.Hero();
    hero->PlayarBoundaries = {nullptr, nullptr};
    w.Step();
    EXPECT_TRUE(w.SawLog("no OK pop-up at child 3"));
    EXPECT_TRUE(w.SawLog("level end 0 is missing"));
    EXPECT_TRUE(w.SawLog("no energy bar"));

    hero->CurrentEnergyTime = 0;
    hero->Idle();
    EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::noEnergy);
    EXPECT_TRUE(w.SawLog("no no-energy panel"));
    hero->KillZedidRetry();
    EXPECT_TRUE(w.SawLog("GameOverPanelHolder"));
    FindFirst<SceneInitializer>()->ShowPopUp("x");
    w.Step();
    EXPECT_TRUE(w.uncaughtErrors().empty());
}
