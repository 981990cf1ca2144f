#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Object.h"

namespace engine {

class AssetSource;
class Registry;
class TypeInfo;
class GameObject;

// An error in authored data: names the file and the JSON path of the fault.
class AuthoredDataError : public std::runtime_error {
public:
    AuthoredDataError(std::string file, std::string path, const std::string& message)
        : std::runtime_error(file + ": " + (path.empty() ? "/" : path) + ": " + message),
          file_(std::move(file)), path_(std::move(path)) {}
    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }

private:
    std::string file_;
    std::string path_;
};

// What field readers need while one file is read: where errors go, the
// registry, the assets, and how "#..." links of this file resolve.
class LoadContext {
public:
    std::string file;
    Registry* registry = nullptr;
    AssetSource* assets = nullptr;
    // Resolves a "#id", "#id:Type", "#id:Type[n]" or "#id/child" link of this
    // file; null when this file holds no scene objects (an asset file).
    std::function<Object*(std::string_view ref, const std::string& path)> resolveLink;

    [[noreturn]] void Fail(const std::string& path, const std::string& message) const {
        throw AuthoredDataError(file, path, message);
    }
};

// What field writers need: how objects are named as links in the output.
class SaveContext {
public:
    Registry* registry = nullptr;
    std::function<std::string(const Object&)> linkName;   // "#id..." for a scene object
    std::function<std::string(const Object&)> assetPath;  // "@path" for an asset
};

}  // namespace engine
