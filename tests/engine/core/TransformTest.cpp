/*
 * Builds small hierarchies and compares positions, sibling order, active state and rotation with
 * values worked out by hand. Each test makes its TestWorld before the first GameObject::Create, a
 * call that takes no world argument and so works on the current one.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

TEST(TransformHierarchy, ParentingWithAndWithoutKeepingTheWorldPosition) {
    TestWorld world;
    Transform& parent = GameObject::Create("p")->transform();
    parent.SetPosition({10, 0, 0});
    // The quarter turn sends the parent's local x to world y, and the scale doubles lengths, so a
    // child at local (1, 0, 0) sits 2 units above the parent.
    parent.SetLocalEulerZ(90);
    parent.SetLocalScale({2, 2, 1});
    Transform& kept = GameObject::Create("kept")->transform();
    kept.SetPosition({10, 2, 0});
    // By default the world position stays and the local one is recomputed: the offset (0, 2, 0),
    // turned back and halved, is (1, 0, 0).
    kept.SetParent(&parent);
    EXPECT_EQ(kept.position(), Vector3(10, 2, 0));
    EXPECT_EQ(kept.localPosition(), Vector3(1, 0, 0));
    Transform& moved = GameObject::Create("moved")->transform();
    moved.SetLocalPosition({1, 0, 0});
    // With false the local position stays, so the object itself jumps to (10, 2, 0).
    moved.SetParent(&parent, false);
    EXPECT_EQ(moved.position(), Vector3(10, 2, 0));
    EXPECT_EQ(parent.InverseTransformPoint(parent.TransformPoint({3, 4, 0})), Vector3(3, 4, 0));
    EXPECT_EQ(&moved.root(), &parent);
    EXPECT_EQ(moved.lossyScale(), Vector3(2, 2, 1));
}

TEST(TransformHierarchy, SiblingOrderAndFind) {
    TestWorld world;
    Transform& p = GameObject::Create("p")->transform();
    std::vector<Transform*> kids;
    for (const char* n : {"a", "b", "c"}) {
        kids.push_back(&GameObject::Create(n)->transform());
        kids.back()->SetParent(&p);
    }
    // The order is now c, a, b, which puts a at index 1.
    kids[2]->SetAsFirstSibling();
    EXPECT_EQ(p.GetChild(0), kids[2]);
    EXPECT_EQ(kids[0]->GetSiblingIndex(), 1);
    kids[2]->SetAsLastSibling();
    EXPECT_EQ(p.GetChild(2), kids[2]);
    EXPECT_EQ(p.GetChild(3), nullptr);
    EXPECT_EQ(p.Find("b"), kids[1]);
    GameObject::Create("deep")->transform().SetParent(kids[1]);
    EXPECT_EQ(p.Find("b/deep")->gameObject().name, "deep");
    // A cycle is refused.
    p.SetParent(kids[0]);
    EXPECT_EQ(p.parent(), nullptr);
}

TEST(TransformHierarchy, MovingUnderAnInactiveParentDeactivates) {
    TestWorld world;
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    GameObject* child = GameObject::Create("child");
    child->transform().SetParent(&off->transform());
    EXPECT_FALSE(child->activeInHierarchy());
    // The child was never switched off itself, so leaving the inactive parent is enough to make it
    // active again.
    child->transform().SetParent(nullptr);
    EXPECT_TRUE(child->activeInHierarchy());
}

TEST(TransformHierarchy, RotateAroundAPoint) {
    TestWorld world;
    Transform& t = GameObject::Create("t")->transform();
    t.SetPosition({2, 0, 0});
    // The offset from the pivot, (1, 0, 0), turns into (0, 1, 0) and lands at (1, 1, 0); the
    // object's own rotation turns by the same 90 degrees.
    t.RotateAround({1, 0, 0}, Vector3::forward(), 90);
    EXPECT_EQ(t.position(), Vector3(1, 1, 0));
    EXPECT_NEAR(t.eulerAngles().z, 90, 1e-3);
    t.Translate({1, 0, 0});  // along its own x, which now points up
    EXPECT_EQ(t.position(), Vector3(1, 2, 0));
}
