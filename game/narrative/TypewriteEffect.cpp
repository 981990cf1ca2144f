#include "game/narrative/TypewriteEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"

namespace game {

void TypewriteEffect::OnCreated() {
    text_ = GetComponent<engine::Text>();
    if (engine::Text* text = text_.get()) text->maxVisibleCharacters = 0;
}

void TypewriteEffect::OnFrame() {
    if (engine::Input::KeyPressed(engine::Key::S)) {
        StopRoutine(typing_);
        typing_ = StartRoutine(Loop());
    }
    if (engine::Input::KeyPressed(engine::Key::F)) {
        StopRoutine(typing_);
        if (engine::Text* text = text_.get()) text->maxVisibleCharacters = text->characterCount();
    }
}

engine::Routine TypewriteEffect::Loop() {
    const int step = std::max(1, characterSpeed);
    // Ends when stopped by a key or with the component: it is a bench tool.
    for (int visible = 0;;) {
        engine::Text* text = text_.get();
        if (!text) co_return;
        text->maxVisibleCharacters = visible;
        co_await engine::WaitSeconds(timeBetween);
        // The whole text shows for one step before typing starts over.
        engine::Text* shown = text_.get();
        visible = shown && visible >= shown->characterCount() ? 0 : visible + step;
    }
}

void TypewriteEffect::Describe(engine::TypeBuilder<TypewriteEffect>& t) {
    t.Base<engine::Component>();
    t.Field("characterSpeed", &TypewriteEffect::characterSpeed);
    t.Field("timeBetween", &TypewriteEffect::timeBetween);
}

}  // namespace game
