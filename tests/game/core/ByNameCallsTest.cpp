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
class FakeAim : public Component {
public:
    bool startAiming = false;
    static void Describe(TypeBuilder<FakeAim>& t) {
        t.Base<Component>();
        t.Field("startAiming", &FakeAim::startAiming);
    }
};

class FakeAimPanel : public Component {
public:
    Ref<FakeAim> aimController;  // a link of one type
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
    using Aim = PendingCalls::AimController;
    TestWorld world;
    GameObject* object = GameObject::Create("holder");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ByNameCalls::FindInScene(Aim::type), nullptr);
        EXPECT_EQ(ByNameCalls::FindOn(*object, Aim::type), nullptr);
        EXPECT_FALSE(ByNameCalls::WriteBool(ByNameCalls::FindInScene(Aim::type), Aim::startAiming, true));
    }
    EXPECT_EQ(world.CountLog("AimController is not built yet"), 1);
    EXPECT_TRUE(world.warnings().empty());
}

TEST(ByNameCalls, OnceBuiltFieldsAreReadAndSetTypedAndEveryMismatchWarnsOnce) {
    using Aim = PendingCalls::AimController;
    using Panel = PendingCalls::UIAimController;
    TestWorld world;
    world->registry().Add<FakeAim>("AimController");
    world->registry().Add<FakeAimPanel>("UIAimController");
    world->registry().Add<Bare<1>>("AudioTriggerEventPostAction");
    world->registry().Add<Bare<2>>("AimControllerNPC");
    GameObject* object = GameObject::Create("screen");
    auto* screen = object->AddComponent<FakeAim>();
    auto* panel = object->AddComponent<FakeAimPanel>();
    auto* script = object->AddComponent<Bare<1>>();
    auto* npcGun = object->AddComponent<Bare<2>>();
    auto* stranger = GameObject::Create("stranger")->AddComponent<FakeAimPanel>();

    EXPECT_EQ(ByNameCalls::FindInScene(Aim::type), screen);
    EXPECT_EQ(ByNameCalls::FindOn(*object, Panel::type), panel);
    EXPECT_TRUE(ByNameCalls::WriteBool(screen, Aim::startAiming, true));
    EXPECT_TRUE(screen->startAiming);
    EXPECT_TRUE(ByNameCalls::ReadBool(screen, Aim::startAiming, false));
    EXPECT_EQ(ByNameCalls::ReadInt(nullptr, Aim::startAiming, -1), -1);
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
        {"int written to a bool", [&] { return ByNameCalls::WriteInt(screen, Aim::startAiming, 1); },
         "AimController.startAiming is not a int"},
        {"int read from a bool", [&] { return ByNameCalls::ReadInt(screen, Aim::startAiming, -1) != -1; },
         "AimController.startAiming is not a int"},
        {"float read from a bool",
         [&] { return ByNameCalls::ReadFloat(screen, Aim::startAiming, -1) != -1; },
         "AimController.startAiming is not a float"},
        {"target of another type", [&] { return ByNameCalls::WriteBool(panel, Aim::startAiming, false); },
         "UIAimController is not a AimController"},
        {"link of another type", [&] { return ByNameCalls::WriteLink(panel, Panel::aimController, stranger); },
         "cannot link a UIAimController"},
        {"not a link", [&] { return ByNameCalls::WriteLink(panel, Panel::aimController2, screen); },
         "UIAimController.aimController2 is not a link"},
        {"method on another type", [&] { return ByNameCalls::Call(screen, PendingCalls::PlayerAimController::Aim); },
         "AimController is not a PlayerAimController"},
        {"no such method",
         [&] { return ByNameCalls::Call(script, PendingCalls::AudioTriggerEventPostAction::FinishSimple); },
         "AudioTriggerEventPostAction has no method FinishSimple"},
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
    EXPECT_TRUE(screen->startAiming);
    EXPECT_EQ(panel->aimController.get(), screen);
}

}  // namespace
