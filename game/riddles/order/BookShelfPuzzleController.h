#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class Animator;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PostInteractionEventBase;

// The bookshelf: books pressed in, in order, then the candle turned; two
// seconds later the order either opens the hidden door or kills the hero.
// Books not in the answer are left out of the comparison.
class BookShelfPuzzleController : public engine::Component {
public:
    // The answer: book names in order.
    std::vector<std::string> pattern;
    // The books pressed in, in press order.
    std::vector<std::string> currentPatern;
    // The candle's state machine (bool "Turn").
    engine::Ref<engine::Animator> candleAnim;
    // The object of the interaction that opened the riddle; optional.
    engine::Ref<engine::GameObject> riddleInteraction;
    // Run on a wrong answer; optional.
    engine::Ref<PostInteractionEventBase> killZedidPostAction;
    bool candleTurned = false;

    // Turns the candle, once; the order is judged 2 s later.
    void TurnCandle();
    // Pulls every book out and forgets the order.
    void ResetRiddle();
    void CloseRiddle();

    void OnCreated() override;
    void OnEnable() override;

    static void Describe(engine::TypeBuilder<BookShelfPuzzleController>& t);

private:
    engine::Routine CheckAfter(float seconds);
    void CheckPattern();
    void KillZedid();
    void OpenHiddenDoor();
};

}  // namespace game
