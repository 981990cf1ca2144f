#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

class LoadContext;

// The base of authored data assets (game state, catalogue entries,
// conversations, clips, controllers). Shared, never destroyed while the world
// lives, mutable in memory and never written back.
class Asset : public Object {
public:
    // Path under the content folder without extension ("resources/GameData"),
    // or empty for an inline asset.
    const std::string& assetPath() const { return assetPath_; }
    // The asset's file name without extension.
    std::string name() const;

    // A rule across the asset's fields, checked once they are all read (a
    // field left out keeps its default, so a field reader cannot tell it);
    // fails through `ctx` naming the JSON path below `path`.
    virtual void CheckFields(const LoadContext& /*ctx*/, const std::string& /*path*/) const {}

private:
    friend class AssetDatabase;
    std::string assetPath_;
};

}  // namespace engine
