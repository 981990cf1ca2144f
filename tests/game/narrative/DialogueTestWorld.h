#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/core/Character.h"
#include "game/core/GameData.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/narrative/ConversationObject.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/narrative/Line.h"
#include "game/player/PlayerController.h"
#include "tests/support/TestWorld.h"

// The dialogue tests run the shipped dialogue panel, hero and characters in
// the fixture scene narrative-dialogue: a main camera following the hero, an
// inactive cinematic camera, the panel (inactive) on the scene canvas with
// "Stranger" as its other speaker, and a camera step that glides to
// "Lookout". Conversations are made in the test, line by line.
namespace dialogue_test {

inline testing_support::TestWorld::Options DialogueOptions(double frameTime) {
    testing_support::TestWorld::Options o = testing_support::TestWorld::ShippedContent(frameTime);
    o.freshGameData = true;
    return o;
}

// An end script that counts its runs.
class CountingScript : public game::PostInteractionEventBase {
public:
    int runs = 0;
    void DoAction() override { ++runs; }
};

// One line of a made conversation: a speaker by English name ("Zedid",
// "Diroz"; empty for none) and the line's text.
struct Said {
    std::string speaker;
    std::string text;
    game::Line extra{};  // flags, parameter and clip, when the line needs them
};

class DialogueWorld : public testing_support::TestWorld {
public:
    explicit DialogueWorld(double frameTime = 1.0 / 60.0, bool load = true) : TestWorld(DialogueOptions(frameTime)) {
        data = game::GameData::GetInstance();
        if (!load) return;
        LoadFixtureScene("narrative-dialogue");
        Step();
        panel = engine::GameObject::Find("Main Canvas")->transform().Find("Panel Holder/Dialogue Panel")
                    ->gameObject()
                    .GetComponent<game::DialogueInteractionController>();
        hero = engine::FindFirst<game::PlayerController>();
        mainCamera = engine::Camera::Main();
        cinematic = panel->cinematicCam.get();
    }

    game::Character* Speaker(const std::string& englishName) {
        return (*this)->assets().Load<game::Character>("resources/characters/" + englishName);
    }

    // A conversation of these lines, kept by the world's assets.
    game::ConversationObject* Conversation(const std::vector<Said>& said) {
        auto talk = std::make_unique<game::ConversationObject>();
        for (const Said& s : said) {
            game::Line line = s.extra;
            line.character = s.speaker.empty() ? nullptr : Speaker(s.speaker);
            line.text = s.text;
            talk->lines.push_back(line);
        }
        return static_cast<game::ConversationObject*>(
            (*this)->assets().Adopt("test/talk-" + std::to_string(made_++), std::move(talk)));
    }

    // Plays `talk` on the panel and lets its first line come up (the
    // text panel's fade-in reaches its event in the next animation step).
    void Play(game::ConversationObject* talk) {
        panel->conversation = talk;
        panel->gameObject().SetActive(true);
        Step();
    }
    void Continue() { Tap("Continue Button"); }

    engine::Text& text() { return *panel->dialogueText; }
    engine::Animator& heroAnimator() { return *hero->anim; }
    engine::Animator& strangerAnimator() { return *engine::GameObject::Find("Stranger")->GetComponent<engine::Animator>(); }
    engine::GameObject* MusicCopy() { return engine::GameObject::Find("Auto-Generated Dialogue Music"); }

    game::GameData* data = nullptr;
    game::DialogueInteractionController* panel = nullptr;
    game::PlayerController* hero = nullptr;
    engine::Camera* mainCamera = nullptr;
    engine::Camera* cinematic = nullptr;

private:
    int made_ = 0;
};

}  // namespace dialogue_test
