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

// Registers the types of every engine module beyond the core and the
// assets (which the world registers itself), in the order of the module
// table in EngineSetup.cpp.
void RegisterEngineTypes(Registry& registry);
// Registers the modules' types and adds every module to the world in the
// order of that table, which is each module's place in every frame phase.
void InstallStandardModules(World& world, const EngineConfig& config);

}  // namespace engine
