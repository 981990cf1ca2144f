#pragma once

#include <concepts>
#include <stdexcept>

#include "engine/assets/Asset.h"

namespace engine {

// A link to an authored asset. Assets live as long as the world, so the
// link is a plain pointer; it is empty only when nothing was authored.
template <class T>
class AssetRef {
public:
    using AssetType = T;

    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    AssetRef(T* asset) : asset_(asset) {}
    template <class U>
        requires std::derived_from<U, T>
    AssetRef(const AssetRef<U>& other) : asset_(other.get()) {}

    T* get() const { return asset_; }
    T* operator->() const {
        if (!asset_) throw std::runtime_error("followed an empty asset link");
        return asset_;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return asset_ != nullptr; }
    operator T*() const { return asset_; }
    bool operator==(const AssetRef& o) const { return asset_ == o.asset_; }
    bool operator==(std::nullptr_t) const { return asset_ == nullptr; }

private:
    T* asset_ = nullptr;
};

}  // namespace engine
