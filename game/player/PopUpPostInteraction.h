#pragma once

#include "game/core/PostInteractionEventBase.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// A test script for the losing road of a quick-time event or riddle: it
// writes "lost" to the log. A scene started with its flag set clears the
// flag again, so each run of the scene can be lost anew.
class PopUpPostInteraction : public PostInteractionEventBase {
public:
    // Logs "lost" and leaves the step flag set.
    void DoAction() override;
    // With the flag set: clears it and logs "lost".
    void OnCreated() override;

    static void Describe(engine::TypeBuilder<PopUpPostInteraction>& t);
};

}  // namespace game
