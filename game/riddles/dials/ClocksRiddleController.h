#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PostInteractionEventBase;

// Four clocks whose hands are dragged in 30-degree steps; once each clock
// shows its time the hands freeze for good and the linked script runs.
class ClocksRiddleController : public engine::Component {
public:
    // One per clock: x the first hand's angle, y the second's, whole degrees.
    std::vector<engine::Vector2> correctTimes;
    // The clocks, ids 0 to 3, each its two hands.
    std::vector<engine::Ref<engine::Transform>> ll;
    std::vector<engine::Ref<engine::Transform>> l;
    std::vector<engine::Ref<engine::Transform>> r;
    std::vector<engine::Ref<engine::Transform>> rr;
    bool llDone = false;
    bool lDone = false;
    bool rDone = false;
    bool rrDone = false;
    engine::Ref<PostInteractionEventBase> postAction;
    // The hands may still be dragged.
    bool canContinue = true;

    // A hand of clock `clockId` moved: judges that clock, and the riddle.
    void OnValueChangedClock(int clockId);
    void Close();

    // Whether a hand read at `zDegrees` shows `answer`, in whole degrees
    // modulo 360 (a hand read back as 359.7 shows 0).
    static bool Shows(float zDegrees, float answer);

    void OnEnable() override;

    static void Describe(engine::TypeBuilder<ClocksRiddleController>& t);
};

}  // namespace game
