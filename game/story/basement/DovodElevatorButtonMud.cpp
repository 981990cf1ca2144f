/*
 * Puts the changed button picture back when the object is created. OnCreated finds the elevator,
 * goes on only if CopyFlag returns true, then walks from the elevator's box down two levels of
 * children to the image and swaps its sprite.
 */
#include "game/story/basement/DovodElevatorButtonMud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/player/ElevatorLoadLevel.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void DovodElevatorButtonMud::OnCreated() {
    // Stored ahead of the flag check, so the reference is filled in even when the picture stays
    // unchanged.
    elevator = engine::FindFirst<ElevatorLoadLevel>();
    if (!CopyFlag(*this)) return;
    ElevatorLoadLevel* lift = elevator.get();
    engine::GameObject* box = lift ? lift->elevatorBox.get() : nullptr;
    // A missing elevator or box ends this quietly; only a panel without the expected picture is
    // logged.
    if (!box) return;
    // Children are found by position, so reordering the panel means changing kButtonRow and
    // kButton with it.
    engine::Transform* row = box->transform().GetChild(kButtonRow);
    engine::Transform* button = row ? row->GetChild(kButton) : nullptr;
    engine::Image* picture = button ? button->gameObject().GetComponent<engine::Image>() : nullptr;
    if (!picture) {
        engine::Log::Warning(gameObject().name, ": the elevator's panel has no button picture at child ", kButton,
                             " of child ", kButtonRow, "; it stays clean");
        return;
    }
    picture->sprite = muddyButton;
}

void DovodElevatorButtonMud::Describe(engine::TypeBuilder<DovodElevatorButtonMud>& t) {
    using S = DovodElevatorButtonMud;
    t.Base<PostInteractionEventBase>();
    t.Field("muddyButton", &S::muddyButton);
    t.Field("elevator", &S::elevator);
}

}  // namespace game
