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
class FakeSecond : public Component {
public:
    bool isDone = false;
    static void Describe(TypeBuilder<FakeSecond>& t) {
        t.Base<Component>();
        // A call by name finds the field through this string, not through the C++ member, so it
        // has to match the name in the ledger.
        t.Field("isDone", &FakeSecond::isDone);
    }
};

// The ledger entry also names a field isOpen and a method Open. They are left out here because the
// last two mismatch cases need them to be absent.
class FakeExample : public Component {
public:
    Ref<FakeSecond> owner;  // a link of one type
    int count = 7;           // not a link at all
    static void Describe(TypeBuilder<FakeExample>& t) {
        t.Base<Component>();
        t.Field("owner", &FakeExample::owner);
        t.Field("count", &FakeExample::count);
    }
};

TEST(PendingCalls, NoTypeOfTheLedgerIsRegistered) {
    TestWorld world;
    // Fails as soon as a real type takes a name of the ledger, so that calls by name do not live
    // on beside the typed ones.
    for (game::PendingType type : PendingCalls::kAll)
        EXPECT_EQ(world->registry().Find(type.name()), nullptr)
            << type.name() << " is registered now: delete its entry in game/core/PendingCalls.h and turn the "
            << "calls the compiler then lists into typed calls";
}

TEST(ByNameCalls, BeforeItsTypeIsBuiltACallFindsNothingDoesNothingAndSaysSoOnceAtDebugLevel) {
    using Example = PendingCalls::LedgerExample;
    TestWorld world;
    GameObject* object = GameObject::Create("holder");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ByNameCalls::FindInScene(Example::type), nullptr);
        EXPECT_EQ(ByNameCalls::FindOn(*object, Example::type), nullptr);
        // FindInScene gives null here, and WriteBool takes the null target and answers false, so
        // callers can chain the two without a test of their own.
        EXPECT_FALSE(ByNameCalls::WriteBool(ByNameCalls::FindInScene(Example::type), Example::isOpen, true));
    }
    // Nine calls in three rounds, through three different functions, share this one log line. It
    // is no warning, as the next check shows.
    EXPECT_EQ(world.CountLog("LedgerExample is not built yet"), 1);
    EXPECT_TRUE(world.warnings().empty());
}

TEST(ByNameCalls, OnceBuiltFieldsAreReadAndSetTypedAndEveryMismatchWarnsOnce) {
    using Second = PendingCalls::LedgerSecondExample;
    using Example = PendingCalls::LedgerExample;
    TestWorld world;
    // Registered under the ledger's name: the lookups and the warnings below use that name and not
    // the C++ class name.
    world->registry().Add<FakeSecond>("LedgerSecondExample");
    world->registry().Add<FakeExample>("LedgerExample");
    GameObject* object = GameObject::Create("cutscene");
    auto* second = object->AddComponent<FakeSecond>();
    auto* example = object->AddComponent<FakeExample>();
    // A second FakeExample on another object. It serves as the link target of the wrong type,
    // since owner takes a FakeSecond. FindOn must pass it over, because it searches the given
    // object.
    auto* stranger = GameObject::Create("stranger")->AddComponent<FakeExample>();

    EXPECT_EQ(ByNameCalls::FindInScene(Second::type), second);
    EXPECT_EQ(ByNameCalls::FindOn(*object, Example::type), example);
    EXPECT_TRUE(ByNameCalls::WriteBool(second, Second::isDone, true));
    EXPECT_TRUE(second->isDone);
    EXPECT_TRUE(ByNameCalls::ReadBool(second, Second::isDone, false));
    // The fallback -1 differs from the stored 7, so a 7 can come from the field alone. With a null
    // target, further down, the fallback itself comes back.
    EXPECT_EQ(ByNameCalls::ReadInt(example, Example::count, -1), 7);
    EXPECT_TRUE(ByNameCalls::WriteInt(example, Example::count, 3));
    EXPECT_EQ(example->count, 3);
    EXPECT_EQ(ByNameCalls::ReadInt(nullptr, Example::count, -1), -1);
    EXPECT_TRUE(ByNameCalls::WriteLink(example, Example::owner, second));
    EXPECT_EQ(example->owner.get(), second);
    EXPECT_EQ(ByNameCalls::ReadLink(example, Example::owner), second);
    // The valid calls and the null target left no warning, so the counts below belong to the
    // mismatches.
    EXPECT_TRUE(world.warnings().empty());

    // Each mismatch leaves the field alone and warns once, however often it is tried.
    struct Case {
        const char* name;
        std::function<bool()> attempt;
        const char* warning;
    };
    // An attempt gives false when its call is refused. ReadFloat has no success flag, so its case
    // compares the result with the fallback: -1 != -1 is false.
    const std::vector<Case> cases = {
        {"int written to a bool", [&] { return ByNameCalls::WriteInt(second, Second::isDone, 1); },
         "LedgerSecondExample.isDone is not a int"},
        {"float read from a bool", [&] { return ByNameCalls::ReadFloat(second, Second::isDone, -1) != -1; },
         "LedgerSecondExample.isDone is not a float"},
        {"target of another type", [&] { return ByNameCalls::WriteBool(example, Second::isDone, false); },
         "LedgerExample is not a LedgerSecondExample"},
        {"link of another type", [&] { return ByNameCalls::WriteLink(example, Example::owner, stranger); },
         "LedgerExample.owner cannot link a LedgerExample"},
        {"not a link", [&] { return ByNameCalls::WriteLink(example, Example::count, second); },
         "LedgerExample.count is not a link"},
        {"method on another type", [&] { return ByNameCalls::Call(second, Example::Open); },
         "LedgerSecondExample is not a LedgerExample"},
        {"no such method",
         [&] { return ByNameCalls::Call(example, Example::Open); },
         "LedgerExample has no method Open"},
        {"no such field", [&] { return ByNameCalls::WriteBool(example, Example::isOpen, true); },
         "LedgerExample has no field isOpen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.attempt());
        // The repeat is refused like the first attempt but must add no second warning.
        EXPECT_FALSE(c.attempt());
        EXPECT_EQ(world.CountLog(c.warning), 1);
    }
    // The values written before the cases are still there: true, second and 3.
    EXPECT_TRUE(second->isDone);
    EXPECT_EQ(example->owner.get(), second);
    EXPECT_EQ(example->count, 3);
}

}  // namespace
