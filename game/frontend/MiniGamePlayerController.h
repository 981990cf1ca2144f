#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Body2D;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The mini game's runner: runs at a constant speed, jumps on Space while
// on the ground, scores with time, and freezes the game (time scale 0) on
// touching an obstacle. The best score is kept in the game state for the
// rest of the run of the program.
class MiniGamePlayerController : public engine::Component {
public:
    // Horizontal speed, world units per second.
    float moveSpeed = 0;
    // Upward speed a jump starts with, world units per second.
    float jump = 0;
    // The lowest y the runner may stand at.
    float groundHeight = 0;
    // Score per second.
    float scoreMultiplier = 1;
    // Touching the floor.
    bool isGrounded = false;
    float score = 0;
    engine::Ref<engine::Body2D> rb;
    // "Record: <score>" and "Top Score: <best>".
    engine::Ref<engine::Text> record;
    engine::Ref<engine::Text> topScore;

    void OnCreated() override;
    void OnFrame() override;
    void OnCollisionEnter(engine::Collision& collision) override;
    void OnCollisionExit(engine::Collision& collision) override;
    // Gives time back when the mini game's scene goes, so nothing after it
    // (fades, waits, walks) stays frozen.
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<MiniGamePlayerController>& t);

private:
    // The score as shown: truncated toward zero.
    int ShownScore() const;
    // Keeps the larger of the best score and this run's.
    void KeepBestScore();

    bool froze_ = false;
};

}  // namespace game
