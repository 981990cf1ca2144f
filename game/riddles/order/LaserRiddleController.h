#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The laser: sides chosen in the room while the hero stands in its zone;
// once the last six chosen are the answer the beam goes off for good, and
// stays off on later loads (its step flag).
class LaserRiddleController : public engine::Component {
public:
    static constexpr std::size_t kLength = 6;

    int stepIndex = 0;
    // Six side numbers.
    std::string correctPattern;
    // The last sides chosen, at most six.
    std::string currentPattern;
    // The hero is in the riddle's zone.
    bool isInTrigger = false;
    // The beam.
    engine::Ref<engine::GameObject> laser;
    bool hasWon = false;

    void SelectSide(int side);

    void OnCreated() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<LaserRiddleController>& t);
};

}  // namespace game
