/*
 * Makes the outfit canvas once, under the scene canvas, and afterwards opens and closes it by
 * switching it active or inactive. The closet and the canvas work as a pair: the canvas gets a
 * reference back to the closet and sends picks to SetLoadOutInex, which passes them to the dress
 * controller. The cabinet's doors gate both ends, the interaction object shown in OnFrame and the
 * change itself. Opening and closing raise matching game events, so each open needs its close.
 */
#include "game/player/ChangeDressClosetController.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light2D.h"
#include "engine/ui/Button.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/ChangeDressCanvasController.h"
#include "game/player/PlayerController.h"
#include "game/player/ZedidDressController.h"
#include "game/world/DefaultDoubleDoorCabinet.h"

namespace game {

namespace {
// Counted from 0, so the button must be on the fifth child of the canvas template. Reordering the
// template's children means changing this number, or closing is no longer wired up.
constexpr int kCloseButtonChild = 4;
}

void ChangeDressClosetController::OnCreated() {
    if (!dressController) dressController = engine::FindFirst<ZedidDressController>();
    // Both start at the saved outfit, so before the first change there is no different previous
    // one.
    currentIndex = previousIndex = GameData::GetInstance()->loadOutIndex;
    if (!mainCanvas) mainCanvas = engine::GameObject::FindWithTag("MainCanvas");
    const engine::Prefab* canvasTemplate = dressChangeCanvas.get();
    engine::GameObject* parent = mainCanvas.get();
    // Either one missing leaves madeCanvas_ empty; opening and closing check it before use.
    if (!canvasTemplate || !parent) {
        engine::Log::Warning(gameObject().name, ": no outfit canvas (",
                             !canvasTemplate ? "no dressChangeCanvas" : "no object tagged \"MainCanvas\"", ")");
        return;
    }
    engine::GameObject* made = engine::Instantiate(*canvasTemplate, &parent->transform());
    if (!made) return;
    madeCanvas_ = made;
    // Without this link the canvas could still repaint its outlines, but its picks would reach no
    // closet.
    if (auto* canvas = made->GetComponent<ChangeDressCanvasController>()) canvas->closet = this;
    engine::Transform* closeChild = made->transform().GetChild(kCloseButtonChild);
    if (auto* close = closeChild ? closeChild->gameObject().GetComponent<engine::Button>() : nullptr)
        close->onClick.AddListener(*this, [this] { CloseDressChangeCanvas(); });
    else engine::Log::Warning(gameObject().name, ": the outfit canvas has no close button at child ", kCloseButtonChild);
}

bool ChangeDressClosetController::FullyOpen() const {
    const DefaultDoubleDoorCabinet* cabinet = closet.get();
    // No cabinet counts as closed: the interaction stays hidden and outfit changes are refused.
    return cabinet && cabinet->fullyOpened;
}

void ChangeDressClosetController::OnFrame() {
    if (engine::GameObject* interaction = dressChangeInteraction.get()) {
        const bool open = FullyOpen();
        // The state is compared first so that SetActive runs on a change of the doors, not on each
        // frame.
        if (interaction->activeSelf() != open) interaction->SetActive(open);
    }
}

void ChangeDressClosetController::OpenDressChangeCanvas() {
    PlayerController* hero = engine::FindFirst<PlayerController>();
    if (hero) hero->FaceRight();
    if (engine::Transform* camera = closetCamera.get(); camera && hero) {
        // The whole position is read and just x replaced, which keeps the camera's height and
        // depth. A camera at (0, 2, -10) with the hero at x 6 goes to (6, 2, -10).
        engine::Vector3 p = camera->position();
        p.x = hero->transform().position().x;
        camera->SetPosition(p);
    }
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    if (engine::GameObject* canvas = madeCanvas_.get()) canvas->SetActive(true);
    if (engine::Light2D* l = light.get()) l->SetEnabled(true);
}

void ChangeDressClosetController::CloseDressChangeCanvas() {
    // Runs opposite to opening: the canvas and light go off first, then the events release the
    // game.
    if (engine::GameObject* canvas = madeCanvas_.get()) canvas->SetActive(false);
    if (engine::Light2D* l = light.get()) l->SetEnabled(false);
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
}

void ChangeDressClosetController::SetLoadOutInex(int index, int current) {
    ZedidDressController* dress = dressController.get();
    // A refusal comes before the indexes are touched, so currentIndex goes on naming the last
    // outfit accepted, and the canvas copies that back on its next frame.
    if (!FullyOpen() || !dress) return;
    // Must come before currentIndex is overwritten. Going from 2 to 4 leaves previous 2 and
    // current 4; picking 4 again makes both 4.
    previousIndex = currentIndex;
    currentIndex = index;
    dress->ChangeDress(index, current);
}

void ChangeDressClosetController::Describe(engine::TypeBuilder<ChangeDressClosetController>& t) {
    t.Base<engine::Component>();
    using C = ChangeDressClosetController;
    t.Field("closet", &C::closet);
    t.Field("dressController", &C::dressController);
    t.Field("dressChangeInteraction", &C::dressChangeInteraction);
    t.Field("dressChangeCanvas", &C::dressChangeCanvas);
    t.Field("currentIndex", &C::currentIndex);
    t.Field("previousIndex", &C::previousIndex);
    t.Field("light", &C::light);
    t.Field("closetCamera", &C::closetCamera);
    t.Field("mainCanvas", &C::mainCanvas);
    t.Method("OpenDressChangeCanvas", &C::OpenDressChangeCanvas);
    t.Method("CloseDressChangeCanvas", &C::CloseDressChangeCanvas);
}

}  // namespace game
