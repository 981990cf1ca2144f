// The frame order kept up to date change by change (trees added at the end,
// destroyed ones cut out, a rebuild for the rest) is at every moment the
// depth-first walk of the scene trees, and each frame's pass calls what it
// lists, in that order.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

std::vector<const Component*>* g_frames = nullptr;

class Ticker : public Component {
public:
    void OnFrame() override { g_frames->push_back(this); }
};
class Quiet : public Component {};
// Makes a new object as it goes, while the frame order is being cut.
class Spawner : public Component {
public:
    void OnDestroy() override { GameObject::Create("spawned")->AddComponent<Ticker>(); }
};

// The frame order as the rules define it, walked from the scene trees.
void Walk(const GameObject& o, std::vector<const GameObject*>& objects, std::vector<const Component*>& components) {
    objects.push_back(&o);
    for (const Component* c : o.components())
        if (c != &o.transform()) components.push_back(c);
    for (const Transform* child : o.transform().children()) Walk(child->gameObject(), objects, components);
}

TEST(FrameOrder, EveryChangeKeepsTheOrderOfTheSceneTreesAndThePassesFollowIt) {
    TestWorld::Options options;
    options.withGame = false;
    TestWorld world(options);
    std::vector<const Component*> frames;
    g_frames = &frames;
    std::mt19937 random(16);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };

    for (int i = 0; i < 6; ++i) GameObject::Create("start" + std::to_string(i))->AddComponent<Ticker>();
    for (int step = 0; step < 1000; ++step) {
        world->FrameOrder();
        const std::vector<GameObject*> objects = world->ObjectOrder();
        GameObject& some = *objects[pick(objects.size())];
        GameObject& other = *objects[pick(objects.size())];
        switch (pick(12)) {
            case 0:
            case 1: GameObject::Create("made")->AddComponent<Ticker>(); break;
            case 2: {
                GameObject* child = GameObject::Create("child");
                child->AddComponent<Ticker>();
                child->transform().SetParent(&some.transform());
                break;
            }
            case 3: Instantiate(some); break;
            case 4:
                if (objects.size() > 4) Destroy(&some);
                break;
            case 5:
                if (Ticker* t = some.GetComponent<Ticker>()) Destroy(t);
                break;
            case 6: some.AddComponent<Ticker>(); break;
            case 7:
                if (pick(2)) some.AddComponent<Quiet>();
                else some.AddComponent<Spawner>();
                break;
            case 8: some.transform().SetParent(pick(4) == 0 ? nullptr : &other.transform()); break;
            case 9: some.transform().SetSiblingIndex(static_cast<int>(pick(4))); break;
            case 10: some.SetActive(!some.activeSelf()); break;
            default:
                if (Ticker* t = some.GetComponent<Ticker>()) t->SetEnabled(!t->enabled());
                break;
        }
        std::vector<const GameObject*> expectedObjects;
        std::vector<const Component*> expectedComponents;
        for (const auto& scene : world->scenes())
            for (const GameObject* root : scene->rootObjects()) Walk(*root, expectedObjects, expectedComponents);
        const std::vector<Component*>& order = world->FrameOrder();
        ASSERT_EQ(std::vector<const Component*>(order.begin(), order.end()), expectedComponents) << "step " << step;
        ASSERT_EQ(std::vector<const GameObject*>(world->ObjectOrder().begin(), world->ObjectOrder().end()),
                  expectedObjects)
            << "step " << step;

        if (step % 3 != 0) continue;
        // Nothing changes during this frame: its pass calls every ticker
        // enabled on an active object, in the frame order.
        std::vector<const Component*> expectedFrames;
        for (Ticker* t : FindAll<Ticker>())
            if (t->isActiveAndEnabled()) expectedFrames.push_back(t);
        frames.clear();
        world.Step();
        ASSERT_EQ(frames, expectedFrames) << "step " << step;
    }
    g_frames = nullptr;
}

}  // namespace
