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

// Stand in for ledger types once they are built.
class FakeCabinet : public Component {
public:
    bool fullyOpened = false;
    static void Describe(TypeBuilder<FakeCabinet>& t) {
        t.Base<Component>();
        t.Field("fullyOpened", &FakeCabinet::fullyOpened);
    }
};

class FakeBossGun : public Component {
public:
    Ref<FakeCabinet> player;  // a link of one type
    int gunCapacity = 7;      // not a link at all
    static void Describe(TypeBuilder<FakeBossGun>& t) {
        t.Base<Component>();
        t.Field("player", &FakeBossGun::player);
        t.Field("gunCapacity", &FakeBossGun::gunCapacity);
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
    using Gun = PendingCalls::AimController;
    TestWorld world;
    GameObject* object = GameObject::Create("holder");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ByNameCalls::FindInScene(Gun::type), nullptr);
        EXPECT_EQ(ByNameCalls::FindOn(*object, Gun::type), nullptr);
        EXPECT_FALSE(ByNameCalls::WriteBool(ByNameCalls::FindInScene(Gun::type), Gun::startAiming, true));
    }
    EXPECT_EQ(world.CountLog("AimController is not built yet"), 1);
    EXPECT_TRUE(world.warnings().empty());
}

TEST(ByNameCalls, OnceBuiltFieldsAreReadAndSetTypedAndEveryMismatchWarnsOnce) {
    using Cabinet = PendingCalls::DefaultDoubleDoorCabinet;
    using Gun = PendingCalls::AimController;
    TestWorld world;
    world->registry().Add<FakeCabinet>("DefaultDoubleDoorCabinet");
    world->registry().Add<FakeBossGun>("AimController");
    world->registry().Add<Bare<1>>("RovadLastMoment");
    GameObject* object = GameObject::Create("closet");
    auto* cabinet = object->AddComponent<FakeCabinet>();
    auto* gun = object->AddComponent<FakeBossGun>();
    auto* script = object->AddComponent<Bare<1>>();
    auto* stranger = GameObject::Create("stranger")->AddComponent<FakeBossGun>();

    EXPECT_EQ(ByNameCalls::FindInScene(Cabinet::type), cabinet);
    EXPECT_EQ(ByNameCalls::FindOn(*object, Gun::type), gun);
    EXPECT_TRUE(ByNameCalls::WriteBool(cabinet, Cabinet::fullyOpened, true));
    EXPECT_TRUE(cabinet->fullyOpened);
    EXPECT_TRUE(ByNameCalls::ReadBool(cabinet, Cabinet::fullyOpened, false));
    EXPECT_EQ(ByNameCalls::ReadInt(gun, Gun::gunCapacity, -1), 7);
    EXPECT_TRUE(ByNameCalls::WriteInt(gun, Gun::gunCapacity, 3));
    EXPECT_EQ(gun->gunCapacity, 3);
    EXPECT_EQ(ByNameCalls::ReadInt(nullptr, Gun::gunCapacity, -1), -1);
    EXPECT_TRUE(ByNameCalls::WriteLink(gun, Gun::player, cabinet));
    EXPECT_EQ(gun->player.get(), cabinet);
    EXPECT_EQ(ByNameCalls::ReadLink(gun, Gun::player), cabinet);
    EXPECT_TRUE(world.warnings().empty());

    // Each mismatch leaves the field alone and warns once, however often it is tried.
    struct Case {
        const char* name;
        std::function<bool()> attempt;
        const char* warning;
    };
    const std::vector<Case> cases = {
        {"int written to a bool", [&] { return ByNameCalls::WriteInt(cabinet, Cabinet::fullyOpened, 1); },
         "DefaultDoubleDoorCabinet.fullyOpened is not a int"},
        {"float read from a bool", [&] { return ByNameCalls::ReadFloat(cabinet, Cabinet::fullyOpened, -1) != -1; },
         "DefaultDoubleDoorCabinet.fullyOpened is not a float"},
        {"target of another type", [&] { return ByNameCalls::WriteBool(gun, Cabinet::fullyOpened, false); },
         "AimController is not a DefaultDoubleDoorCabinet"},
        {"link of another type", [&] { return ByNameCalls::WriteLink(gun, Gun::player, stranger); },
         "AimController.player cannot link a AimController"},
        {"not a link", [&] { return ByNameCalls::WriteLink(gun, Gun::gunCapacity, cabinet); },
         "AimController.gunCapacity is not a link"},
        {"method on another type", [&] { return ByNameCalls::Call(cabinet, Gun::Reload); },
         "DefaultDoubleDoorCabinet is not a AimController"},
        {"no such method",
         [&] { return ByNameCalls::Call(script, PendingCalls::RovadLastMoment::OnLastMoment); },
         "RovadLastMoment has no method OnLastMoment"},
        {"no such field", [&] { return ByNameCalls::WriteBool(gun, Gun::canShoot, true); },
         "AimController has no field canShoot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.attempt());
        EXPECT_FALSE(c.attempt());
        EXPECT_EQ(world.CountLog(c.warning), 1);
    }
    EXPECT_TRUE(cabinet->fullyOpened);
    EXPECT_EQ(gun->player.get(), cabinet);
    EXPECT_EQ(gun->gunCapacity, 3);
}

}  // namespace
