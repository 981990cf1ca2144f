/*
 * Restores the broken state when the window is created: CopyFlag reads the saved step flag into
 * isActivated, and only a set flag leads on to DoAction, which activates the glass object.
 */
#include "game/story/common/BreakGlassWindow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void BreakGlassWindow::OnCreated() {
    if (CopyFlag(*this)) DoAction();
}

void BreakGlassWindow::DoAction() {
    if (engine::GameObject* glass = brokenGlass.get()) glass->SetActive(true);
    else engine::Log::Warning(gameObject().name, ": no broken glass to show");
}

void BreakGlassWindow::Describe(engine::TypeBuilder<BreakGlassWindow>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("brokenGlass", &BreakGlassWindow::brokenGlass);
}

}  // namespace game
