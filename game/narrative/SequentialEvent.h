#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// One step of an authored sequence (see SequentialEventBuilder). Each kind
// of step overrides Execute, which starts the step's timed routine on the
// step's object when the step is in its created state. A step goes created
// -> started -> finished; a step may report finished before its work ends
// (a delayed animation, a sound that is not waited for, a non-blocking
// movement), and that work then overlaps the steps that follow.
class SequentialEvent : public engine::Component {
public:
    enum class EventType { cameraEvent = 0, delayEvent = 1, dialogueEvent = 2, animation = 3, audio = 4, objectEvent = 5, uiEvent = 6 };
    enum class State { created = 0, started = 1, finished = 2 };

    // An authored label; never read.
    EventType type = EventType::cameraEvent;
    State eventState = State::created;
    // Copied to the builder's currentEventId when the step starts.
    int eventId = 0;
    // Set when the step finishes; nothing reads it.
    bool next = false;

    // Starts the step when it is in its created state; otherwise nothing.
    // A step that needs no wait is finished when this returns.
    virtual void Execute() {}
    // Back to the created state, so the step runs again. A routine of the
    // step that is still running goes on.
    void ResetEvent() { eventState = State::created; }

    static void Describe(engine::TypeBuilder<SequentialEvent>& t);

protected:
    // Held by a step's routine for the whole run: marks the step started
    // when made, and, when the routine is stopped before the step finished
    // (its object deactivated or destroyed), logs that and counts the step as
    // finished, so a list waiting on it goes on.
    class StepRun {
    public:
        explicit StepRun(SequentialEvent& step);
        ~StepRun();
        StepRun(const StepRun&) = delete;
        StepRun& operator=(const StepRun&) = delete;

    private:
        engine::Ref<SequentialEvent> step_;
    };

    // True when Execute may start the step's routine: the step is in its
    // created state and its object is active. A step on an inactive object
    // cannot run its routine: that is logged and the step counts as finished.
    bool CanStart();
    // The step is finished: next := true, eventState := finished.
    void MarkFinished();
    // A required link is empty: logged, and the step finishes at once.
    void FinishForMissing(std::string_view link);
};

}  // namespace game
