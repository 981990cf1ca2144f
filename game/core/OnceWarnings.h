#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace game {

// The warnings one component gives about missing authored links (no hero,
// no marker, no clip): each says its line the first time only, so a check
// made every frame does not flood the log. Kept per instance, so a copy of
// the component (a new object from a template) warns afresh.
class OnceWarnings {
public:
    // Logs the parts as one warning unless `key` was warned about already.
    template <class... A> void Warn(std::string_view key, const A&... parts) {
        if (std::find(keys_.begin(), keys_.end(), key) != keys_.end()) return;
        keys_.emplace_back(key);
        engine::Log::Warning(parts...);
    }

private:
    std::vector<std::string> keys_;
};

}  // namespace game
