#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameEventManager.h"
#include "game/narrative/IDialoguePanel.h"
#include "game/narrative/SequentialEvent.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/BusRecord.h"

namespace narrative_test {

using State = game::SequentialEvent::State;

// A list of steps built in code on one object, for tables of small cases.
class StepList {
public:
    explicit StepList(const char* name = "Steps") : object_(engine::GameObject::Create(name)) {
        builder = object_->AddComponent<game::SequentialEventBuilder>();
    }
    // Adds a step of kind T with `eventId` to the end of the list.
    template <class T> T& Add(int eventId) {
        T* step = object_->AddComponent<T>();
        step->eventId = eventId;
        builder->events.emplace_back(step);
        return *step;
    }
    engine::GameObject& object() { return *object_; }

    game::SequentialEventBuilder* builder = nullptr;

private:
    engine::GameObject* object_;
};

// A place in the scene: an object at `at`.
inline engine::Transform& Point(const char* name, engine::Vector3 at) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->transform().SetPosition(at);
    return o->transform();
}

using testing_support::BusRecord;

// Stands in for the dialogue panel: counts its activations; a test says
// when its dialogue ends.
class StandInPanel : public game::IDialoguePanel {
public:
    bool finished = false;
    int activations = 0;
    bool HasDialogueFinished() const override { return finished; }
    void OnEnable() override { ++activations; }
    static void Describe(engine::TypeBuilder<StandInPanel>& t) { t.Base<game::IDialoguePanel>(); }
};

}  // namespace narrative_test
