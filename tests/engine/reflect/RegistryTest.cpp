// Registration rules: every component and asset type names its base.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Has no Describe of its own, so registering it is allowed and its base is worked out from the C++
// class.
class NoDescribe : public Component {};

// Describes a field but never calls Base. Having a Describe makes naming the base a duty, so Add
// refuses it.
class DescribedWithoutBase : public Component {
public:
    int value = 0;
    static void Describe(TypeBuilder<DescribedWithoutBase>& t) { t.Field("value", &DescribedWithoutBase::value); }
};

// Does name a base, but Object lies above Component, so the type would not count as a component;
// that is refused as well.
class ObjectAsBase : public Component {
public:
    static void Describe(TypeBuilder<ObjectAsBase>& t) { t.Base<Object>(); }
};

// An empty Describe still counts as describing the type, so it is refused just as one with fields
// is.
class AssetWithoutBase : public Asset {
public:
    static void Describe(TypeBuilder<AssetWithoutBase>&) {}
};

class Pinged : public Component {
public:
    int pings = 0;
    void Ping() { ++pings; }
    static void Describe(TypeBuilder<Pinged>& t) {
        t.Base<Component>();
        t.Method("Ping", &Pinged::Ping);
    }
};

// A test type that describes nothing, below a registered one.
class PingedSubclass : public Pinged {};
class PlainTestComponent : public Component {};

TEST(Registry, AComponentOrAssetTypeThatNamesNoBaseIsRefusedWithItsName) {
    // Add takes the type as a template argument, so each type needs its own lambda for one loop to
    // run them all.
    const std::vector<std::pair<std::string, std::function<void(Registry&)>>> cases = {
        {"DescribedWithoutBase", [](Registry& r) { r.Add<DescribedWithoutBase>("DescribedWithoutBase"); }},
        {"ObjectAsBase", [](Registry& r) { r.Add<ObjectAsBase>("ObjectAsBase"); }},
        {"AssetWithoutBase", [](Registry& r) { r.Add<AssetWithoutBase>("AssetWithoutBase"); }},
    };
    for (const auto& [name, add] : cases) {
        SCOPED_TRACE(name);
        // A new world for each case keeps a half-done registration from touching the next one.
        TestWorld world;
        try {
            add(world->registry());
            ADD_FAILURE() << "registered without a base";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
        }
    }
}

TEST(Registry, AnUndescribedTypeTakesTheNearestRegisteredTypeItIsAsItsBase) {
    TestWorld world;
    // Pinged has to be registered before PingedSubclass is added below, or the nearest registered
    // type would be Component and "Ping" could not be found.
    world->registry().Add<Pinged>("Pinged");
    EXPECT_TRUE(world->registry().Add<NoDescribe>("NoDescribe").IsA("Component"));
    GameObject* object = GameObject::Create("probe");
    // Neither this type nor the next is registered by hand; adding them to an object is enough, as
    // they describe nothing.
    auto* sub = object->AddComponent<PingedSubclass>();
    auto* plain = object->AddComponent<PlainTestComponent>();
    ASSERT_NE(sub->type(), nullptr);
    EXPECT_TRUE(sub->type()->IsA("Pinged"));
    EXPECT_TRUE(plain->type()->IsA("Component"));
    // Pinged is registered too, but the search follows C++ inheritance, so an unrelated registered
    // type is not picked.
    EXPECT_FALSE(plain->type()->IsA("Pinged"));
    // Authored calls reach the inherited method through the base.
    EXPECT_TRUE(world->registry().Invoke(*sub, "Ping", Variant{}));
    EXPECT_EQ(sub->pings, 1);
    // A described type must be registered before it is added by its type.
    EXPECT_THROW(object->AddComponent<DescribedWithoutBase>(), std::logic_error);
}

TEST(Registry, EveryComponentTypeReachesComponentAndEveryAssetTypeReachesAsset) {
    TestWorld world;
    const Registry& r = world->registry();
    const TypeInfo* component = r.Find("Component");
    const TypeInfo* asset = r.Find("Asset");
    ASSERT_NE(component, nullptr);
    ASSERT_NE(asset, nullptr);
    std::vector<std::string> walked;
    for (const TypeInfo* type : r.types()) {
        // Reads as "if it is a component, it reaches Component"; types that are neither components
        // nor assets pass both lines.
        EXPECT_TRUE(!type->isComponent || type->IsA(*component)) << type->name;
        EXPECT_TRUE(!type->isAsset || type->IsA(*asset)) << type->name;
        // The names are collected so that the check below can tell a full walk from one that
        // passed because the list was short or empty.
        walked.push_back(type->name);
    }
    // The walk covers the engine's and the game's own types.
    for (const char* name : {"Camera", "Sprite", "PlayerController", "GameEventManager", "GameData"})
        EXPECT_NE(std::find(walked.begin(), walked.end(), name), walked.end()) << name;
}

}  // namespace
