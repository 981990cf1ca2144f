#pragma once

#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Paths of the save fixtures (tests/fixtures/save: written by a real,
// independent implementation of the format) and of this module's own small
// inputs, and a file reader.
namespace nrbf_test {

inline std::string SaveFixture(const std::string& name) {
    return std::string(ZEDID_FIXTURES_DIR) + "/save/" + name;
}

inline std::string OwnFixture(const std::string& name) {
    return std::string(ZEDID_SOURCE_DIR) + "/tests/fixtures/nrbf/" + name;
}

inline std::vector<std::byte> ReadBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::vector<char> chars((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<std::byte> bytes(chars.size());
    for (std::size_t i = 0; i < chars.size(); ++i) bytes[i] = static_cast<std::byte>(chars[i]);
    return bytes;
}

inline std::string ReadText(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

}  // namespace nrbf_test
