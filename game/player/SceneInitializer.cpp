#include "game/player/SceneInitializer.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/InventoryController.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/PlayerController.h"
#include "game/services/FadeInOutController.h"
#include "game/story/common/FadeOutAndLoad.h"

namespace game {
namespace {

// The descendant of `root` at a path of child positions; null (with a log
// line naming the path) when the layout lacks it.
engine::Transform* AtPath(engine::GameObject& root, std::initializer_list<int> path, const char* what) {
    engine::Transform* t = &root.transform();
    std::string walked;
    for (int i : path) {
        if (!walked.empty()) walked += '/';
        walked += std::to_string(i);
        t = t->GetChild(i);
        if (!t) {
            engine::Log::Warning("the shared HUD has no ", what, " at child ", walked);
            return nullptr;
        }
    }
    return t;
}

bool HudIsForCompanion(const engine::GameObject& hud) {
    const auto* inventory = hud.GetComponentInChildren<InventoryController>(true);
    return inventory && inventory->isForNPC;
}

}  // namespace

void SceneInitializer::OnStart() {
    engine::GameObject* hud = engine::GameObject::FindWithTag("CommonCanvas");
    // A HUD kept from a scene played as the other character drives nobody
    // here (its buttons address the hero, or the companion): it gives way to
    // this scene's own. Hidden first, so nothing finds it before it goes.
    // (A hero scene may hold Diroz's prefab, which carries the companion's
    // controller too; a scene without either, a menu, keeps what it finds.)
    const bool playedAsHero = engine::FindFirst<PlayerController>() != nullptr;
    const bool playedAsCompanion = !playedAsHero && engine::FindFirst<PlayAsNPCController>() != nullptr;
    if (hud && (playedAsHero || playedAsCompanion) && HudIsForCompanion(*hud) != playedAsCompanion) {
        hud->SetActive(false);
        engine::Destroy(hud);
        hud = nullptr;
    }
    if (!hud) {
        if (const engine::Prefab* hudTemplate = commonCanvas.get()) hud = engine::Instantiate(*hudTemplate);
        else engine::Log::Warning(gameObject().name, ": no shared HUD in the scene and no HUD template");
    }
    PlaceLetterBox();
    if (hud) TakePopUps(*hud);
    if (FadeInOutController* fader = engine::FindFirst<FadeInOutController>()) fader->FadeIn();
}

void SceneInitializer::PlaceLetterBox() {
    engine::GameObject* canvas = engine::GameObject::FindWithTag("MainCanvas");
    letterBox = engine::Resources::Load<engine::Prefab>("LetterBox");
    if (!canvas || !letterBox) return;
    if (engine::GameObject* bars = engine::Instantiate(*letterBox, &canvas->transform()))
        bars->transform().SetAsFirstSibling();
}

void SceneInitializer::TakePopUps(engine::GameObject& hud) {
    if (engine::Transform* t = AtPath(hud, {3, 0}, "OK pop-up")) OkPopUp = &t->gameObject();
    if (engine::Transform* t = AtPath(hud, {3, 1}, "yes/no pop-up")) YesNoPopUp = &t->gameObject();
    if (engine::Transform* t = AtPath(hud, {3, 0, 0, 0}, "OK pop-up text"))
        OkPopUpText = t->gameObject().GetComponent<engine::Text>();
    if (engine::Transform* t = AtPath(hud, {3, 1, 0, 0}, "yes/no pop-up text"))
        YesNoPopUpText = t->gameObject().GetComponent<engine::Text>();
    if (engine::Transform* t = AtPath(hud, {3, 1, 0, 1}, "Yes button"))
        YesButton = t->gameObject().GetComponent<engine::Button>();
}

void SceneInitializer::OnDestroy() {
    // The HUD outlives this scene; its Yes button must not call into it.
    if (engine::Button* yes = YesButton.get(); yes && yesListener_) yes->onClick.RemoveListener(yesListener_);
    yesListener_ = 0;
}

void SceneInitializer::ReloadCurrentScene() {
    StartRoutine(LoadSceneRoutine(engine::SceneManager::GetActiveScene().buildIndex, {}));
}

void SceneInitializer::BackToMainMenu() { StartRoutine(LoadSceneRoutine(-1, kMainMenuScene)); }

engine::Routine SceneInitializer::LoadSceneRoutine(int buildIndex, std::string name) {
    // A second press while a load is under way would start a second load.
    if (loadStarted_) co_return;
    loadStarted_ = true;
    if (engine::GameObject* hud = engine::GameObject::Find(kHudInstanceName)) engine::Destroy(hud);
    // The load ends this scene; a refused one leaves loadStarted_ set, so
    // the scene is left only some other way.
    if (name.empty()) co_await FadeOutAndLoad(*this, buildIndex, kFadeOutSeconds);
    else co_await FadeOutAndLoad(*this, name, kFadeOutSeconds);
}

void SceneInitializer::ShowPopUp(const std::string& text) {
    if (engine::Text* label = OkPopUpText.get()) label->SetText(text);
    if (engine::GameObject* popUp = OkPopUp.get()) popUp->SetActive(true);
    else engine::Log::Warning(gameObject().name, ": no OK pop-up to show");
}

void SceneInitializer::ShowPopUp(const std::string& text, PostInteractionEventBase* script) {
    postAction = script;
    if (engine::Text* label = YesNoPopUpText.get()) label->SetText(text);
    // One listener however often the pop-up is shown, so one Yes runs the script once.
    if (engine::Button* yes = YesButton.get(); yes && !yesListener_)
        yesListener_ = yes->onClick.AddListener(*this, [this] { AnswerYes(); });
    if (engine::GameObject* popUp = YesNoPopUp.get()) popUp->SetActive(true);
    else engine::Log::Warning(gameObject().name, ": no yes/no pop-up to show");
}

void SceneInitializer::AnswerYes() {
    if (PostInteractionEventBase* script = postAction.get()) script->DoAction();
    if (engine::GameObject* popUp = YesNoPopUp.get()) popUp->SetActive(false);
}

void SceneInitializer::Describe(engine::TypeBuilder<SceneInitializer>& t) {
    t.Base<engine::Component>();
    using S = SceneInitializer;
    t.Field("commonCanvas", &S::commonCanvas);
    t.Field("OkPopUp", &S::OkPopUp);
    t.Field("YesNoPopUp", &S::YesNoPopUp);
    t.Field("OkPopUpText", &S::OkPopUpText);
    t.Field("YesNoPopUpText", &S::YesNoPopUpText);
    t.Field("YesButton", &S::YesButton);
    t.Field("postAction", &S::postAction);
    t.Field("letterBox", &S::letterBox);
    t.Method("ReloadCurrentScene", &S::ReloadCurrentScene);
    t.Method("BackToMainMenu", &S::BackToMainMenu);
    t.Method<void, S, const std::string&>("ShowPopUp", &S::ShowPopUp);
}

}  // namespace game
