/*
 * The start of the scene and the registered ChangeTo method share one path: the outfit goes into
 * index, is compared with loadOutIndex in GameData and, when they differ, is handed to the first
 * ZedidDressController found.
 */
#include "game/player/AimTestChangeDress.h"

#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/player/ZedidDressController.h"

namespace game {

void AimTestChangeDress::OnStart() { ChangeTo(index); }

void AimTestChangeDress::ChangeTo(int outfit) {
    index = outfit;
    const int saved = GameData::GetInstance()->loadOutIndex;
    if (index == saved) return;
    // Without a dress controller only index has changed.
    if (ZedidDressController* dress = engine::FindFirst<ZedidDressController>()) dress->ChangeDress(index, saved);
}

void AimTestChangeDress::Describe(engine::TypeBuilder<AimTestChangeDress>& t) {
    t.Base<engine::Component>();
    t.Field("index", &AimTestChangeDress::index);
    t.Method("ChangeTo", &AimTestChangeDress::ChangeTo);
}

}  // namespace game
