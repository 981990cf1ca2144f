#include "engine/setup/EngineSetup.h"

#include "engine/anim/AnimationModule.h"
#include "engine/audio/AudioSetup.h"
#include "engine/core/World.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/physics/PhysicsSetup.h"
#include "engine/reflect/Registry.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSetup.h"

namespace engine {

void RegisterEngineTypes(Registry& r) {
    r.Add<Camera>("Camera");
    RegisterInputAndPhysicsTypes(r);
    RegisterAnimationTypes(r);
    RegisterAudioTypes(r);
    RegisterPlatformTypes(r);
    RegisterRenderAndUiTypes(r);
    // Each module adds its registration call here as it lands.
}

void InstallStandardModules(World& world, const EngineConfig& config) {
    RegisterEngineTypes(world.registry());
    // Each module adds its install call here as it lands, in frame-order sequence.
    InstallInputAndPhysics(world, config.inputFile);
    InstallAnimation(world);
    InstallAudio(world, config.headless);
    InstallPlatform(world, config.headless);
    InstallRenderAndUi(world, config);
}

}  // namespace engine
