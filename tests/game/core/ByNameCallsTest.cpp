// The ledger of calls by name, and what a call by name does before and after its type is built.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/ByNameCalls.h"
#include "game/core/PendingCalls.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::ByNameCalls;
using game::PendingCalls;
using testing_support::TestWorld;

namespace {

// Stands in for a ledger type once it is built.
class FakeGameOver : public Component {
public:
    int respawnPoint = 0;
    bool faceRight = false;
    static void Describe(TypeBuilder<FakeGameOver>& t) {
        t.Base<Component>();
        t.Field("respawnPoint", &FakeGameOver::respawnPoint);
        t.Field("faceRight", &FakeGameOver::faceRight);
    }
};

class FakeAimPanel : public Component {
public:
    Ref<FakeGameOver> aimController;  // a link of one type
    int aimController2 = 0;           // not a link at all
    static void Describe(TypeBuilder<FakeAimPanel>& t) {
        t.Base<Component>();
        t.Field("aimController", &FakeAimPanel::aimController);
        t.Field("aimController2", &FakeAimPanel::aimController2);
    }
};

// A built type that lacks what the ledger names.
template <int N> class Bare : public Component {
public:
    static void Describe(TypeBuilder<Bare>& t) { t.template Base<Component>(); }
};

TEST(PendingCalls, NoTypeOfTheLedgerIsRegistered) {
    TestWorld world;
    for (game::PendingType type : PendingCalls::kAll)
        EXPECT_EQ(world->registry().Find(type.name()), nullptr)
            << type.name() << " is registered now: delete its entry in game/core/PendingCalls.h and turn the "
            << "calls the compiler then lists into typed calls";
}

TEST(ByNameCalls, BeforeItsTypeIsBuiltACallFindsNothingDoesNothingAndSaysSoOnceAtDebugLevel) {
    using GameOver = PendingCalls::GameOverController;
    TestWorld world;
    GameObject* object = GameObject::Create("holder");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ByNameCalls::FindInScene(GameOver::type), nullptr);
        EXPECT_EQ(ByNameCalls::FindOn(*object, GameOver::type), nullptr);
        EXPECT_FALSE(ByNameCalls::WriteInt(ByNameCalls::FindInScene(GameOver::type), GameOver::respawnPoint, 2));
    }
    EXPECT_EQ(world.CountLog("GameOverController is not built yet"), 1);
    EXPECT_TRUE(world.warnings().empty());
}

TEST(ByNameCalls, OnceBuiltFieldsAreReadAndSetTypedAndEveryMismatchWarnsOnce) {
    using GameOver = PendingCalls::GameOverController;
    using Panel = PendingCalls::UIAimController;
    TestWorld world;
    world->registry().Add<FakeGameOver>("GameOverController");
    world->registry().Add<FakeAimPanel>("UIAimController");
    world->registry().Add<Bare<1>>("PlayerSoundsController");
    world->registry().Add<Bare<2>>("AimControllerNPC");
    GameObject* object = GameObject::Create("screen");
    auto* screen = object->AddComponent<FakeGameOver>();
    auto* panel = object->AddComponent<FakeAimPanel>();
    auto* sounds = object->AddComponent<Bare<1>>();
    auto* npcGun = object->AddComponent<Bare<2>>();
    auto* stranger = GameObject::Create("stranger")->AddComponent<FakeAimPanel>();

    EXPECT_EQ(ByNameCalls::FindInScene(GameOver::type), screen);
    EXPECT_EQ(ByNameCalls::FindOn(*object, Panel::type), panel);
    EXPECT_TRUE(ByNameCalls::WriteInt(screen, GameOver::respawnPoint, 3));
    EXPECT_TRUE(ByNameCalls::WriteBool(screen, GameOver::faceRight, true));
    EXPECT_EQ(screen->respawnPoint, 3);
    EXPECT_EQ(ByNameCalls::ReadInt(screen, GameOver::respawnPoint, -1), 3);
    EXPECT_EQ(ByNameCalls::ReadInt(nullptr, GameOver::respawnPoint, -1), -1);
    EXPECT_TRUE(ByNameCalls::ReadBool(screen, GameOver::faceRight, false));
    EXPECT_TRUE(ByNameCalls::WriteLink(panel, Panel::aimController, screen));
    EXPECT_EQ(panel->aimController.get(), screen);
    EXPECT_EQ(ByNameCalls::ReadLink(panel, Panel::aimController), screen);
    EXPECT_TRUE(world.warnings().empty());

    // Each mismatch leaves the field alone and warns once, however often it is tried.
    struct Case {
        const char* name;
        std::function<bool()> attempt;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"int written to a bool", [&] { return ByNameCalls::WriteInt(screen, GameOver::faceRight, 1); },
         "GameOverController.faceRight is not a int"},
        {"target of another type", [&] { return ByNameCalls::WriteInt(panel, GameOver::respawnPoint, 1); },
         "UIAimController is not a GameOverController"},
        {"link of another type", [&] { return ByNameCalls::WriteLink(panel, Panel::aimController, stranger); },
         "cannot link a UIAimController"},
        {"not a link", [&] { return ByNameCalls::WriteLink(panel, Panel::aimController2, screen); },
         "UIAimController.aimController2 is not a link"},
        {"method on another type", [&] { return ByNameCalls::Call(screen, PendingCalls::PlayerAimController::Aim); },
         "GameOverController is not a PlayerAimController"},
        {"no such method",
         [&] { return ByNameCalls::Call(sounds, PendingCalls::PlayerSoundsController::StopPlayerSounds); },
         "PlayerSoundsController has no method StopPlayerSounds"},
        {"no such field",
         [&] { return ByNameCalls::WriteBool(npcGun, PendingCalls::AimControllerNPC::isReloading, true); },
         "AimControllerNPC has no field isReloading"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.attempt());
        EXPECT_FALSE(c.attempt());
        EXPECT_EQ(world.CountLog(c.warning), 1);
    }
    EXPECT_TRUE(screen->faceRight);
    EXPECT_EQ(panel->aimController.get(), screen);
}

}  // namespace
