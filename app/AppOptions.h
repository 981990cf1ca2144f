#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

// The command line of `zedid`.
struct AppOptions {
    bool headless = false;
    std::filesystem::path dataDir;
    std::filesystem::path contentDir;
    std::string scene;
    std::optional<double> seconds;
    std::optional<long> frames;
    double fixedDt = 1.0 / 60.0;
    std::filesystem::path inputFile;
    std::filesystem::path screenshotFile;
    std::uint32_t seed = 0;
    engine::LogLevel logLevel = engine::LogLevel::Info;
};

// Parses the arguments; on a fault returns nothing and sets `error` to a one-line reason.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);
