// The elevator shared by the floor scenes ("0-Basement", "1-Sample Floor",
// "2-Sample Floor", cabin at y -3.3): where its cabin starts, the call, the
// floor choice, the ride out, its save, and the arrival in the next scene.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/player/CameraController.h"
#include "game/player/ElevatorLoadLevel.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayerController.h"
#include "game/services/AudioData.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::ElevatorLoadLevel;
using game::GameData;

namespace {

constexpr float kFloorY = -3.3f;

// The shipped floor scenes with the content's new-game state (its audio
// catalogue holds the arrival impact), or one read from the save in
// `dataFolder` as the game continues.
class FloorWorld : public testing_support::TestWorld {
public:
    static Options Make(double frameTime, const std::filesystem::path& dataFolder) {
        Options o = ShippedContent(frameTime);
        o.dataFolder = dataFolder;
        return o;
    }
    explicit FloorWorld(double frameTime = 1.0 / 60, const std::filesystem::path& dataFolder = {})
        : TestWorld(Make(frameTime, dataFolder)), data(GameData::GetInstance()) {
        game::GameEventManager::OnCommonCanvasDisableEvent().Subscribe([this] { hudShown = false; });
        game::GameEventManager::OnCommonCanvasEnableEvent().Subscribe([this] { hudShown = true; });
    }

    // Loads a floor scene and runs its first frame.
    ElevatorLoadLevel& Floor(const std::string& scene) {
        LoadScene(scene);
        Step();
        return *FindFirst<ElevatorLoadLevel>();
    }
    // Floor 1 with the follower's flag set, one frame on: the hero's spawner
    // has made her. Null when she is missing.
    game::NPCFollowController* FloorWithFollower() {
        data->steps[187] = true;
        data->elevator.elevatorCurrentScene = "1-Sample Floor";
        Floor("1-Sample Floor");
        Step();
        return FindFirst<game::NPCFollowController>();
    }
    float CabinY() { return FindFirst<ElevatorLoadLevel>()->elevatorTransform->position().y; }
    GameObject* RideSound() { return GameObject::Find(ElevatorLoadLevel::kRideSoundName); }
    game::PlayerController* Hero() { return FindFirst<game::PlayerController>(); }
    // What the save file on disk says.
    game::GameDataBinary Saved() {
        const game::LoadResult save = game::SaveAndLoadSystem::LoadGame();
        EXPECT_EQ(save.state, game::SaveFileState::Readable);
        return save.record.value_or(game::GameDataBinary{});
    }

    GameData* data;
    bool hudShown = true;
};

float ImpactSeconds() { return game::AudioData::Catalogue()->elevatorArrivalImpact->length(); }

// A data folder that outlives one world, for a second world to continue from.
struct SharedFolder {
    SharedFolder() : path(std::filesystem::temp_directory_path() / ("zedid-elevator-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~SharedFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

}  // namespace

// Where the cabin stands when a floor scene starts: a floor's ride below or
// above this floor, behind its movement block, unless it is here or a ride
// is arriving.
TEST(Elevator, TheCabinStartsWhereTheSavedGameSaysItStands) {
    struct Row {
        const char* cabinScene;
        bool ridePending;
        float cabinY;
        bool blocked;
    };
    const Row rows[] = {
        {"0-Basement", false, kFloorY - 8, true},      // a new game's cabin: below
        {"2-Sample Floor", false, kFloorY + 8, true},  // above
        {"1-Sample Floor", false, kFloorY, false},     // here
        {"Nowhere", false, kFloorY - 8, true},         // not a floor: below all others
        {"0-Basement", true, kFloorY, false},          // the arrival places it (checked on its own)
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.cabinScene) + (row.ridePending ? ", ride pending" : ""));
        FloorWorld w;
        w.data->elevator.elevatorCurrentScene = row.cabinScene;
        w.data->elevator.hasElevatorLoadLevel = row.ridePending;
        w.data->elevator.isGoingUp = true;
        w.LoadScene("1-Sample Floor");
        if (!row.ridePending) {
            EXPECT_FLOAT_EQ(w.CabinY(), row.cabinY);
        } else {
            EXPECT_FLOAT_EQ(w.CabinY(), kFloorY - 8) << "an arrival going up comes from a floor below";
        }
        EXPECT_EQ(GameObject::Find("Cabin Movement Block") != nullptr, row.blocked);
    }
}

// The call: one second per floor (at least one) before the cabin moves, 4 s
// of ride landing exactly on this floor, the impact for its clip's length,
// then the cabin is saved as standing here. A second call meanwhile is ignored.
TEST(Elevator, TheCallTimeline) {
    struct Row {
        const char* cabinScene;
        std::vector<std::string> floors;  // empty: the scene's own
        float waitSeconds;
        float fromY;
    };
    const Row rows[] = {
        {"0-Basement", {}, 1, kFloorY - 8},
        {"2-Sample Floor", {}, 1, kFloorY + 8},
        {"0-Basement", {"0-Basement", "a", "b", "1-Sample Floor"}, 3, kFloorY - 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("from ") + row.cabinScene + ", " + std::to_string(row.waitSeconds) + " s");
        FloorWorld w;
        w.data->elevator.elevatorCurrentScene = row.cabinScene;
        ElevatorLoadLevel& e = w.Floor("1-Sample Floor");
        if (!row.floors.empty()) e.floors = row.floors;
        const double t0 = Time::timeAsDouble();
        e.ElevatorCall();
        ASSERT_TRUE(e.isCalling);
        ASSERT_NE(w.RideSound(), nullptr);
        EXPECT_TRUE(w.RideSound()->GetComponent<AudioSource>()->isPlaying());
        e.ElevatorCall();
        int rideSounds = 0;
        for (AudioSource* source : FindAll<AudioSource>())
            rideSounds += source->gameObject().name == ElevatorLoadLevel::kRideSoundName;
        EXPECT_EQ(rideSounds, 1) << "a second call is ignored";

        w.StepSeconds(row.waitSeconds - 0.05);
        EXPECT_FLOAT_EQ(w.CabinY(), row.fromY) << "still waiting";
        EXPECT_NE(GameObject::Find("Cabin Movement Block"), nullptr);
        ASSERT_TRUE(w.RunUntil([&] { return std::fabs(w.CabinY() - kFloorY) < 1e-5f; }, 5));
        EXPECT_NEAR(Time::timeAsDouble() - t0, row.waitSeconds + 4, 0.05);
        EXPECT_TRUE(e.isCalling) << "the impact plays";
        ASSERT_TRUE(w.RunUntil([&] { return !e.isCalling; }, 3));
        EXPECT_NEAR(Time::timeAsDouble() - t0, row.waitSeconds + 4 + ImpactSeconds(), 0.05);
        EXPECT_EQ(w.RideSound(), nullptr);
        EXPECT_EQ(GameObject::Find("Cabin Movement Block"), nullptr);
        EXPECT_EQ(w.data->elevator.elevatorCurrentScene, "1-Sample Floor");
        EXPECT_EQ(w.Saved().elevator.elevatorCurrentScene, "1-Sample Floor");
        EXPECT_NEAR(w.CabinY(), kFloorY, 1e-5);
    }
}

TEST(Elevator, ACallToTheCabinsOwnFloorOnlyClicks) {
    FloorWorld w;
    w.data->elevator.elevatorCurrentScene = "1-Sample Floor";
    ElevatorLoadLevel& e = w.Floor("1-Sample Floor");
    e.ElevatorCall();
    EXPECT_FALSE(e.isCalling);
    EXPECT_EQ(w.RideSound(), nullptr);
    EXPECT_TRUE(e.gameObject().GetComponent<AudioSource>()->isPlaying());
    EXPECT_EQ(e.gameObject().GetComponent<AudioSource>()->clip, e.elevatorCallClip);
}

// Every press clicks; what it rides to depends on the floor locks, the
// scene's own floor, the after-Rovad mode and the floor list.
TEST(Elevator, SelectLevelTable) {
    struct Row {
        const char* name;
        const char* scene;
        int index;
        bool flag71, flag74;
        int afterRovadFloor;  // -1: normal mode
        const char* ridesTo;  // nullptr: no ride
        bool goingUp;
    };
    const Row rows[] = {
        {"down a floor", "1-Sample Floor", 0, false, false, -1, "0-Basement", false},
        {"up a floor", "1-Sample Floor", 2, false, false, -1, "2-Sample Floor", true},
        {"own floor", "1-Sample Floor", 1, false, false, -1, nullptr, false},
        {"floor 3 locked", "1-Sample Floor", 3, false, true, -1, nullptr, false},
        {"floor 3 open", "1-Sample Floor", 3, true, false, -1, "3-Upper", true},
        {"floor 4 locked", "1-Sample Floor", 4, true, false, -1, nullptr, false},
        {"floor 4 open", "2-Sample Floor", 4, false, true, -1, "4-Roof", true},
        {"after Rovad: its own button", "1-Sample Floor", 0, false, false, 0, nullptr, false},
        {"after Rovad: any other rides to 2", "1-Sample Floor", 4, false, true, 0, "2-Sample Floor", true},
        {"after Rovad: 2 is this floor", "2-Sample Floor", 0, false, false, 1, nullptr, false},
        {"after Rovad: a locked floor stays locked", "1-Sample Floor", 3, false, false, 0, nullptr, false},
        {"out of range", "1-Sample Floor", 5, false, false, -1, nullptr, false},
        {"negative", "1-Sample Floor", -1, false, false, -1, nullptr, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FloorWorld w;
        w.data->elevator.elevatorCurrentScene = row.scene;
        w.data->steps[71] = row.flag71;
        w.data->steps[74] = row.flag74;
        w.data->CurrentSceneName = row.scene;
        ElevatorLoadLevel& e = w.Floor(row.scene);
        e.floors = {"0-Basement", "1-Sample Floor", "2-Sample Floor", "3-Upper", "4-Roof"};
        if (row.afterRovadFloor >= 0) e.SetAfterRovad(true, row.afterRovadFloor);
        auto* own = e.gameObject().GetComponent<AudioSource>();
        own->Stop();
        e.SelectLevel(row.index);
        EXPECT_TRUE(own->isPlaying());
        EXPECT_EQ(own->clip, e.buttonClickInsideClip);
        const game::Elevator& ride = w.data->elevator;
        EXPECT_EQ(ride.hasElevatorLoadLevel, row.ridesTo != nullptr);
        EXPECT_EQ(e.selected, row.ridesTo != nullptr);
        if (row.ridesTo) {
            EXPECT_EQ(ride.nextSceneName, row.ridesTo);
            EXPECT_EQ(w.data->CurrentSceneName, row.ridesTo);
            EXPECT_EQ(ride.isGoingUp, row.goingUp);
        } else {
            EXPECT_EQ(w.data->CurrentSceneName, row.scene);
        }
        EXPECT_EQ(w.SawLog("names no floor"), row.index == 5 || row.index == -1);
    }
}

TEST(Elevator, TheFloorPanelOpensModalAndCloses) {
    FloorWorld w;
    w.data->elevator.elevatorCurrentScene = "1-Sample Floor";
    ElevatorLoadLevel& e = w.Floor("1-Sample Floor");
    w.StepSeconds(1.5);  // the scene's fade-in clears the modal state
    ASSERT_FALSE(w.data->isOnCanvas);
    e.elevatorBox->SetActive(true);
    w.Step();
    EXPECT_TRUE(e.boxEnabled);
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_FALSE(w.hudShown);
    e.Close();
    EXPECT_FALSE(e.boxEnabled);
    EXPECT_FALSE(e.elevatorBox->activeSelf());
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(w.hudShown);
}

// The ride out takes the hero in the cabin and saves the pending ride with
// its target as the scene to continue in; quitting then, the next start
// plays the arrival there: the cabin comes in from a floor below and the
// hero steps out on the floor with the modal state, camera, collider and
// HUD given back.
TEST(Elevator, RideOutSaveThenTheArrivalInAFreshWorld) {
    SharedFolder folder;
    {
        FloorWorld w(1.0 / 60, folder.path);
        w.data->elevator.elevatorCurrentScene = "1-Sample Floor";
        w.data->CurrentSceneName = "1-Sample Floor";
        ElevatorLoadLevel& e = w.Floor("1-Sample Floor");
        w.StepSeconds(1.5);
        e.elevatorBox->SetActive(true);
        w.Step();
        w.Hero()->FlipPlayerFace();
        e.SelectLevel(2);
        e.SelectLevel(0);
        EXPECT_EQ(w.data->elevator.nextSceneName, "2-Sample Floor") << "one ride per scene";
        game::PlayerController* hero = w.Hero();
        EXPECT_TRUE(hero->IsRightFace);
        EXPECT_EQ(hero->transform().parent(), e.elevatorTransform.get());
        EXPECT_EQ(hero->transform().position(), e.elevatorTransform->position());
        EXPECT_FALSE(e.elevatorBox->activeSelf());
        EXPECT_FALSE(FindFirst<game::CameraController>()->enabled());

        w.StepSeconds(1.05);
        ASSERT_NE(w.RideSound(), nullptr);
        ASSERT_TRUE(w.RunUntil([&] { return std::fabs(w.CabinY() - (kFloorY + 8)) < 1e-5f; }, 5));
        EXPECT_NEAR(hero->transform().position().y, kFloorY + 8, 1e-5) << "he rides along";
        w.Step();
        const game::GameDataBinary saved = w.Saved();
        EXPECT_TRUE(saved.elevator.hasElevatorLoadLevel);
        EXPECT_TRUE(saved.elevator.isGoingUp);
        EXPECT_EQ(saved.elevator.nextSceneName, "2-Sample Floor");
        EXPECT_EQ(saved.CurrentSceneName, "2-Sample Floor");
        EXPECT_EQ(w.ActiveScene(), "1-Sample Floor") << "quit before the load";
    }

    FloorWorld w(1.0 / 60, folder.path);
    w.data->LoadFromGameDataBinary(game::SaveAndLoadSystem::LoadGame().get());
    ASSERT_TRUE(w.data->elevator.hasElevatorLoadLevel);
    ElevatorLoadLevel& e = w.Floor(w.data->CurrentSceneName);
    game::PlayerController* hero = w.Hero();
    auto* collider = hero->gameObject().GetComponent<BoxCollider>();
    EXPECT_FLOAT_EQ(w.CabinY(), kFloorY - 8);
    EXPECT_EQ(hero->transform().parent(), e.elevatorTransform.get());
    EXPECT_FALSE(collider->enabled());
    EXPECT_NE(w.RideSound(), nullptr);
    w.StepSeconds(1.5);
    EXPECT_TRUE(w.data->isOnCanvas) << "the fade-in leaves the modal state to the arrival";
    EXPECT_FALSE(w.hudShown);

    ASSERT_TRUE(w.RunUntil([&] { return !w.data->elevator.hasElevatorLoadLevel; }, 6));
    EXPECT_NEAR(w.CabinY(), kFloorY, 1e-5);
    EXPECT_EQ(hero->transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(hero->transform().position().y, kFloorY);
    EXPECT_FLOAT_EQ(hero->transform().position().x, e.elevatorTransform->position().x);
    EXPECT_TRUE(collider->enabled());
    EXPECT_TRUE(FindFirst<game::CameraController>()->enabled());
    EXPECT_TRUE(w.data->isOnCanvas) << "until the impact has played";

    ASSERT_TRUE(w.RunUntil([&] { return w.RideSound() == nullptr; }, ImpactSeconds() + 0.5));
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(w.hudShown);
    EXPECT_EQ(w.data->elevator.elevatorCurrentScene, "2-Sample Floor");
    const game::GameDataBinary saved = w.Saved();
    EXPECT_FALSE(saved.elevator.hasElevatorLoadLevel);
    EXPECT_EQ(saved.elevator.elevatorCurrentScene, "2-Sample Floor");
}

// With the follower flag set, the arrival waits for the hero's spawner to
// make her, takes her in the cabin beside him, and puts her to his right.
TEST(Elevator, TheArrivalWithASpawnedFollower) {
    FloorWorld w;
    w.data->steps[187] = true;
    w.data->elevator.hasElevatorLoadLevel = true;
    w.data->elevator.isGoingUp = false;
    w.data->elevator.nextSceneName = "1-Sample Floor";
    ElevatorLoadLevel& e = w.Floor("1-Sample Floor");
    EXPECT_FLOAT_EQ(w.CabinY(), kFloorY + 8) << "coming down from a floor above";
    w.Step();
    auto* follower = FindFirst<game::NPCFollowController>();
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->transform().parent(), e.elevatorTransform.get());
    EXPECT_NEAR(follower->transform().localPosition().x,
                w.Hero()->transform().localPosition().x + follower->distanceThresholdIdle, 1e-5);

    ASSERT_TRUE(w.RunUntil([&] { return !w.data->elevator.hasElevatorLoadLevel; }, 6));
    EXPECT_EQ(follower->transform().parent(), nullptr);
    EXPECT_NEAR(follower->transform().position().x,
                w.Hero()->transform().position().x + follower->distanceThresholdIdle, 1e-5);
    EXPECT_FLOAT_EQ(follower->transform().position().y, kFloorY);
    EXPECT_TRUE(follower->enabled());
}

// A follower that never comes close does not keep the hero in the cabin:
// after its bound the cabin leaves without her.
TEST(Elevator, AFollowerThatNeverComesIsLeftBehind) {
    FloorWorld w;
    game::NPCFollowController* follower = w.FloorWithFollower();
    ASSERT_NE(follower, nullptr);
    ElevatorLoadLevel& e = *FindFirst<ElevatorLoadLevel>();
    follower->isOnEvent = true;
    follower->transform().SetPosition({-10, kFloorY, 0});
    e.SelectLevel(2);
    w.StepSeconds(ElevatorLoadLevel::kFollowerWaitLimit + 0.5);
    EXPECT_TRUE(w.SawLog("the cabin leaves without her"));
    ASSERT_TRUE(w.RunUntil([&] { return std::fabs(w.CabinY() - (kFloorY + 8)) < 1e-5f; }, 5));
    EXPECT_EQ(follower->transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(follower->transform().position().x, -10);
}

// A follower standing farther than her stopping distance but nearer than
// her walking distance would never move by herself; the ride out sends her
// walking into the cabin, which takes her along without waiting out its bound.
TEST(Elevator, AFollowerStandingJustOutOfReachWalksIntoTheCabin) {
    FloorWorld w;
    game::NPCFollowController* follower = w.FloorWithFollower();
    ASSERT_NE(follower, nullptr);
    ElevatorLoadLevel& e = *FindFirst<ElevatorLoadLevel>();
    const float cabinX = e.elevatorTransform->position().x;
    const float gap = (follower->distanceThresholdIdle + std::min(follower->WalkDistance, follower->distanceThresholdWalk)) / 2;
    ASSERT_GT(gap, follower->distanceThresholdIdle);
    follower->transform().SetPosition({cabinX - gap, kFloorY, 0});
    w.Hero()->transform().SetPosition({cabinX, kFloorY, 0});
    w.StepSeconds(0.5);
    ASSERT_NEAR(follower->transform().position().x, cabinX - gap, 1e-5) << "she stands where she is";

    e.SelectLevel(2);
    ASSERT_TRUE(w.RunUntil([&] { return follower->transform().parent() == e.elevatorTransform.get(); },
                           ElevatorLoadLevel::kFollowerWaitLimit - 1));
    EXPECT_LE(std::fabs(follower->transform().position().x - w.Hero()->transform().position().x),
              follower->distanceThresholdIdle + 1e-4f);
    w.Step();
    EXPECT_TRUE(follower->idle) << "and stops there";
    EXPECT_FALSE(w.SawLog("the cabin leaves without her"));
}

// The call's cabin lands on this floor, in the same place at every frame
// rate and after a long frame on the way.
TEST(Elevator, TheCabinEndsOnItsFloorAtAnyFrameRate) {
    std::vector<float> ends;
    for (double dt : {1.0 / 20, 1.0 / 60, 1.0 / 144}) {
        for (bool hitch : {false, true}) {
            SCOPED_TRACE(testing::Message() << "1/" << 1 / dt << " s" << (hitch ? " with a hitch" : ""));
            FloorWorld w(dt);
            ElevatorLoadLevel& e = w.Floor("1-Sample Floor");
            e.ElevatorCall();
            w.StepSeconds(2);
            if (hitch) w.world().Step(0.25);
            ASSERT_TRUE(w.RunUntil([&] { return !e.isCalling; }, 8));
            EXPECT_NEAR(w.CabinY(), kFloorY, 1e-5);
            ends.push_back(w.CabinY());
        }
    }
    for (float end : ends) EXPECT_EQ(end, ends.front());
}

// A ride saved into a scene without an elevator ends there: the hero is
// placed at his respawn point and the fade-in gives the screen back.
TEST(Elevator, APendingRideIntoASceneWithoutAnElevatorEnds) {
    FloorWorld w;
    w.data->elevator.hasElevatorLoadLevel = true;
    w.data->elevator.nextSceneName = "Companion Yard";
    GameObject* stray = GameObject::Create(ElevatorLoadLevel::kRideSoundName);
    KeepAcrossLoads(*stray);
    w.LoadScene("Companion Yard");
    w.Step();
    EXPECT_TRUE(w.SawLog("arrives in a scene without an elevator"));
    EXPECT_FALSE(w.data->elevator.hasElevatorLoadLevel);
    EXPECT_EQ(w.RideSound(), nullptr);
    EXPECT_FLOAT_EQ(w.Hero()->transform().position().x, -6) << "at respawn point 0";
    w.StepSeconds(1.5);
    EXPECT_FALSE(w.data->isOnCanvas);
}

// The played companion carries a switched-off follow component: the ride
// neither waits for her nor takes her along as a follower.
TEST(Elevator, ThePlayedCompanionIsNoFollower) {
    FloorWorld w;
    w.data->elevator.elevatorCurrentScene = "1-Sample Floor";
    ElevatorLoadLevel& e = w.Floor("1-Sample Floor");
    GameObject* companion = w.Spawn("Diroz", {-10, kFloorY, 0});
    w.Step();
    e.SelectLevel(2);
    w.StepSeconds(1.1);
    EXPECT_NE(w.RideSound(), nullptr) << "the ride left after its second";
    EXPECT_EQ(companion->transform().parent(), nullptr);
    EXPECT_FALSE(companion->GetComponent<game::NPCFollowController>()->enabled());
}
