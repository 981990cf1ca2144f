#pragma once

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

// What the dialogue step needs of a dialogue panel: activating the panel's
// object plays the conversation it holds, and the panel tells when that
// dialogue has ended. The dialogue panel implements it.
class IDialoguePanel : public engine::Component {
public:
    // True once the dialogue has ended; cleared only when the panel is reset
    // for another conversation. A panel that closes at once because its step
    // flag is already set does not raise it.
    virtual bool HasDialogueFinished() const = 0;

    static void Describe(engine::TypeBuilder<IDialoguePanel>& t) { t.Base<engine::Component>(); }
};

}  // namespace game
