/*
 * Loads scenes, prefabs and assets from JSON and checks the objects, links and errors that come
 * out. The component and asset types here describe their fields to a registry, and
 * RegisterTestTypes has to run on a world before it loads content that names them. Tests either
 * use a fixture scene in the shared world or write files to a temporary folder and load them in a
 * second world opened on it. Later tests cover the timing of scene changes, the time scale,
 * writing and reading back the registered types' fields, and reseeding of the random generator.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/assets/SceneSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/EventList.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Authored as a string; RegisterTestTypes maps the names to values, and a name outside that list,
// such as Medium, is a load error.
enum class Mode { Slow = 0, Fast = 1 };

struct Pair {
    int left = 0;
    std::string right;
    static void Describe(TypeBuilder<Pair>& t) {
        t.Field("left", &Pair::left);
        t.Field("right", &Pair::right);
    }
};

class CoreTestAsset : public Asset {
public:
    int value = 0;
    std::string label;
    std::string type;  // a field that shares its name with the class key
    static void Describe(TypeBuilder<CoreTestAsset>& t) {
        t.Base<Asset>();
        t.Field("value", &CoreTestAsset::value);
        t.Field("label", &CoreTestAsset::label);
        t.Field("type", &CoreTestAsset::type);
    }
};

// One field of every kind the loader reads.
class CoreFieldHolder : public Component {
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string title;
    Mode mode = Mode::Slow;
    Vector2 offset;
    Vector3 point;
    Color tint;
    Quaternion turn;
    LayerMask mask;
    Ref<CoreFieldHolder> other;
    Ref<GameObject> self;
    Ref<Transform> where;
    AssetRef<CoreTestAsset> asset;
    AssetRef<CoreTestAsset> inlineAsset;
    Pair pair;
    std::vector<int> counts;
    std::vector<Pair> pairs;
    std::vector<Ref<GameObject>> others;
    EventList<> onDone;
    int added = 0;
    void Add(int n) { added += n; }
    static void Describe(TypeBuilder<CoreFieldHolder>& t) {
        t.Base<Component>();
        t.Field("flag", &CoreFieldHolder::flag);
        t.Field("count", &CoreFieldHolder::count);
        t.Field("speed", &CoreFieldHolder::speed);
        t.Field("title", &CoreFieldHolder::title);
        t.Field("mode", &CoreFieldHolder::mode);
        t.Field("offset", &CoreFieldHolder::offset);
        t.Field("point", &CoreFieldHolder::point);
        t.Field("tint", &CoreFieldHolder::tint);
        t.Field("turn", &CoreFieldHolder::turn);
        t.Field("mask", &CoreFieldHolder::mask);
        t.Field("other", &CoreFieldHolder::other);
        t.Field("self", &CoreFieldHolder::self);
        t.Field("where", &CoreFieldHolder::where);
        t.Field("asset", &CoreFieldHolder::asset);
        // The key differs from the member because inline is a C++ keyword.
        t.Field("inline", &CoreFieldHolder::inlineAsset);
        t.Field("pair", &CoreFieldHolder::pair);
        t.Field("counts", &CoreFieldHolder::counts);
        t.Field("pairs", &CoreFieldHolder::pairs);
        t.Field("others", &CoreFieldHolder::others);
        t.Field("onDone", &CoreFieldHolder::onDone);
        // An authored event names its method as text, and this entry is what lets that text reach
        // Add.
        t.Method("Add", &CoreFieldHolder::Add);
    }
};

// A component with a field that shares its name with the class key.
class CoreKeyedHolder : public Component {
public:
    std::string type;
    static void Describe(TypeBuilder<CoreKeyedHolder>& t) {
        t.Base<Component>();
        t.Field("type", &CoreKeyedHolder::type);
    }
};

// Each TestWorld has its own registry, so a second world needs this call too. Without it a
// component of these types would be refused as an unknown type.
void RegisterTestTypes(World& w) {
    Registry& r = w.registry();
    r.Enum<Mode>("Mode", {{"Slow", Mode::Slow}, {"Fast", Mode::Fast}});
    r.Add<Pair>("Pair");
    r.Add<CoreTestAsset>("CoreTestAsset").base = r.Find("Object");
    r.Add<CoreFieldHolder>("CoreFieldHolder");
    r.Add<CoreKeyedHolder>("CoreKeyedHolder");
}

class SceneLoadTest : public ::testing::Test {
protected:
    SceneLoadTest() { RegisterTestTypes(world.world()); }
    // Writes a scene into a temporary content folder and loads it; returns the error text.
    std::string LoadError(const std::string& sceneJson) {
        std::filesystem::path dir = world.dataFolder() / "content";
        std::filesystem::create_directories(dir / "scenes");
        // The stream is a temporary, so the file is closed and flushed at the end of this
        // statement, before the world below reads it. Repeated calls overwrite the same file.
        std::ofstream(dir / "scenes" / "bad.scene.json") << sceneJson;
        std::filesystem::create_directories(dir / "prefabs");
        // Gives the scenes a prefab to place. The addComponents cases rely on the child Lid
        // existing and on there being no Hinge.
        std::ofstream(dir / "prefabs" / "box.prefab.json") << R"({"root": {"name": "Box", "children": [{"name": "Lid"}]}})";
        TestWorld::Options options;
        options.content = dir;
        // A second world is needed because the content folder is given at construction; it is gone
        // again when this function returns.
        TestWorld other(options);
        RegisterTestTypes(other.world());
        try {
            // LoadNow loads within the call, so the error can be caught here; an exception of
            // another type passes through and fails the test.
            other->sceneSystem().LoadNow("bad");
        } catch (const AuthoredDataError& e) {
            return e.what();
        }
        return "";
    }
    TestWorld world;
};

TEST_F(SceneLoadTest, EveryFieldKindLoadsFromAuthoredJson) {
    world.LoadFixtureScene("core-fields");
    GameObject* a = GameObject::Find("A");
    ASSERT_NE(a, nullptr);
    auto* h = a->GetComponent<CoreFieldHolder>();
    GameObject* b = GameObject::Find("B");
    EXPECT_EQ(a->tag, "Player");
    EXPECT_EQ(a->layer, 4);
    EXPECT_EQ(a->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_NEAR(a->transform().localEulerZ(), 90, 1e-3);
    EXPECT_EQ(a->transform().localScale(), Vector3(2, 2, 1));
    EXPECT_TRUE(h->flag);
    EXPECT_EQ(h->count, -4);
    EXPECT_FLOAT_EQ(h->speed, 2.5f);
    EXPECT_EQ(h->title, "سلام");
    EXPECT_EQ(h->mode, Mode::Fast);
    EXPECT_EQ(h->offset, Vector2(0.5f, -1));
    EXPECT_EQ(h->point, Vector3(1, 2, 3));
    EXPECT_NEAR(h->tint.g, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(h->tint.a, 64 / 255.0f, 1e-6);
    EXPECT_NEAR(h->turn.eulerZ(), 45, 1e-3);
    // Bits stand for layers: layers 0 and 4 give 1 + 16 = 17.
    EXPECT_EQ(h->mask.value, (1u << 0) | (1u << 4));
    EXPECT_EQ(h->other.get(), b->GetComponent<CoreFieldHolder>());
    EXPECT_EQ(h->self.get(), a);
    ASSERT_TRUE(h->where);
    EXPECT_EQ(h->where->gameObject().name, "Child");
    ASSERT_TRUE(h->asset);
    EXPECT_EQ(h->asset->value, 7);
    EXPECT_EQ(h->asset->label, "هفت");
    EXPECT_EQ(h->inlineAsset->value, 3);
    EXPECT_EQ(h->pair.left, 1);
    EXPECT_EQ(h->pair.right, "x");
    EXPECT_EQ(h->counts, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(h->pairs.size(), 1u);
    EXPECT_EQ(h->pairs[0].left, 5);
    ASSERT_EQ(h->others.size(), 2u);
    EXPECT_EQ(h->others[1].get(), b);

    // Invoking the loaded event changes B in two ways: its holder's total becomes 10 and the
    // object goes inactive. Nothing in this test added a listener, so the links came from the
    // JSON.
    h->onDone.Invoke();
    EXPECT_EQ(b->GetComponent<CoreFieldHolder>()->added, 10);
    EXPECT_FALSE(b->activeSelf());
}

TEST_F(SceneLoadTest, AnAssetWithAFieldNamedTypeNamesItsClassWithDollarType) {
    auto* keyed = world->assets().Load<CoreTestAsset>("core/keyed");
    EXPECT_EQ(keyed->type, "Key");
    EXPECT_EQ(keyed->value, 2);
    EXPECT_EQ(world->assets().Load<CoreTestAsset>("core/thing")->type, "");
}

TEST_F(SceneLoadTest, AComponentWithAFieldNamedTypeNamesItsClassWithDollarType) {
    const std::filesystem::path dir = world.dataFolder() / "content";
    std::filesystem::create_directories(dir / "scenes");
    // A has both keys, so $type picks the class and type fills the field. B has only type, which
    // then picks the class and leaves the field empty.
    std::ofstream(dir / "scenes" / "keyed.scene.json")
        << R"({"objects": [{"name": "A", "components": [{"$type": "CoreKeyedHolder", "type": "Key"}]},
                           {"name": "B", "components": [{"type": "CoreKeyedHolder"}]}]})";
    TestWorld::Options options;
    options.content = dir;
    TestWorld other(options);
    RegisterTestTypes(other.world());
    other->sceneSystem().LoadNow("keyed");
    EXPECT_EQ(GameObject::Find("A")->GetComponent<CoreKeyedHolder>()->type, "Key");
    EXPECT_EQ(GameObject::Find("B")->GetComponent<CoreKeyedHolder>()->type, "");
    // With both keys present the error path ends in $type, the key that named the class.
    EXPECT_NE(LoadError(R"({"objects": [{"components": [{"$type": "Nope", "type": "Key"}]}]})")
                  .find("/objects/0/components/0/$type: unknown type \"Nope\""),
              std::string::npos);
}

TEST_F(SceneLoadTest, PrefabInstancesTakeTheirOverridesAndLinksInsideThePrefabPointAtTheInstance) {
    world.LoadFixtureScene("core-fields");
    GameObject* placed = GameObject::Find("Placed");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform().position(), Vector3(9, 0, 0));
    auto* root = placed->GetComponent<CoreFieldHolder>();
    EXPECT_EQ(root->title, "root");
    // Links are resolved per instance: the root's self is the placed object, and further down the
    // knob's other is the root's component in the same instance.
    EXPECT_EQ(root->self.get(), placed);
    Transform* knob = placed->transform().Find("Knob");
    ASSERT_NE(knob, nullptr);
    EXPECT_FALSE(knob->gameObject().activeSelf());
    auto* knobHolder = knob->gameObject().GetComponent<CoreFieldHolder>();
    EXPECT_EQ(knobHolder->count, 20);
    EXPECT_EQ(knobHolder->other.get(), root);

    // Components the instance adds come after the prefab's, and link in the scene's file.
    const std::vector<CoreFieldHolder*> rootHolders = placed->GetComponents<CoreFieldHolder>();
    ASSERT_EQ(rootHolders.size(), 2u);
    EXPECT_EQ(rootHolders[1]->count, 7);
    EXPECT_EQ(rootHolders[1]->other.get(), GameObject::Find("A")->GetComponent<CoreFieldHolder>());
    const std::vector<CoreFieldHolder*> knobHolders = knob->gameObject().GetComponents<CoreFieldHolder>();
    ASSERT_EQ(knobHolders.size(), 2u);
    EXPECT_EQ(knobHolders[1]->count, 8);
    EXPECT_EQ(knobHolders[1]->self.get(), placed);

    // A copy of the instance links inside itself, not back to the original.
    GameObject* copy = Instantiate(*placed);
    auto* copyRoot = copy->GetComponent<CoreFieldHolder>();
    EXPECT_EQ(copyRoot->self.get(), copy);
    auto* copyKnob = copy->transform().Find("Knob")->gameObject().GetComponent<CoreFieldHolder>();
    EXPECT_EQ(copyKnob->other.get(), copyRoot);
    EXPECT_EQ(copyKnob->count, 20);
}

TEST_F(SceneLoadTest, StrictLoaderErrorsNameTheFileAndThePath) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Each case is a scene and a part of the message it must give. Paths count from 0, so
    // /objects/0/components/0/other is a field of the first object's first component. The range
    // cases sit past the types' limits: 3000000000 is above the int maximum of 2147483647, and
    // 1e39 is above the float maximum of about 3.4e38 while still a valid double. The cut-off
    // document has no element to name, so its path is just /.
    const Case cases[] = {
        {R"({"objects": [{"components": [{"type": "NoSuchType"}]}]})", "/objects/0/components/0/type: unknown type \"NoSuchType\""},
        {R"({"objects": [{"components": [{"type": "CoreFieldHolder", "cuont": 1}]}]})", "/objects/0/components/0/cuont: unknown field"},
        {R"({"objects": [{"components": [{"type": "CoreFieldHolder", "other": "#nobody"}]}]})", "/objects/0/components/0/other: no object with id \"nobody\""},
        {R"({"objects": [{"id": "x", "components": [{"type": "CoreFieldHolder", "onDone": [{"target": "#x", "type": "CoreFieldHolder", "method": "Nope"}]}]}]})",
         "/objects/0/components/0/onDone/0/method: unknown method \"Nope\""},
        {R"({"objects": [{"components": [{"type": "CoreFieldHolder", "mode": "Medium"}]}]})", "unknown Mode value \"Medium\""},
        {R"({"objects": [{"components": [{"type": "CoreFieldHolder", "asset": "@core/missing"}]}]})", "/objects/0/components/0/asset: no asset"},
        {R"({"objects": [{"colour": 1}]})", "/objects/0/colour: unknown key"},
        {R"({"objects": [{"layer": "Lava"}]})", "/objects/0/layer: unknown layer \"Lava\""},
        {R"({"objects": [{"components": [{"type": "CoreFieldHolder", "tint": "#GG0000"}]}]})", "bad colour"},
        {R"({"objects": [)", "scenes/bad.scene.json: /: not valid JSON"},
        // Numbers that do not fit the field are errors, not infinities or wrapped integers.
        {R"({"objects": [{"components": [{"type": "CoreFieldHolder", "speed": 1e308}]}]})", "/objects/0/components/0/speed: the number 1e+308 is out of range"},
        {R"({"objects": [{"components": [{"type": "CoreFieldHolder", "offset": [0, -4e38]}]}]})", "/objects/0/components/0/offset/1: the number"},
        {R"({"objects": [{"components": [{"type": "CoreFieldHolder", "count": 3000000000}]}]})", "/objects/0/components/0/count: the integer 3000000000 is out of range"},
        {R"({"objects": [{"components": [{"type": "CoreFieldHolder", "count": 1e300}]}]})", "/objects/0/components/0/count: the integer"},
        {R"({"objects": [{"position": [1e39, 0, 0]}]})", "/objects/0/position/0: the number"},
        {R"({"objects": [{"scale": 1e39}]})", "/objects/0/scale: the number"},
        {R"({"objects": [{"prefab": "@prefabs/box", "addComponents": {"Hinge": []}}]})",
         "/objects/0/addComponents/Hinge: the prefab has no child \"Hinge\""},
        {R"({"objects": [{"prefab": "@prefabs/box", "addComponents": {"Lid": [{"type": "RectTransform"}]}}]})",
         "/objects/0/addComponents/Lid/0: a prefab instance keeps its prefab's transform"},
    };
    for (const Case& c : cases) {
        std::string error = LoadError(c.json);
        // The file name and the detail are looked for separately, so an expected text can leave
        // the file name out.
        EXPECT_NE(error.find("scenes/bad.scene.json"), std::string::npos) << c.json << "\n" << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.json << "\n" << error;
    }
}

// A scene of `depth` objects, each the only child of the one before.
std::string NestedScene(int depth) {
    std::string json = R"({"objects": [)";
    // Every object but the last opens a children list. Depth 2 gives an outer object with an open
    // list, then one bare object, and the loop below adds a single closing pair for the outer one.
    for (int i = 0; i < depth; ++i) json += i + 1 < depth ? R"({"name": "n", "children": [)" : R"({"name": "n"})";
    for (int i = 1; i < depth; ++i) json += "]}";
    return json + "]}";
}

TEST_F(SceneLoadTest, ObjectsNestAtMostTheDocumentedDepthAndDeeperScenesAreRefusedWithTheirPath) {
    EXPECT_EQ(LoadError(NestedScene(SceneBuilder::kMaxDepth)), "");
    // The first object is level 1, so the first one over the limit sits kMaxDepth child steps
    // below it. With a limit of 2 the path would be /objects/0/children/0/children/0.
    std::string deepest = "/objects/0";
    for (int i = 1; i <= SceneBuilder::kMaxDepth; ++i) deepest += "/children/0";
    // One level over and 20000 levels give the same path, so the refusal comes from the first
    // level past the limit and not from the bottom.
    for (int depth : {SceneBuilder::kMaxDepth + 1, 20000}) {
        const std::string error = LoadError(NestedScene(depth));
        EXPECT_EQ(error, "scenes/bad.scene.json: " + deepest + ": objects nest deeper than 256 levels") << depth;
    }
}

TEST_F(SceneLoadTest, SceneLoadTakesEffectNextFrameUnloadsTheOldSceneAndKeepsKeptObjects) {
    world.LoadFixtureScene("core-fields");
    GameObject* kept = GameObject::Create("Kept");
    KeepAcrossLoads(*kept);
    // A Ref is used because it turns false once the object is destroyed; a raw pointer could not
    // be asked after the step.
    Ref<GameObject> a = GameObject::Find("A");
    int loads = 0;
    world->sceneSystem().sceneLoaded.AddListener([&](const SceneInfo& s) { loads += s.name == "core-fields"; });
    SceneManager::LoadScene("core-fields");
    // Asking twice in one frame must still give one load, as the count of 1 below checks.
    SceneManager::LoadScene("core-fields");
    EXPECT_TRUE(a);
    world.Step();
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(a);
    EXPECT_NE(GameObject::Find("A"), nullptr);
    EXPECT_EQ(GameObject::Find("Kept"), kept);
    // Kept objects come before the loaded scene's in frame order.
    const auto& order = world->ObjectOrder();
    EXPECT_LT(std::find(order.begin(), order.end(), kept) - order.begin(),
              std::find(order.begin(), order.end(), GameObject::Find("A")) - order.begin());
}

TEST_F(SceneLoadTest, ACompletedLoadPutsTheTimeScaleBackToOneAndSaysSoWhenItWasNot) {
    for (float scale : {1.0f, 0.25f, 0.0f}) {
        SCOPED_TRACE(scale);
        Time::SetTimeScale(scale);
        SceneManager::LoadScene("core-fields");
        world.Step();
        EXPECT_EQ(SceneManager::GetActiveScene().name, "core-fields");
        EXPECT_EQ(Time::timeScale(), 1);
        // A stream writes 0.25 and 0 in their short form, which the logged text has to match. The
        // closing colon keeps scale 0 from matching a message about 0.25.
        std::ostringstream said;
        said << "loads with time scale " << scale << ":";
        EXPECT_EQ(world.SawLog(said.str()), scale != 1);
    }
    // A load that does not happen leaves the scale alone.
    Time::SetTimeScale(0.5f);
    SceneManager::LoadScene("no-such-scene");
    world.Step();
    EXPECT_EQ(Time::timeScale(), 0.5f);
}

TEST_F(SceneLoadTest, EveryRegisteredTypeSurvivesAJsonRoundTripOfItsFields) {
    Registry& r = world->registry();
    SaveContext save;
    save.registry = &r;
    LoadContext load;
    load.registry = &r;
    load.assets = &world->assets();
    load.file = "round-trip";
    std::set<std::string> names;
    for (const TypeInfo* type : r.types()) {
        EXPECT_TRUE(names.insert(type->name).second) << "duplicate " << type->name;
        if (!type->isObject || !type->create || type->name == "GameObject") continue;
        std::unique_ptr<Object> a = type->create();
        std::unique_ptr<Object> b = type->create();
        // The objects come straight from the factory and not through a world, so their type is set
        // by hand before their fields are used.
        r.AssignType(*a, *type);
        r.AssignType(*b, *type);
        type->ForEachField([&](const TypeInfo& owner, const FieldInfo& f) {
            nlohmann::json first = f.write(owner.Self(*a), save);
            if (first.is_null()) return;  // empty links
            f.read(owner.Self(*b), first, load, "/" + f.name);
            // Comparing the written JSON, not the values, means no field type needs its own
            // equality here.
            EXPECT_EQ(f.write(owner.Self(*b), save), first) << type->name << "." << f.name;
        });
    }
}

}  // namespace

TEST_F(SceneLoadTest, AReseedingSceneSystemStartsEveryLoadFromTheSameDraws) {
    // Draws some numbers first to move the generator on, loads, then returns the next two. The
    // draws in the returned list happen left to right, as braces guarantee, so their order is
    // fixed.
    const auto drawsAfterALoad = [&](int drawnBefore) {
        for (int i = 0; i < drawnBefore; ++i) world->random().Value();
        world->sceneSystem().LoadNow("core-fields");
        return std::vector<float>{world->random().Value(), world->random().Value()};
    };
    world->sceneSystem().ReseedEachLoad(42u);
    // A generator seeded alike outside the world gives the pair each reseeded load must lead to;
    // equality also means the load itself drew no numbers in between.
    Random fresh(42);
    const std::vector<float> expected{fresh.Value(), fresh.Value()};
    EXPECT_EQ(drawsAfterALoad(0), expected);
    EXPECT_EQ(drawsAfterALoad(5), expected);
    // Without a seed a load leaves the generator where it was.
    world->sceneSystem().ReseedEachLoad(std::nullopt);
    // The last load reseeded and two numbers followed, so after three more the pair returned is
    // the sixth and seventh, not the first and second.
    EXPECT_NE(drawsAfterALoad(3), expected);
}
