#pragma once

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class BaseItem;
class InteractionController;
class PostInteractionEventBase;

// What a riddle asks of an interaction (the one that opened it, or one it
// opens), given the interaction's object as the riddle links it. Each call
// does nothing on an absent object or one without an interaction.
struct RiddleInteraction {
    // The interaction on `object`; null without one.
    static InteractionController* On(engine::GameObject* object);
    // Solved: its flag at stepIndexRiddle set, and the modal state ended
    // when its isOnCanvas says so.
    static void RiddleDone(engine::GameObject* object);
    // Solved, leaving the modal state as it is.
    static void RiddleDoneOnCanvas(engine::GameObject* object);
    // Its condition met: isSatisfied and its flag at stepIndex set.
    static void SatisfiyCondition(engine::GameObject* object);
    // Its stepIndex and stepIndexRiddle; `fallback` without an interaction.
    static int StepIndex(engine::GameObject* object, int fallback);
    static int StepIndexRiddle(engine::GameObject* object, int fallback);
    // The item it offers; null when none.
    static BaseItem* Item(engine::GameObject* object);
    // Its linked story script when hasPostAction is set and one is linked; null otherwise.
    static PostInteractionEventBase* PostAction(engine::GameObject* object);
};

}  // namespace game
