#include "engine/platform/PlatformSetup.h"

#include <SDL.h>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformModule.h"
#include "engine/platform/VideoClip.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/reflect/Registry.h"

namespace engine {

void RegisterPlatformTypes(Registry& r) {
    r.Add<VideoClip>("VideoClip");
    r.Add<VideoPlayer>("VideoPlayer");
}

namespace {
void OpenWithSdl(const std::string& url) {
    // SDL needs its video part up to reach the desktop's browser; without a
    // window there is nothing to open the link on.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        Log::Info("open link: ", url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("open link ", url, " failed: ", SDL_GetError());
    else Log::Info("opened link: ", url);
}
}  // namespace

void InstallPlatform(World& world, bool headless) {
    world.AddModule<PlatformModule>();
    if (!headless) Device::SetUrlOpener(&OpenWithSdl);
}

}  // namespace engine
