#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/GameData.h"
#include "tests/support/TestWorld.h"

// The mansion rooms' scripts on objects made in the test, over the shipped
// content (its catalogue, animator controllers, the hero, clips) and a new
// game's state.
namespace mansion_rooms_test {

class RoomsWorld : public testing_support::TestWorld {
public:
    explicit RoomsWorld(double frameTime = 1.0 / 60.0) : TestWorld(ShippedContent(frameTime)) {
        data = game::GameData::GetInstance();
        data->ResetGameData();
    }

    // A script on an inactive object, its fields set by `set` before it is
    // created (as the scene loader would), then created.
    template <class T, class F> T& Make(const std::string& name, F&& set) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->SetActive(false);
        T* script = o->template AddComponent<T>();
        set(*script);
        o->SetActive(true);
        return *script;
    }
    static engine::GameObject* Object(const std::string& name, bool active = true) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->SetActive(active);
        return o;
    }
    engine::Animator* Animated(const std::string& name, const std::string& controller) {
        engine::GameObject* o = Object(name);
        auto* a = o->AddComponent<engine::Animator>();
        a->SetController(world().assets().Load<engine::AnimatorController>("anim/" + controller));
        return a;
    }
    engine::AudioSource* Sound(engine::GameObject& on) {
        auto* s = on.AddComponent<engine::AudioSource>();
        s->playOnEnable = false;
        s->clip = world().assets().Load<engine::AudioClip>("audio/music-loop");
        return s;
    }
    bool Flag(int index) const { return data->steps[static_cast<std::size_t>(index)]; }
    void SetFlag(int index, bool value = true) { data->steps[static_cast<std::size_t>(index)] = value; }

    game::GameData* data = nullptr;
};

}  // namespace mansion_rooms_test
