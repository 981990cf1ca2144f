#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioModule.h"
#include "engine/assets/Resources.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/InteractionController.h"
#include "game/player/UI2WorldTextController.h"
#include "game/services/AudioData.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/game/player/HeroTestWorld.h"
#include "tests/support/BusRecord.h"

// The interaction's tests: the shipped hero (with his bubble) standing at
// the origin under a main camera and a scene canvas, and objects built in
// code around him.
namespace interaction_test {

// A story script that counts its runs.
class CountingScript : public game::PostInteractionEventBase {
public:
    int runs = 0;
    void DoAction() override { ++runs; }
};

using testing_support::BusRecord;

class InteractionWorld : public hero_test::HeroWorld {
public:
    explicit InteractionWorld(double frameTime = 1.0 / 60.0) : HeroWorld(frameTime) {
        // The shipped audio catalogue, for the shared clicks and door sounds.
        data->audioClips = engine::Resources::Load<game::AudioData>("AudioData");
        camera = engine::GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->transform().SetPosition({0, 1, -10});
        camera->AddComponent<engine::Camera>()->orthographicSize = 4.5f;
        ui_test::MakeCanvas(*this, "Main Canvas")->tag = "MainCanvas";
        hero = Spawn("Hero");
        Step();
    }

    // An object of `kind` at `at` whose trigger zone reaches 2 units either
    // side, with a solid tap collider on the interactable layer.
    game::InteractionController& Object(game::InteractionType kind, engine::Vector3 at = {},
                                        const std::string& name = "Prop") {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->transform().SetPosition(at);
        o->layer = world().layers().NameToLayer("Interactable");
        auto* zone = o->AddComponent<engine::BoxCollider>();
        zone->isTrigger = true;
        zone->size = {4, 4};
        zone->offset = {0, 1};
        auto* tap = o->AddComponent<engine::BoxCollider>();
        tap->size = {1, 1};
        tap->offset = {0, 0.5f};
        auto* interaction = o->AddComponent<game::InteractionController>();
        interaction->_InteractionType = kind;
        return *interaction;
    }
    // An object named `name` that is hidden until something shows it.
    engine::GameObject* Hidden(const std::string& name) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->SetActive(false);
        return o;
    }
    CountingScript& Script(const std::string& name = "Script") {
        return *engine::GameObject::Create(name)->AddComponent<CountingScript>();
    }
    // A script linked to run after `interaction`.
    CountingScript& LinkScript(game::InteractionController& interaction) {
        CountingScript& script = Script();
        interaction.postAction = &script;
        interaction.hasPostAction = true;
        return script;
    }
    // Frames enough for the creation steps and a physics step, so the hero
    // standing in a zone has entered it.
    void Settle() { Step(3); }

    game::UI2WorldTextController& Bubble() { return *hero->GetComponent<game::UI2WorldTextController>(); }
    engine::Text& BubbleLabel() { return *Bubble().UiTextBubble; }
    bool BubbleShown() {
        engine::GameObject* bubble = Bubble().instantiated.get();
        return bubble && bubble->activeSelf();
    }

    // The sounds played so far ("<object>:<clip>" for plays and one-shots).
    std::vector<std::string> Plays() {
        std::vector<std::string> out;
        for (const engine::AudioEvent& e : world().Module<engine::AudioModule>()->nullDevice()->log())
            if (e.kind == engine::AudioEventKind::Play || e.kind == engine::AudioEventKind::OneShot)
                out.push_back(e.object + ":" + e.clip);
        return out;
    }

    engine::GameObject* camera = nullptr;
    engine::GameObject* hero = nullptr;
};

}  // namespace interaction_test
