#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The start-up router: sends a player who has not confirmed the user
// agreement to it (the next scene in build order) and everyone else
// straight to the main menu (the one after it).
class InBetweenScene : public engine::Component {
public:
    // The stored setting: missing on a new install, 0 until the agreement
    // is confirmed, 1 after.
    static constexpr const char* kAgreedKey = "agreed";

    // Routes (see the class comment). A first launch stores "agreed" = 0
    // in memory only; the agreement's Continue writes the store to disk.
    void OnCreated() override;

    static void Describe(engine::TypeBuilder<InBetweenScene>& t);
};

}  // namespace game
