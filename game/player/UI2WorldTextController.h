#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/RoutineHandle.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class Routine;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PlayerController;

// The speech bubble of the hero (or of the played companion): a screen
// element under the scene canvas that glides after a reference point on
// the speaker, types the tapped objects' lines out a few characters at a
// time, and hides as soon as the speaker moves or a modal screen opens.
class UI2WorldTextController : public engine::Component {
public:
    // The resource the bubble is made from.
    static constexpr const char* kTemplateName = "Text Bubble UI";
    // Seconds between two typing steps.
    static constexpr float kTypingStepSeconds = 0.1f;

    // ---- Fields, in the authored order ----

    // The text label of the bubble instance.
    engine::Ref<engine::Text> UiTextBubble;
    // A child of the speaker marking where the bubble points (authored).
    engine::Ref<engine::GameObject> Reference;
    // Fraction of the remaining distance the bubble moves each frame, 0..1.
    float speedLerp = 0.1f;
    // Screen-space x offset of the bubble from the reference's screen point, pixels.
    float positionX = 0;
    // The scene canvas (tag "MainCanvas").
    engine::Ref<engine::Canvas> canvas;
    // The bubble instance.
    engine::Ref<engine::GameObject> instantiated;
    // The hero's controller on the same object, if any.
    engine::Ref<PlayerController> controller;
    // The reference's local position at creation, x mirrored by facing each frame.
    engine::Vector3 ReferencePos;
    // The reference's local x at creation.
    float ReferencePosX = 0;
    // The text is still being typed out.
    bool isTyping = false;

    // Shows `text` in the bubble and types it out; while a line is being
    // typed, completes that line at once instead (`text` is then unused).
    // Nothing while the speaker moves.
    void ShowText(const std::string& text);
    // The hero's status is neither idle nor idle_random; the companion's is not idle.
    bool isPlayerMoving() const;

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<UI2WorldTextController>& t);

private:
    engine::Routine Typing();
    void Hide();
    // Characters shown per typing step: GameData.characterPerFrameDialogue,
    // read as 1 when below 1 (a count that never grows would type forever).
    int CharactersPerStep();
    // The screen point of the reference through the main camera, kept from
    // frame to frame and looked up again once it stops being the main one
    // (a scene-wide search every frame would cost each frame of the game).
    engine::Vector3 ReferenceScreenPoint(const engine::GameObject& reference);

    engine::Ref<engine::Camera> mainCamera_;
    engine::RoutineHandle typing_;
    bool slowTypingLogged_ = false;
};

}  // namespace game
