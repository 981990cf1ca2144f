#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"

namespace engine {

// An authored object tree (content/prefabs/<name>.prefab.json), kept as its
// JSON and built fresh by each instantiation.
class Prefab : public Asset {
public:
    nlohmann::json root;  // the tree's root object
    std::string file;     // for error messages
};

}  // namespace engine
