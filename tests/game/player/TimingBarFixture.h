#pragma once

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/player/SliderTimerController.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

namespace timing_bar {

// A hidden timing bar under the scene canvas (made when there is none):
// the bar, the red window and the cursor, each centred on the bar's
// centre, with the controller linked to them. Showing `object` opens it.
struct Bar {
    explicit Bar(testing_support::TestWorld& w, float mainWidth = 400, float redWidth = 100) {
        engine::GameObject* canvas = engine::GameObject::FindWithTag("MainCanvas");
        if (!canvas) canvas = ui_test::MakeCanvas(w, "Bar Canvas");
        object = ui_test::MakeBox(w, "Timing Bar", canvas, 0, -200, mainWidth, 40);
        main = ui_test::MakeBox(w, "Main", object, 0, 0, mainWidth, 20)->AddComponent<engine::Image>();
        red = ui_test::MakeBox(w, "Red Area", object, 0, 0, redWidth, 20)->AddComponent<engine::Image>();
        cursor = ui_test::MakeBox(w, "Cursor", object, 0, 0, 6, 30)->AddComponent<engine::Image>();
        object->SetActive(false);
        controller = object->AddComponent<game::SliderTimerController>();
        controller->Main = main;
        controller->RedArea = red;
        controller->Cursor = cursor;
        controller->RedWidthDefault = redWidth;
    }

    float RedWidth() const { return ui_test::Rt(&red->gameObject()).rect().width; }
    float CursorX() const { return cursor->transform().localPosition().x; }
    float RedX() const { return red->transform().localPosition().x; }

    engine::GameObject* object = nullptr;
    game::SliderTimerController* controller = nullptr;
    engine::Image* main = nullptr;
    engine::Image* red = nullptr;
    engine::Image* cursor = nullptr;
};

}  // namespace timing_bar
