/*
 * Switches a book between in and out and keeps the shelf's currentPatern in line by adding or
 * erasing the object's name. PressBook follows one of two paths, chosen by inWhenShown_, which
 * OnEnable copies from pressed. Names have to be unique on the shelf, because LeaveOrder erases
 * every equal entry.
 */
#include "game/riddles/order/BookShelfPuzzleBook.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/order/BookShelfPuzzleController.h"

namespace game {

void BookShelfPuzzleBook::OnCreated() {
    engine::Transform* shelf = transform().parent();
    if (shelf) {
        controller = shelf->gameObject().GetComponent<BookShelfPuzzleController>();
        sound = shelf->gameObject().GetComponent<engine::AudioSource>();
    }
    RiddleChecks::Linked(controller, *this, "bookshelf on the parent");
    if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener(*this, [this] { PressBook(); });
}

void BookShelfPuzzleBook::OnEnable() {
    // A snapshot: later changes to pressed do not switch the path until the book is enabled again.
    inWhenShown_ = pressed;
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("Pressed", pressed);
}

void BookShelfPuzzleBook::SetPress(bool value) {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetBool("Press", value);
}

void BookShelfPuzzleBook::LeaveOrder() {
    // A name that is not in the order is simply not found, so this may be called for a book that
    // never joined.
    if (controller) std::erase(controller->currentPatern, gameObject().name);
}

// The "Press" bool means opposite things on the two paths: true pushes in a book that started out,
// but pulls out one that started in.
void BookShelfPuzzleBook::PressBook() {
    if (!inWhenShown_) {
        if (pressed) {
            StartRoutine(ActivateAnimator());
            return;
        }
        if (sound) sound->Play();
        SetPress(true);
        if (controller) controller->currentPatern.push_back(gameObject().name);
        pressed = true;
        return;
    }
    if (pressed) {
        LeaveOrder();
        SetPress(true);
        pressed = false;
    } else if (canReset) {
        StartRoutine(PushIn());
    }
}

void BookShelfPuzzleBook::UnPressBook() { StartRoutine(ActivateAnimator()); }

engine::Routine BookShelfPuzzleBook::ActivateAnimator() {
    // The name leaves at once, while pressed turns false only after the wait; a check made
    // meanwhile no longer counts this book.
    LeaveOrder();
    canReset = false;
    SetPress(false);
    co_await engine::WaitSeconds(0.5);
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(true);
    canReset = true;
    pressed = false;
}

engine::Routine BookShelfPuzzleBook::PushIn() {
    // The name joins at the tap, so the order follows the taps and not the ends of the animations.
    if (controller) controller->currentPatern.push_back(gameObject().name);
    canReset = false;
    SetPress(false);
    if (sound) sound->Play();
    co_await engine::WaitSeconds(0.5);
    canReset = true;
    pressed = true;
}

void BookShelfPuzzleBook::Describe(engine::TypeBuilder<BookShelfPuzzleBook>& t) {
    t.Base<engine::Component>();
    t.Field("pressed", &BookShelfPuzzleBook::pressed);
    t.Field("canReset", &BookShelfPuzzleBook::canReset);
    t.Field("sound", &BookShelfPuzzleBook::sound);
    t.Field("controller", &BookShelfPuzzleBook::controller);
    t.Method("PressBook", &BookShelfPuzzleBook::PressBook);
    t.Method("UnPressBook", &BookShelfPuzzleBook::UnPressBook);
}

}  // namespace game
