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
    if (!keyItem || !GameData::GetInstance()->HasItem(*keyItem)) return;
    if (engine::GameObject* zone = deathTrigger.get()) zone->SetActive(true);
}

void ActivateDeathTrigger::Describe(engine::TypeBuilder<ActivateDeathTrigger>& t) {
    using S = ActivateDeathTrigger;
    t.Base<PostInteractionEventBase>();
    t.Field("keyItem", &S::keyItem);
    t.Field("deathTrigger", &S::deathTrigger);
}

}  // namespace game
