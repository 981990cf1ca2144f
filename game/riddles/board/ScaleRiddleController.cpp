/*
 * Each frame this reads the beam's rotation once, gives both pan handles the same counter-turn and
 * hands each handle's rotation on to the picture behind it. Nothing is kept between frames.
 */
#include "game/riddles/board/ScaleRiddleController.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

#include <initializer_list>
#include <utility>

namespace game {

void ScaleRiddleController::OnFrame() {
    engine::Transform* beam = top.get();
    if (!beam) return;
    // For a beam turned 30 degrees about z alone, the component is sin(15 degrees), about 0.26, so
    // both handles are set to about -0.26 degrees.
    const engine::Quaternion level = engine::Quaternion::EulerZ(-beam->rotation().z);
    for (auto [handle, back] : {std::pair{leftHandle.get(), leftHandleBack.get()},
                                std::pair{rightHandle.get(), rightHandleBack.get()}}) {
        if (!handle) continue;
        handle->SetRotation(level);
        // Copied after the handle is set; read earlier, the back picture would lag one frame.
        if (back) back->SetRotation(handle->rotation());
    }
}

void ScaleRiddleController::Describe(engine::TypeBuilder<ScaleRiddleController>& t) {
    using S = ScaleRiddleController;
    t.Base<engine::Component>();
    t.Field("top", &S::top);
    t.Field("leftHandle", &S::leftHandle);
    t.Field("rightHandle", &S::rightHandle);
    t.Field("leftHandleBack", &S::leftHandleBack);
    t.Field("rightHandleBack", &S::rightHandleBack);
}

}  // namespace game
