#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Light2D;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PlayerController;

// The lion heads: five heads touched, from close by, in a shuffled order;
// each right touch lights its candle, a wrong one puts the others out and
// starts again. Works only while enabled (the trap script enables it).
class RandomFigureTouchRiddleController : public engine::Component {
public:
    static constexpr int kHeads = 5;

    std::vector<engine::Ref<engine::Light2D>> candles;
    std::vector<engine::Ref<engine::GameObject>> candleFires;
    // Bools "Rotate", "RotateBack"; trigger "RotateFalse".
    std::vector<engine::Ref<engine::Animator>> lionHeads;
    // Entry i: the place in the order at which head i must be touched.
    std::vector<int> pattern = {0, 1, 2, 3, 4};
    // Heads touched rightly so far.
    int currentTouched = 0;
    // Largest horizontal distance between hero and head for a touch to count.
    float distance = 0;
    bool randomPattern = true;
    bool finished = false;
    engine::Ref<PlayerController> player;

    // A tap on head `index`.
    void Rotate(int index);

    // Shuffles `order` into one single cycle (no entry keeps its place), with
    // the world's seeded generator.
    static void ShuffleIntoOneCycle(std::vector<int>& order);

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<RandomFigureTouchRiddleController>& t);

private:
    void SetHead(int index, bool lit);
};

}  // namespace game
