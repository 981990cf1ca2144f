#pragma once

#include "game/core/PostInteractionEventBase.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// A test script for the winning road of a quick-time event or riddle: it
// writes "win" to the log and sets its step flag.
class PopUpPostInteractionSuccess : public PostInteractionEventBase {
public:
    // Logs "win" and sets the step flag.
    void DoAction() override;
    // With the flag set: logs "win".
    void OnCreated() override;

    static void Describe(engine::TypeBuilder<PopUpPostInteractionSuccess>& t);
};

}  // namespace game
