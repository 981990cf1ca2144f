#pragma once

#include <filesystem>
#include <string>

namespace engine {

class World;
class Registry;

// How the executable (or a test) wants the engine's modules set up.
struct EngineConfig {
    // No window and no sound device: offscreen rendering, null audio.
    bool headless = true;
    // Scripted input file (empty: none).
    std::filesystem::path inputFile;
    // Screenshot written when the run ends (empty: none).
    std::filesystem::path screenshotFile;
    // Attach a renderer at all (tests usually do not).
    bool render = true;
    std::string windowTitle = "Zedid";
};

// Registers the types of every engine module beyond the core.
void RegisterEngineTypes(Registry& registry);
// Adds every engine module to the world in frame-order sequence: input,
// pointer events, physics, animation, audio, rendering.
void InstallStandardModules(World& world, const EngineConfig& config);

}  // namespace engine
