#pragma once

#include <string>
#include <vector>

namespace engine {

class GameObject;

// One loaded scene: its name, build position and root objects in authored order.
class Scene {
public:
    std::string name;
    // Position in the build list; -1 for scenes not in it (the kept scene, an empty start scene).
    int buildIndex = -1;
    // True for the scene that holds objects kept across loads.
    bool isKeptScene = false;
    // Increases with every load, so two loads of one scene differ.
    int loadSerial = 0;

    const std::vector<GameObject*>& rootObjects() const { return roots_; }

private:
    friend class World;
    friend class Lifecycle;
    friend class GameObject;
    friend class Transform;
    friend class SceneSystem;
    std::vector<GameObject*> roots_;
};

// What game code sees of a scene: a value with its name and build index.
struct SceneInfo {
    std::string name;
    int buildIndex = -1;
    bool IsValid() const { return !name.empty(); }
};

}  // namespace engine
