#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/World.h"
#include "engine/reflect/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRaycaster.h"
#include "tests/support/TestWorld.h"

namespace ui_test {

// An active UI object (with a RectTransform) under `parent`, or at the root.
inline engine::GameObject* MakeUi(testing_support::TestWorld& w, const std::string& name,
                                  engine::GameObject* parent = nullptr) {
    const engine::TypeInfo* type = w->registry().Find("RectTransform");
    engine::GameObject* o = w->CreateUnactivated(name, &w->activeScene(), type);
    if (parent) o->transform().SetParent(&parent->transform(), false);
    else engine::Lifecycle::Activate(*o);
    return o;
}

inline engine::RectTransform& Rt(engine::GameObject* o) {
    return *dynamic_cast<engine::RectTransform*>(&o->transform());
}

// An overlay canvas with a raycaster, covering the screen at scale 1.
inline engine::GameObject* MakeCanvas(testing_support::TestWorld& w, const std::string& name = "Canvas") {
    engine::GameObject* o = MakeUi(w, name);
    o->AddComponent<engine::Canvas>();
    o->AddComponent<engine::UiRaycaster>();
    return o;
}

// A child placed by its centre at (x, y) from the parent's centre, of size (width, height).
inline engine::GameObject* MakeBox(testing_support::TestWorld& w, const std::string& name, engine::GameObject* parent,
                                   float x, float y, float width, float height) {
    engine::GameObject* o = MakeUi(w, name, parent);
    Rt(o).SetSizeDelta({width, height});
    Rt(o).SetAnchoredPosition({x, y});
    return o;
}

}  // namespace ui_test
