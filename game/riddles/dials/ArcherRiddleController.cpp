/*
 * Lets the player pick a plate and turn the group tied to it until every plate stands upright.
 * SelectUp and SelectDown move currentSelected, DoRotation turns that selection's group, and
 * OnFrame tests the result through Ok, so no button press is needed to finish. The angles live in
 * the plates' transforms; only the starting ones are stored, for ResetRotations. finished2 makes
 * sure that the script is started once.
 */
#include "game/riddles/dials/ArcherRiddleController.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/frame/RiddleHud.h"
#include "game/riddles/frame/RiddleMath.h"

namespace game {

// The angle is made a whole number before the remainder is taken, so full turns count too: 0, 360
// and -720 leave 0, while 90 does not.
bool ArcherRiddleController::Upright(float zDegrees) { return RiddleMath::Nearest(zDegrees) % 360 == 0; }

void ArcherRiddleController::OnCreated() {
    defaultRotations.clear();
    // A missing plate still gets an entry of 0, which keeps each stored angle at its plate's
    // index. The list is emptied first so that earlier entries cannot shift that match.
    for (engine::Transform* plate : plates) defaultRotations.push_back(plate ? plate->localEulerZ() : 0.0f);
    if (groupIndex.size() != plates.size())
        RiddleChecks::WarnOnce(*this, "groupIndex has " + std::to_string(groupIndex.size()) + " entries for " +
                                          std::to_string(plates.size()) + " plates");
    MarkSelected();
}

void ArcherRiddleController::OnEnable() {
    GameEventManager::OnIsOnCanvas();
    MarkSelected();
    RiddleHud::InventoryButtonSetActive(false);
}

// Writes the flag on every plate, not just the new one, so the plate selected before is switched
// off in the same pass.
void ArcherRiddleController::MarkSelected() {
    for (std::size_t i = 0; i < plates.size(); ++i) {
        if (!plates[i]) continue;
        if (auto* animator = plates[i]->gameObject().GetComponent<engine::Animator>())
            animator->SetBool("Selected", static_cast<int>(i) == currentSelected);
    }
}

void ArcherRiddleController::SelectUp() {
    if (plates.empty()) return;
    // The remainder wraps past the end: with 3 plates, 2 goes to 3 % 3 = 0. The empty check above
    // also prevents a division by zero.
    currentSelected = (currentSelected + 1) % static_cast<int>(plates.size());
    MarkSelected();
    if (sfxClick) sfxClick->Play();
}

void ArcherRiddleController::SelectDown() {
    if (plates.empty()) return;
    // Wraps by hand, as -1 % 3 is -1 in C++. With 3 plates, 0 goes to 2.
    currentSelected = currentSelected - 1 < 0 ? static_cast<int>(plates.size()) - 1 : currentSelected - 1;
    MarkSelected();
    if (sfxClick) sfxClick->Play();
}

// Goes from the selected plate to its group number and from there to the group. Both indices are
// checked first, and a bad one leaves the plates unturned and the sound unplayed.
void ArcherRiddleController::DoRotation() {
    if (!RiddleChecks::InRange(currentSelected, groupIndex.size(), *this, "groupIndex")) return;
    const int group = groupIndex[currentSelected];
    if (!RiddleChecks::InRange(group, rotationGroups.size(), *this, "rotationGroups")) return;
    const RotationGroup& turned = rotationGroups[group];
    const float by = turned.clockwise ? rotationAngle : -rotationAngle;
    // At most the first two entries of a group are turned; further ones are ignored. With
    // rotationAngle at 90, a clockwise group adds 90, so a plate at 270 comes upright, and the
    // other kind subtracts 90.
    for (std::size_t i = 0; i < turned.group.size() && i < 2; ++i)
        if (engine::Transform* plate = turned.group[i].get()) plate->SetLocalEulerZ(plate->localEulerZ() + by);
    if (sfxRotate) sfxRotate->Play();
}

// Puts back the angles stored by OnCreated and leaves the selection alone. The shorter list sets
// the limit, so a plate without a stored angle keeps its own.
void ArcherRiddleController::ResetRotations() {
    for (std::size_t i = 0; i < plates.size() && i < defaultRotations.size(); ++i)
        if (plates[i]) plates[i]->SetLocalEulerZ(defaultRotations[i]);
}

bool ArcherRiddleController::AllUpright() const {
    // No plates is an authoring fault, not a solved riddle.
    if (plates.empty()) return false;
    // A missing plate is passed over and does not hold the riddle open.
    for (const engine::Transform* plate : plates)
        if (plate && !Upright(plate->localEulerZ())) return false;
    return true;
}

void ArcherRiddleController::OnFrame() { Ok(); }

void ArcherRiddleController::Ok() {
    // The button reports no more than the frame check does: an unsolved
    // riddle must not open the statue, a solved one reports once.
    if (finished2 || !AllUpright()) return;
    finished = true;
    // Set before the script runs, so a further call to Ok from the button or the next frame
    // returns early.
    finished2 = true;
    if (RiddleChecks::Linked(postAction, *this, "postAction")) postAction->DoAction();
}

void ArcherRiddleController::CloseRiddle() {
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    // The object is switched off last, after both canvas events have been raised.
    gameObject().SetActive(false);
}

void ArcherRiddleController::RotationGroup::Describe(engine::TypeBuilder<RotationGroup>& t) {
    t.Field("group", &RotationGroup::group);
    t.Field("clockwise", &RotationGroup::clockwise);
}

// Names are given as text beside the member pointers, so renaming a member leaves its registered
// name unchanged until the text is edited too.
void ArcherRiddleController::Describe(engine::TypeBuilder<ArcherRiddleController>& t) {
    t.Base<engine::Component>();
    t.Field("rotationGroups", &ArcherRiddleController::rotationGroups);
    t.Field("rotationAngle", &ArcherRiddleController::rotationAngle);
    t.Field("postAction", &ArcherRiddleController::postAction);
    t.Field("plates", &ArcherRiddleController::plates);
    t.Field("finished", &ArcherRiddleController::finished);
    t.Field("finished2", &ArcherRiddleController::finished2);
    t.Field("currentSelected", &ArcherRiddleController::currentSelected);
    t.Field("groupIndex", &ArcherRiddleController::groupIndex);
    t.Field("sfxClick", &ArcherRiddleController::sfxClick);
    t.Field("sfxRotate", &ArcherRiddleController::sfxRotate);
    t.Field("defaultRotations", &ArcherRiddleController::defaultRotations);
    t.Method("SelectUp", &ArcherRiddleController::SelectUp);
    t.Method("SelectDown", &ArcherRiddleController::SelectDown);
    t.Method("DoRotation", &ArcherRiddleController::DoRotation);
    t.Method("ResetRotations", &ArcherRiddleController::ResetRotations);
    t.Method("Ok", &ArcherRiddleController::Ok);
    t.Method("CloseRiddle", &ArcherRiddleController::CloseRiddle);
}

}  // namespace game
