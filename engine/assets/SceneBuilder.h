#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class World;
class Scene;
class GameObject;
class Transform;
class Component;
class Object;
class Prefab;
class TypeInfo;

// Builds object trees from authored JSON (scenes and prefabs) in three
// steps, so that a whole tree exists before any of it runs: Build makes
// every object and component, Resolve sets every field and link, Activate
// runs the lifecycle. Any authored fault throws AuthoredDataError with the
// file and JSON path; Abort then frees what was made.
class SceneBuilder {
public:
    // Objects nest at most this deep (a scene's roots are at depth 1, and a
    // prefab's objects count from where its instance stands). Deeper trees
    // are refused with the file and path: nothing authored needs them, and
    // every walk over a tree would pay for them.
    static constexpr int kMaxDepth = 256;

    explicit SceneBuilder(World& world);
    ~SceneBuilder();

    // The "objects" of a scene document, as roots of `scene`.
    void BuildScene(const nlohmann::json& doc, const std::string& file, Scene& scene);
    // A prefab's tree as a root of `scene`, or under `parent` when given.
    GameObject* BuildPrefab(const Prefab& prefab, Scene* scene, Transform* parent);
    void Resolve();
    void Activate();
    void Abort();
    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    struct Scope {
        std::string file;
        std::unordered_map<std::string, GameObject*> ids;
    };
    struct PendingComponent {
        Component* component;
        const nlohmann::json* json;
        std::string path;
        Scope* scope;
    };
    struct PendingOverride {
        GameObject* root;
        std::string key;
        const nlohmann::json* value;
        std::string path;
        Scope* scope;
    };

    GameObject* BuildObject(const nlohmann::json& j, const std::string& path, Scope& scope, Scene* scene,
                            Transform* parent);
    GameObject* BuildPrefabInstance(const nlohmann::json& j, const std::string& path, Scope& scope, Scene* scene,
                                    Transform* parent);
    GameObject* BuildPrefabRoot(const Prefab& prefab, Scene* scene, Transform* parent);
    // The registered component types of an authored list, in order. With
    // `transformType`, a Transform subtype among them is put there (one at
    // most); without it (a prefab instance keeps its prefab's) one is refused.
    std::vector<const TypeInfo*> ComponentTypes(const nlohmann::json& list, const std::string& path,
                                                const std::string& file, const TypeInfo** transformType);
    // Makes the listed components on `object`; their fields are set by Resolve.
    void MakeComponents(GameObject& object, const nlohmann::json& list, const std::vector<const TypeInfo*>& types,
                        const TypeInfo* transformType, const std::string& path, Scope& scope);
    void ApplyObjectKeys(GameObject& object, const nlohmann::json& j, const std::string& path, Scope& scope);
    void ApplyOverride(const PendingOverride& o);
    Object* ResolveLink(Scope& scope, std::string_view ref, const std::string& path);
    Scope& NewScope(std::string file);

    World& world_;
    std::vector<std::unique_ptr<Scope>> scopes_;
    std::vector<PendingComponent> components_;
    std::vector<PendingOverride> overrides_;
    std::vector<GameObject*> roots_;
    int depth_ = 0;        // prefabs inside prefabs
    int objectDepth_ = 0;  // objects inside objects
    bool nextIsRoot_ = false;  // the next object made is a root of this build
};

}  // namespace engine
