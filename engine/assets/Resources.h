#pragma once

#include <set>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Assets loaded by name from content/resources/.
class Resources {
public:
    // The named resource, or null (with a log line, once per name and
    // world, as a caller may ask every frame) when there is none or it is of
    // another type.
    template <class T> static T* Load(const std::string& name) {
        World* world = World::Current();
        if (!world) return nullptr;
        Asset* asset = world->assets().TryLoad("resources/" + name);
        T* typed = dynamic_cast<T*>(asset);
        if (!typed && world->Local<Missing>().names.insert(name).second)
            Log::Warning("no resource \"", name, "\" of the asked type");
        return typed;
    }

private:
    struct Missing {
        std::set<std::string> names;
    };
};

}  // namespace engine
