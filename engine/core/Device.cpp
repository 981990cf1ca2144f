/*
 * Answers questions about the run from the current world's options, with environment variables and
 * fixed defaults behind them. The link opener is stored in the current world, so installing one
 * without a world does nothing, and OpenURL then just logs the link.
 */
#include "engine/core/Device.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct UrlOpener {
    std::function<void(const std::string&)> open;
};

}  // namespace

std::filesystem::path Device::DefaultDataFolder() {
    // A variable that is set but empty counts as unset; used as it is, it would give the relative
    // path `zedid`.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "zedid";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "zedid";
    return std::filesystem::current_path() / "zedid-data";
}

std::filesystem::path Device::DataFolder() {
    std::filesystem::path folder;
    if (World* world = World::Current()) folder = world->options().dataFolder;
    if (folder.empty()) folder = DefaultDataFolder();
    // With an error code, a failed creation is logged rather than thrown, and the caller still
    // gets the path.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::Warning("data folder ", folder.string(), " cannot be created: ", ec.message());
    return folder;
}

bool Device::IsDeveloper() {
    World* world = World::Current();
    return world && world->options().developer;
}

void Device::SetUrlOpener(std::function<void(const std::string&)> opener) {
    if (World* world = World::Current()) world->Local<UrlOpener>().open = std::move(opener);
}

void Device::OpenURL(const std::string& url) {
    World* world = World::Current();
    if (world && world->Local<UrlOpener>().open) {
        world->Local<UrlOpener>().open(url);
        return;
    }
    Log::Info("open link: ", url);
}

}  // namespace engine
