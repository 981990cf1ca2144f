#include "engine/setup/EngineSetup.h"

#include <optional>

#include "engine/anim/AnimationSetup.h"
#include "engine/audio/AudioSetup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/input/InputSetup.h"
#include "engine/physics/PhysicsSetup.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderSetup.h"
#include "engine/ui/UiSetup.h"

namespace engine {
namespace {

// One engine module: its registration, its installation, and the frame
// phases it takes part in (WorldModule) with its place in each.
struct EngineModule {
    const char* name;
    void (*registerTypes)(Registry&);
    void (*install)(World&, const EngineConfig&);
    const char* phases;
};

RenderSettings RenderSettingsFor(const EngineConfig& config) {
    RenderSettings settings;
    settings.backend = !config.render ? RenderBackendKind::None
                       : config.headless ? RenderBackendKind::Offscreen
                                         : RenderBackendKind::Window;
    settings.windowTitle = config.windowTitle;
    settings.screenshotFile = config.screenshotFile;
    return settings;
}

// The modules in the order they are registered and installed. The world
// calls each phase on its modules in this order, so a module's row also
// fixes its place in each phase it takes part in. A module registers after
// the modules whose types it names as bases (ui after render) and installs
// after the modules it makes itself known to (ui after input, physics and
// render).
const EngineModule kEngineModules[] = {
    {"input", &RegisterInputTypes, [](World& w, const EngineConfig& c) { InstallInput(w, c.inputFile); },
     "OnInput 1st (devices or the script into the input state); "
     "OnPointerEvents 1st (its event system: UI and collider pointer events)"},
    {"render", &RegisterRenderTypes, [](World& w, const EngineConfig& c) { InstallRender(w, RenderSettingsFor(c)); },
     "OnRender 1st (draws and presents the window's frame); OnShutdown 1st (the screenshot)"},
    {"physics", &RegisterPhysicsTypes, [](World& w, const EngineConfig&) { InstallPhysics(w); },
     "OnPointerEvents 2nd (collider pointer-over hooks); OnFixedStep (sync, step, contacts); "
     "OnSceneUnloading 1st; OnSceneLoaded"},
    {"animation", &RegisterAnimationTypes, [](World& w, const EngineConfig&) { InstallAnimation(w); },
     "OnAnimate (animators, IK, timelines); OnSceneUnloading 2nd (timelines put back what they switched)"},
    {"audio", &RegisterAudioTypes, [](World& w, const EngineConfig& c) { InstallAudio(w, c.headless); },
     "OnInput 2nd (play heads advance)"},
    {"platform", &RegisterPlatformTypes, [](World& w, const EngineConfig& c) { InstallPlatform(w, c.headless); },
     "OnShutdown 2nd (settings written)"},
    {"ui", &RegisterUiTypes, [](World& w, const EngineConfig&) { InstallUi(w); },
     "OnRender 2nd (layout kept up to date for the next frame's pointer events)"},
};

// Scripted input reaches world objects through the main camera and asks
// the renderer for screenshots; neither module knows the other.
void ConnectScriptedInput(World& world) {
    InputModule* input = world.Module<InputModule>();
    if (!input) return;
    input->scriptedHooks().worldScreenPoint = [](const GameObject& object) -> std::optional<Vector2> {
        Camera* camera = Camera::Main();
        if (!camera) return std::nullopt;
        return Vector2(camera->WorldToScreenPoint(object.transform().position()));
    };
    if (RenderModule* render = world.Module<RenderModule>()) {
        input->scriptedHooks().screenshot = [render](const std::filesystem::path& file) {
            std::string error;
            if (!render->SaveScreenshot(file, &error)) Log::Error("screenshot ", file.string(), " failed: ", error);
        };
    }
}

}  // namespace

void RegisterEngineTypes(Registry& r) {
    for (const EngineModule& m : kEngineModules) m.registerTypes(r);
}

void InstallStandardModules(World& world, const EngineConfig& config) {
    RegisterEngineTypes(world.registry());
    for (const EngineModule& m : kEngineModules) m.install(world, config);
    ConnectScriptedInput(world);
}

}  // namespace engine
