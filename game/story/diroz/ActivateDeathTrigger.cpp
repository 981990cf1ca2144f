#include "game/story/diroz/ActivateDeathTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/story/common/StoryFlags.h"

namespace game {

void ActivateDeathTrigger::OnCreated() {
    if (CopyFlag(*this)) DoAction();
}

void ActivateDeathTrigger::DoAction() {
    if (!Arm() && gameObject().activeInHierarchy()) StartRoutine(ArmOnceHeld());
}

bool ActivateDeathTrigger::Arm() {
    if (!keyItem || !GameData::GetInstance()->HasItem(*keyItem)) return false;
    if (engine::GameObject* zone = deathTrigger.get()) zone->SetActive(true);
    return true;
}

// One look at the end of the frame: a pick-up adds the key in the same call
// that announced it, and a call without the key being taken stays a no-op.
engine::Routine ActivateDeathTrigger::ArmOnceHeld() {
    co_await engine::WaitEndOfFrame();
    Arm();
}

void ActivateDeathTrigger::Describe(engine::TypeBuilder<ActivateDeathTrigger>& t) {
    using S = ActivateDeathTrigger;
    t.Base<PostInteractionEventBase>();
    t.Field("keyItem", &S::keyItem);
    t.Field("deathTrigger", &S::deathTrigger);
}

}  // namespace game
