/*
 * Turns authored JSON into live object trees. The build walk makes objects and components at once
 * and sets the object's own keys, but only queues component fields and prefab overrides, since
 * these may link to objects that come later in the file. Resolve then works off the two queues,
 * fields first and overrides second. Each scene file and each prefab instance has its own scope of
 * ids, which the queued entries point to. The queues also point into the JSON, so the document and
 * its prefabs must stay unchanged until Resolve is done.
 */
#include "engine/assets/SceneBuilder.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ClassKey.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/Registry.h"

namespace engine {
namespace {

// Sixteen prefabs inside each other pass and the seventeenth fails. The object depth limit alone
// would not do: a prefab whose root is itself an instance goes around without ever reaching the
// object depth count.
constexpr int kMaxPrefabDepth = 16;

[[noreturn]] void Fail(const std::string& file, const std::string& path, const std::string& message) {
    throw AuthoredDataError(file, path, message);
}

// The context has no link resolver. Resolve and ApplyOverride add one for their scope; the plain
// object keys need none.
LoadContext MakeContext(World& world, const std::string& file) {
    LoadContext ctx;
    ctx.file = file;
    ctx.registry = &world.registry();
    ctx.assets = &world.assets();
    return ctx;
}

}  // namespace

SceneBuilder::SceneBuilder(World& world) : world_(world) {}
SceneBuilder::~SceneBuilder() = default;

// Queued entries keep pointers to scopes, so each scope is allocated on its own and stays in place
// when the vector grows. Two instances of one prefab get two scopes, so their equal ids do not
// clash.
SceneBuilder::Scope& SceneBuilder::NewScope(std::string file) {
    scopes_.push_back(std::make_unique<Scope>());
    scopes_.back()->file = std::move(file);
    return *scopes_.back();
}

// The root flag is set again for each entry, and the first object made for that entry takes it.
// For an entry that is a prefab instance, that is the root object of the prefab, however many
// prefabs deep it lies.
void SceneBuilder::BuildScene(const nlohmann::json& doc, const std::string& file, Scene& scene) {
    if (!doc.is_object()) Fail(file, "", "a scene is {\"objects\": [...]}");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "objects") Fail(file, "/" + it.key(), "unknown key of a scene");
    if (!doc.contains("objects") || !doc["objects"].is_array()) Fail(file, "/objects", "expected a list of objects");
    Scope& scope = NewScope(file);
    const auto& objects = doc["objects"];
    for (std::size_t i = 0; i < objects.size(); ++i) {
        nextIsRoot_ = true;
        BuildObject(objects[i], "/objects/" + std::to_string(i), scope, &scene, nullptr);
    }
}

// The tree's top object is recorded as a root of this build even under a parent, so that Activate
// and Abort can find it. Prefabs nested further down enter through BuildPrefabRoot and set no
// flag.
GameObject* SceneBuilder::BuildPrefab(const Prefab& prefab, Scene* scene, Transform* parent) {
    nextIsRoot_ = true;
    return BuildPrefabRoot(prefab, scene, parent);
}

GameObject* SceneBuilder::BuildPrefabRoot(const Prefab& prefab, Scene* scene, Transform* parent) {
    if (++depth_ > kMaxPrefabDepth) Fail(prefab.file, "/root", "prefabs nest too deeply (a prefab contains itself?)");
    Scope& scope = NewScope(prefab.file);
    GameObject* root = BuildObject(prefab.root, "/root", scope, scene, parent);
    --depth_;
    return root;
}

GameObject* SceneBuilder::BuildObject(const nlohmann::json& j, const std::string& path, Scope& scope, Scene* scene,
                                      Transform* parent) {
    const std::string& file = scope.file;
    if (!j.is_object()) Fail(file, path, "expected an object");
    if (j.contains("prefab")) return BuildPrefabInstance(j, path, scope, scene, parent);
    // Lowers the count on every way out, a throw included. An instance has already left above, and
    // is counted when its prefab's root object is built.
    struct DepthGuard {
        int& depth;
        ~DepthGuard() { --depth; }
    } guard{++objectDepth_};
    if (objectDepth_ > kMaxDepth)
        Fail(file, path, "objects nest deeper than " + std::to_string(kMaxDepth) + " levels");

    static const char* const kKeys[] = {"id",    "name",     "tag",   "layer",      "active",
                                        "position", "rotation", "scale", "components", "children"};
    // A misspelt key such as "postion" is refused with its path rather than silently ignored.
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* k : kKeys) known = known || it.key() == k;
        if (!known) Fail(file, path + "/" + it.key(), "unknown key \"" + it.key() + "\" of an object");
    }

    // A Transform subtype among the components (a RectTransform) becomes the object's transform.
    const TypeInfo* transformType = nullptr;
    // The types are looked up before the object is made, because the object must be created with
    // its final transform type. An unknown component type thus fails before this object exists.
    const nlohmann::json* components = j.contains("components") ? &j["components"] : nullptr;
    const std::vector<const TypeInfo*> types =
        components ? ComponentTypes(*components, path + "/components", file, &transformType)
                   : std::vector<const TypeInfo*>{};

    GameObject* object = world_.CreateUnactivated("GameObject", parent ? nullptr : scene, transformType);
    if (!parent && !scene) Fail(file, path, "an object needs a scene or a parent");
    if (parent) {
        object->transform().parent_ = parent;
        parent->children_.push_back(&object->transform());
    }
    // Recorded at once, so that Abort frees it even when this object fails.
    if (nextIsRoot_) {
        roots_.push_back(object);
        nextIsRoot_ = false;
    }

    ApplyObjectKeys(*object, j, path, scope);
    if (components) MakeComponents(*object, *components, types, transformType, path + "/components", scope);

    // Children get this transform as parent and no scene. The root flag is already down, so they
    // are not recorded; they are reached through their root.
    if (j.contains("children")) {
        const auto& children = j["children"];
        if (!children.is_array()) Fail(file, path + "/children", "expected a list of objects");
        for (std::size_t i = 0; i < children.size(); ++i)
            BuildObject(children[i], path + "/children/" + std::to_string(i), scope, nullptr, &object->transform());
    }
    return object;
}

// Every entry either adds one type or throws, so the result has the same indexes as the list.
// MakeComponents relies on that.
std::vector<const TypeInfo*> SceneBuilder::ComponentTypes(const nlohmann::json& list, const std::string& path,
                                                          const std::string& file, const TypeInfo** transformType) {
    if (!list.is_array()) Fail(file, path, "expected a list of components");
    Registry& registry = world_.registry();
    const TypeInfo* transformBase = registry.Find("Transform");
    std::vector<const TypeInfo*> types;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& c = list[i];
        std::string cpath = path + "/" + std::to_string(i);
        const char* key = ClassKey(c);
        if (!c.is_object() || !c.contains(key) || !c[key].is_string())
            Fail(file, cpath, "a component is an object with a \"type\" (or \"$type\")");
        const TypeInfo* type = registry.Find(c[key].get<std::string>());
        if (!type) Fail(file, cpath + "/" + key, "unknown type \"" + c[key].get<std::string>() + "\"");
        if (!type->isComponent || !type->create) Fail(file, cpath + "/" + key, type->name + " is not a component type");
        // Plain Transform counts here too, so listing both it and a subtype fails at the second
        // one.
        if (type->IsA(*transformBase)) {
            if (!transformType) Fail(file, cpath, "a prefab instance keeps its prefab's transform");
            if (*transformType) Fail(file, cpath, "an object has one transform");
            *transformType = type;
        }
        types.push_back(type);
    }
    return types;
}

void SceneBuilder::MakeComponents(GameObject& object, const nlohmann::json& list,
                                  const std::vector<const TypeInfo*>& types, const TypeInfo* transformType,
                                  const std::string& path, Scope& scope) {
    Registry& registry = world_.registry();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto& c = list[i];
        std::string cpath = path + "/" + std::to_string(i);
        Component* component;
        // The transform already exists as part of the object, so just its JSON is queued. With a
        // null transformType no entry matches, and each one makes a new component.
        if (types[i] == transformType) {
            component = &object.transform();
        } else {
            std::unique_ptr<Object> made = types[i]->create();
            registry.AssignType(*made, *types[i]);
            auto* raw = static_cast<Component*>(made.release());
            raw->gameObject_ = &object;
            // The world's object store becomes the owner; the object's list holds a plain pointer
            // in authored order.
            component = static_cast<Component*>(world_.objects().Add(std::unique_ptr<Component>(raw)));
            object.components_.push_back(component);
        }
        // Set now rather than queued, which is why Resolve passes over this key.
        if (c.contains("enabled")) {
            if (!c["enabled"].is_boolean()) Fail(scope.file, cpath + "/enabled", "expected true or false");
            component->enabled_ = c["enabled"].get<bool>();
        }
        // Keeps the address of the JSON entry, not a copy of it.
        components_.push_back({component, &c, cpath, &scope});
    }
}

// Writes only the keys that are present and leaves other values alone. So the same code serves a
// new object, an instance's changes on top of its prefab's root, and a single overridden value.
void SceneBuilder::ApplyObjectKeys(GameObject& object, const nlohmann::json& j, const std::string& path,
                                   Scope& scope) {
    LoadContext ctx = MakeContext(world_, scope.file);
    if (j.contains("id")) {
        if (!j["id"].is_string() || j["id"].get<std::string>().empty()) ctx.Fail(path + "/id", "expected an id text");
        std::string id = j["id"].get<std::string>();
        // The id goes into the scope of the file that wrote it. An id on an instance therefore
        // names the prefab's root for the outer file, while ids inside the prefab stay private to
        // it.
        if (!scope.ids.emplace(id, &object).second) ctx.Fail(path + "/id", "id \"" + id + "\" is used twice");
    }
    if (j.contains("name")) FieldCodec<std::string>::Read(object.name, j["name"], ctx, path + "/name");
    if (j.contains("tag")) FieldCodec<std::string>::Read(object.tag, j["tag"], ctx, path + "/tag");
    if (j.contains("layer")) object.layer = detail::LayerFromJson(j["layer"], ctx, path + "/layer");
    if (j.contains("active")) FieldCodec<bool>::Read(object.activeSelf_, j["active"], ctx, path + "/active");
    Transform& t = object.transform();
    if (j.contains("position")) FieldCodec<Vector3>::Read(t.localPosition_, j["position"], ctx, path + "/position");
    if (j.contains("rotation")) {
        Quaternion q;
        FieldCodec<Quaternion>::Read(q, j["rotation"], ctx, path + "/rotation");
        t.localRotation_ = q;
    }
    if (j.contains("scale")) {
        const auto& s = j["scale"];
        // One number scales all axes alike: 2 gives (2, 2, 2).
        if (s.is_number()) {
            const float uniform = detail::FiniteFloat(s, ctx, path + "/scale");
            t.localScale_ = Vector3{uniform, uniform, uniform};
        }
        else {
            FieldCodec<Vector3>::Read(t.localScale_, s, ctx, path + "/scale");
            // A scale of two numbers is flat: [2, 3] ends with z at 1, whatever the read left
            // there.
            if (s.is_array() && s.size() == 2) t.localScale_.z = 1;
        }
    }
}

// The prefab's tree is built first, so the instance's own keys are written over the prefab's
// values and win. Its added components and children come after those of the prefab.
GameObject* SceneBuilder::BuildPrefabInstance(const nlohmann::json& j, const std::string& path, Scope& scope,
                                              Scene* scene, Transform* parent) {
    const std::string& file = scope.file;
    static const char* const kKeys[] = {"prefab",   "id",       "name",  "tag",       "layer",         "active",
                                        "position", "rotation", "scale", "overrides", "addComponents", "children"};
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* k : kKeys) known = known || it.key() == k;
        if (!known) Fail(file, path + "/" + it.key(), "unknown key \"" + it.key() + "\" of a prefab instance");
    }
    const auto& ref = j["prefab"];
    if (!ref.is_string() || ref.get<std::string>().size() < 2 || ref.get<std::string>()[0] != '@')
        Fail(file, path + "/prefab", "expected \"@prefabs/<name>\"");
    // The "@" is dropped: "@prefabs/door" loads "prefabs/door".
    Asset* asset = world_.assets().Load(ref.get<std::string>().substr(1), file, path + "/prefab");
    auto* prefab = dynamic_cast<Prefab*>(asset);
    if (!prefab) Fail(file, path + "/prefab", ref.get<std::string>() + " is not a prefab");

    GameObject* root = BuildPrefabRoot(*prefab, scene, parent);
    ApplyObjectKeys(*root, j, path, scope);

    if (j.contains("overrides")) {
        const auto& overrides = j["overrides"];
        if (!overrides.is_object()) Fail(file, path + "/overrides", "expected {\"<child path>:<Type>.<field>\": value}");
        // Nested instances inside the prefab have queued their overrides by now, so the outer ones
        // are applied later and win: if the inner sets a field to 5 and the outer sets it to 8, it
        // ends at 8. Links in these values are looked up among the ids of the instancing file.
        for (auto it = overrides.begin(); it != overrides.end(); ++it)
            overrides_.push_back({root, it.key(), &it.value(), path + "/overrides/" + it.key(), &scope});
    }
    if (j.contains("addComponents")) {
        // Components the instance adds, after those of its prefab, on its
        // root ("") or on a descendant named by its path.
        const auto& added = j["addComponents"];
        const std::string apath = path + "/addComponents";
        if (!added.is_object()) Fail(file, apath, "expected {\"<child path>\": [component, ...]}");
        // The instance's own children are not built yet, so a path here reaches only what came
        // with the prefab.
        for (auto it = added.begin(); it != added.end(); ++it) {
            GameObject* target = root;
            if (!it.key().empty()) {
                Transform* child = root->transform().Find(it.key());
                if (!child) Fail(file, apath + "/" + it.key(), "the prefab has no child \"" + it.key() + "\"");
                target = &child->gameObject();
            }
            const std::vector<const TypeInfo*> types =
                ComponentTypes(it.value(), apath + "/" + it.key(), file, /*transformType=*/nullptr);
            MakeComponents(*target, it.value(), types, nullptr, apath + "/" + it.key(), scope);
        }
    }
    if (j.contains("children")) {
        const auto& children = j["children"];
        if (!children.is_array()) Fail(file, path + "/children", "expected a list of objects");
        for (std::size_t i = 0; i < children.size(); ++i)
            BuildObject(children[i], path + "/children/" + std::to_string(i), scope, nullptr, &root->transform());
    }
    return root;
}

// Reads "#id", then an optional child path and an optional type. "#door/Hinge/Pin:Light[1]" splits
// into id "door", path "Hinge/Pin", type "Light" and index 1, which means the second Light on that
// descendant.
Object* SceneBuilder::ResolveLink(Scope& scope, std::string_view ref, const std::string& path) {
    LoadContext ctx = MakeContext(world_, scope.file);
    if (ref.size() < 2 || ref[0] != '#') ctx.Fail(path, "expected a link \"#id\", got \"" + std::string(ref) + "\"");
    std::string_view body = ref.substr(1);
    std::string_view typePart;
    if (auto colon = body.find(':'); colon != std::string_view::npos) {
        typePart = body.substr(colon + 1);
        body = body.substr(0, colon);
    }
    std::string_view id = body.substr(0, body.find('/'));
    // The id is shorter than the body only when a slash follows it, and the extra 1 steps over
    // that slash.
    std::string_view childPath = id.size() < body.size() ? body.substr(id.size() + 1) : std::string_view{};
    auto found = scope.ids.find(std::string(id));
    if (found == scope.ids.end()) ctx.Fail(path, "no object with id \"" + std::string(id) + "\" in this file");
    GameObject* object = found->second;
    if (!childPath.empty()) {
        Transform* child = object->transform().Find(childPath);
        if (!child) ctx.Fail(path, "object \"" + std::string(id) + "\" has no descendant \"" + std::string(childPath) + "\"");
        object = &child->gameObject();
    }
    // Without a type the link is to the object itself, otherwise to one of its components.
    if (typePart.empty()) return object;

    int index = 0;
    std::string typeName(typePart);
    if (auto bracket = typeName.find('['); bracket != std::string::npos) {
        if (typeName.back() != ']') ctx.Fail(path, "expected \"#id:Type[n]\"");
        try {
            // Takes the text between the brackets: in "Light[1]" the bracket is at 5 and the size
            // is 8, so one character is read from position 6.
            index = std::stoi(typeName.substr(bracket + 1, typeName.size() - bracket - 2));
        } catch (...) {
            ctx.Fail(path, "expected a number in \"#id:Type[n]\"");
        }
        typeName.resize(bracket);
    }
    if (!world_.registry().Find(typeName)) ctx.Fail(path, "unknown type \"" + typeName + "\"");
    // The count rises only for components that are of the type or derive from it, so index 0 is
    // the first such component. An index past the last one, or a negative one, finds nothing and
    // fails.
    int seen = 0;
    for (Component* c : object->components_)
        if (c->type() && c->type()->IsA(typeName) && seen++ == index) return c;
    ctx.Fail(path, "object \"" + object->name + "\" has no " + typeName + (index ? "[" + std::to_string(index) + "]" : ""));
}

// Call it after the last Build call, when every object that a link can name exists. The queues are
// emptied at the end, so the same fields are not read again.
void SceneBuilder::Resolve() {
    for (const PendingComponent& p : components_) {
        LoadContext ctx = MakeContext(world_, p.scope->file);
        Scope* scope = p.scope;
        ctx.resolveLink = [this, scope](std::string_view ref, const std::string& path) {
            return ResolveLink(*scope, ref, path);
        };
        const TypeInfo* type = p.component->type();
        for (auto it = p.json->begin(); it != p.json->end(); ++it) {
            // These two keys are no fields: the type was used to make the component, and enabled
            // is already set.
            if (it.key() == ClassKey(*p.json) || it.key() == "enabled") continue;
            const TypeInfo* owner = nullptr;
            // The field may be declared by a base type. FindField reports that owner, and Self
            // gives the owner's view of the component for the read.
            const FieldInfo* field = type->FindField(it.key(), &owner);
            if (!field) ctx.Fail(p.path + "/" + it.key(), "unknown field \"" + it.key() + "\" of " + type->name);
            field->read(owner->Self(*p.component), it.value(), ctx, p.path + "/" + it.key());
        }
    }
    for (const PendingOverride& o : overrides_) ApplyOverride(o);
    components_.clear();
    overrides_.clear();
}

// Splits the key at the first colon, then at the first dot after it. "Hinge/Pin:Light[1].range"
// gives path "Hinge/Pin", type "Light[1]" and field "range". Without a colon the value belongs to
// the instance's root.
void SceneBuilder::ApplyOverride(const PendingOverride& o) {
    LoadContext ctx = MakeContext(world_, o.scope->file);
    Scope* scope = o.scope;
    ctx.resolveLink = [this, scope](std::string_view ref, const std::string& path) {
        return ResolveLink(*scope, ref, path);
    };
    std::string_view key = o.key;
    std::string_view childPath;
    if (auto colon = key.find(':'); colon != std::string_view::npos) {
        childPath = key.substr(0, colon);
        key = key.substr(colon + 1);
    }
    auto dot = key.find('.');
    if (dot == std::string_view::npos) ctx.Fail(o.path, "expected \"<child path>:<Type>.<field>\"");
    std::string typeName(key.substr(0, dot));
    std::string fieldName(key.substr(dot + 1));
    GameObject* object = o.root;
    if (!childPath.empty()) {
        Transform* child = object->transform().Find(childPath);
        if (!child) ctx.Fail(o.path, "the prefab has no child \"" + std::string(childPath) + "\"");
        object = &child->gameObject();
    }
    // Both names lead to the same set of keys, so "GameObject.position" and "Transform.position"
    // do the same.
    if (typeName == "GameObject" || typeName == "Transform") {
        static const char* const kObjectKeys[] = {"name", "tag", "layer", "active", "position", "rotation", "scale"};
        bool known = false;
        for (const char* k : kObjectKeys) known = known || fieldName == k;
        if (!known) ctx.Fail(o.path, "unknown " + typeName + " value \"" + fieldName + "\"");
        // Wrapped as an object with one key, the value is read by the rules of an authored object,
        // so a scale of 2 works here too. The temporary scope supplies just the file name: "id" is
        // not among the allowed keys, so nothing is registered in it.
        nlohmann::json single = nlohmann::json::object();
        single[fieldName] = *o.value;
        Scope none;
        none.file = o.scope->file;
        ApplyObjectKeys(*object, single, o.path.substr(0, o.path.size()), none);
        return;
    }
    int index = 0;
    if (auto bracket = typeName.find('['); bracket != std::string::npos && typeName.back() == ']') {
        // The conversion stops at the closing bracket, so "1]" reads as 1.
        index = std::atoi(typeName.substr(bracket + 1).c_str());
        typeName.resize(bracket);
    }
    int seen = 0;
    Component* target = nullptr;
    for (Component* c : object->components_)
        if (c->type() && c->type()->IsA(typeName) && seen++ == index) {
            target = c;
            break;
        }
    if (!target) ctx.Fail(o.path, "\"" + object->name + "\" has no " + typeName);
    const TypeInfo* owner = nullptr;
    const FieldInfo* field = target->type()->FindField(fieldName, &owner);
    if (!field) ctx.Fail(o.path, "unknown field \"" + fieldName + "\" of " + typeName);
    if (fieldName == "enabled") ctx.Fail(o.path, "enabled is not a field");
    field->read(owner->Self(*target), *o.value, ctx, o.path);
}

void SceneBuilder::Activate() {
    // The trees were linked directly: the frame order learns of them now.
    for (GameObject* root : roots_) world_.OrderChangedWithin(*root);
    // All roots are handed over together, after the order of every tree is known. Forgetting them
    // afterwards keeps a later Abort from touching objects that now run.
    Lifecycle::ActivateAll(roots_);
    roots_.clear();
}

void SceneBuilder::Abort() {
    // Only roots are listed, and one that no longer resolves is already gone and is skipped. The
    // queues are dropped too, as they point at the freed components.
    for (GameObject* o : roots_)
        if (world_.objects().Resolve(o->objectId())) Lifecycle::FreeUnactivated(world_, *o);
    roots_.clear();
    components_.clear();
    overrides_.clear();
}

}  // namespace engine
