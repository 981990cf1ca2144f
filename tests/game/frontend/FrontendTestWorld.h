#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TestWorld.h"

namespace frontend_test {

// The start-up screens' tests run on the game's own content: the start-up
// scenes, their build order and their authored wiring are the ones that ship.
class FrontendWorld : public testing_support::TestWorld {
public:
    FrontendWorld() : TestWorld(ShippedContent()) {}
    // The same content with other options (a developer run, a kept data folder).
    explicit FrontendWorld(Options options) : TestWorld(std::move(options)) {}

    std::filesystem::path SavePath() const { return dataFolder() / "skarvel3.data"; }
};

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace frontend_test
