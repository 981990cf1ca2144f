#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

// The command line of `zedid`.
struct AppOptions {
    // Bounds of the numbers the options take; outside them the option is refused.
    static constexpr double kMaxSeconds = 1e6;
    static constexpr double kMinFixedDt = 1e-4;
    static constexpr double kMaxFixedDt = 1;

    bool headless = false;
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    // Empty: the first scene of the build list (or the saved one with --continue).
    std::string scene;
    std::optional<double> seconds;
    std::optional<long> frames;
    double fixedDt = 1.0 / 60.0;
    std::filesystem::path inputFile;
    std::filesystem::path screenshotFile;
    std::uint32_t seed = 0;
    engine::LogLevel logLevel = engine::LogLevel::Info;
    // Start from the save, as the main menu's Continue does.
    bool continueSave = false;
    // Developer-only behaviour on (engine::Device::IsDeveloper).
    bool developer = false;
};

// Parses the arguments; on a fault returns nothing and sets `error` to a one-line reason.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);
