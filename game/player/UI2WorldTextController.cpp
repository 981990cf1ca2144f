/*
 * Gives a speaker a screen-space speech bubble that follows a point in the world and types its
 * lines out. OnCreated builds the bubble hidden, ShowText fills and shows it, and the Typing
 * routine raises the number of visible characters step by step. Meanwhile OnFrame mirrors the
 * reference point to the speaker's facing, moves the bubble towards it and hides it when the
 * speaker moves. isTyping links ShowText and Typing: a call during typing completes the current
 * line instead of starting another.
 */
#include "game/player/UI2WorldTextController.h"

#include "engine/assets/Instantiate.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/task/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/IPlayableCompanion.h"
#include "game/player/PlayerController.h"

namespace game {
namespace {

// Shows every character of a label.
constexpr int kAllCharacters = 99999;

}  // namespace

void UI2WorldTextController::OnCreated() {
    engine::GameObject* reference = Reference.get();
    if (reference) {
        ReferencePos = reference->transform().localPosition();
        ReferencePosX = ReferencePos.x;
    } else {
        engine::Log::Warning(gameObject().name, ": the speech bubble has no reference point");
    }
    // Stays empty on a companion; the facing and movement checks then turn to IPlayableCompanion.
    controller = gameObject().GetComponent<PlayerController>();

    engine::GameObject* mainCanvas = engine::GameObject::FindWithTag("MainCanvas");
    const engine::Prefab* bubble = engine::Resources::Load<engine::Prefab>(kTemplateName);
    // Without canvas or template the component lives on with no bubble, which is why the other
    // methods test `instantiated` before using it.
    if (!mainCanvas || !bubble) {
        engine::Log::Warning(gameObject().name, ": no speech bubble (", !mainCanvas ? "no \"MainCanvas\" object" : "no template",
                             ")");
    } else {
        canvas = mainCanvas->GetComponent<engine::Canvas>();
        instantiated = engine::Instantiate(*bubble, &mainCanvas->transform());
        UiTextBubble = instantiated->GetComponentInChildren<engine::Text>(true);
        if (!UiTextBubble) engine::Log::Warning(gameObject().name, ": the speech bubble template has no text label");
        // Placed at the point directly, so the bubble does not have to glide in from the
        // template's position. positionX is added only from OnFrame on.
        if (reference) instantiated->transform().SetPosition(ReferenceScreenPoint(*reference));
        if (engine::Text* label = UiTextBubble.get()) label->SetText("");
        instantiated->SetActive(false);
    }
    GameEventManager::IsOnCanvasEvent().Subscribe(this, &UI2WorldTextController::Hide);
}

engine::Vector3 UI2WorldTextController::ReferenceScreenPoint(const engine::GameObject& reference) {
    const engine::Camera* camera = mainCamera_.get();
    // The kept camera is reused only while it is enabled, active and still tagged as the main one.
    // If no main camera is found, the result is the zero vector.
    if (!camera || !camera->enabled() || !camera->gameObject().activeInHierarchy() ||
        !camera->gameObject().CompareTag("MainCamera"))
        mainCamera_ = engine::Camera::Main();
    camera = mainCamera_.get();
    return camera ? camera->WorldToScreenPoint(reference.transform().position()) : engine::Vector3{};
}

void UI2WorldTextController::OnDestroy() {
    GameEventManager::IsOnCanvasEvent().Unsubscribe(this, &UI2WorldTextController::Hide);
}

// Runs on the canvas event and in each frame the speaker moves, so it must cope with a bubble that
// was never made or is already hidden.
void UI2WorldTextController::Hide() {
    if (engine::GameObject* bubble = instantiated.get()) bubble->SetActive(false);
}

bool UI2WorldTextController::isPlayerMoving() const {
    if (const PlayerController* hero = controller.get())
        return hero->_PlayerStatus != PlayerStatus::idle && hero->_PlayerStatus != PlayerStatus::idle_random;
    if (const auto* companion = gameObject().GetComponent<IPlayableCompanion>()) return !companion->IsStanding();
    // A speaker with neither component counts as standing, so its lines can be shown.
    return false;
}

void UI2WorldTextController::OnFrame() {
    engine::GameObject* reference = Reference.get();
    if (!reference) return;
    bool facesRight = true;
    if (const PlayerController* hero = controller.get()) facesRight = hero->IsRightFace;
    else if (const auto* companion = gameObject().GetComponent<IPlayableCompanion>()) facesRight = !companion->FacesLeft();
    // Mirrors the x stored at creation, not the current one, which would flip back every frame. An
    // authored x of 0.5 becomes -0.5 while facing left.
    ReferencePos.x = facesRight ? ReferencePosX : -ReferencePosX;
    reference->transform().SetLocalPosition(ReferencePos);

    engine::GameObject* bubble = instantiated.get();
    if (!bubble) return;
    engine::Vector3 target = ReferenceScreenPoint(*reference);
    target.x += positionX;
    const engine::Vector3 from = bubble->transform().position();
    // Clamped because a fraction above 1 would carry the bubble past its target.
    const float f = engine::Mathf::Clamp01(speedLerp);
    // With a fraction of 0.1, a bubble at x 100 with its target at 200 moves to 110, then to 119.
    // The step is per frame, so the glide is quicker at higher frame rates.
    bubble->transform().SetPosition({from.x + (target.x - from.x) * f, from.y + (target.y - from.y) * f, 0});
    if (isPlayerMoving()) Hide();
}

void UI2WorldTextController::ShowText(const std::string& text) {
    if (isPlayerMoving()) return;
    engine::Text* label = UiTextBubble.get();
    engine::GameObject* bubble = instantiated.get();
    if (!label || !bubble) {
        engine::Log::Warning(gameObject().name, ": no speech bubble to show a line in");
        return;
    }
    if (isTyping) {
        // The routine must stop first, or its next step would cut the visible characters down
        // again. A stopped routine never reaches its own last line, so isTyping is cleared here by
        // hand.
        StopRoutine(typing_);
        label->maxVisibleCharacters = kAllCharacters;
        isTyping = false;
        return;
    }
    // Set to zero before the new text goes in, so the whole line does not flash up before typing
    // starts.
    label->maxVisibleCharacters = 0;
    label->SetText(text);
    bubble->SetActive(true);
    typing_ = StartRoutine(Typing());
}

int UI2WorldTextController::CharactersPerStep() {
    const int perStep = GameData::GetInstance()->characterPerFrameDialogue;
    if (perStep >= 1) return perStep;
    if (!slowTypingLogged_) {
        engine::Log::Warning("GameData.characterPerFrameDialogue is ", perStep, "; the bubble types 1 character per step");
        slowTypingLogged_ = true;
    }
    return 1;
}

engine::Routine UI2WorldTextController::Typing() {
    isTyping = true;
    engine::Text* label = UiTextBubble.get();
    // The layout is brought up to date first so that the count belongs to the text just set.
    label->ForceLayout();
    const int count = label->characterCount();
    int counter = 0;
    int shown = 0;
    // Runs until `shown` has passed the count, so the last characters appear even when the step
    // does not divide it. With 5 characters and 2 per step, `shown` goes 0, 2, 4, 6 and then the
    // loop ends, after four waits.
    while (shown <= count) {
        shown = counter;
        // Fetched anew at each step, because the label may have gone during the wait.
        if (engine::Text* l = UiTextBubble.get()) l->maxVisibleCharacters = shown;
        counter += CharactersPerStep();
        co_await engine::WaitSeconds(kTypingStepSeconds);
    }
    isTyping = false;
}

void UI2WorldTextController::Describe(engine::TypeBuilder<UI2WorldTextController>& t) {
    t.Base<engine::Component>();
    t.Field("UiTextBubble", &UI2WorldTextController::UiTextBubble);
    t.Field("Reference", &UI2WorldTextController::Reference);
    t.Field("speedLerp", &UI2WorldTextController::speedLerp);
    t.Field("positionX", &UI2WorldTextController::positionX);
    t.Field("canvas", &UI2WorldTextController::canvas);
    t.Field("instantiated", &UI2WorldTextController::instantiated);
    t.Field("controller", &UI2WorldTextController::controller);
    t.Field("ReferencePos", &UI2WorldTextController::ReferencePos);
    t.Field("ReferencePosX", &UI2WorldTextController::ReferencePosX);
    t.Field("isTyping", &UI2WorldTextController::isTyping);
    t.Method("ShowText", &UI2WorldTextController::ShowText);
}

}  // namespace game
