// The pop-up service: its start-up, its dialogs and their answers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/services/NotificationManager.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::NotificationManager;
using game::PopUpIconMode;
using testing_support::TestWorld;

namespace {

// Exercises the pop-up service from its creation to the closing of its dialogs, by invoking the
// buttons' click events directly. The fixture builds the service without its asset, hands it
// templates, and then loads a scene so that it picks up a canvas; the two tests outside the
// fixture cover a start with no asset and a start with the shipped one. A refused dialog shows as
// a null result plus a log line, and a closed one as a Ref that turns false after a step.
constexpr const char* kNoCanvas = "NotificationManager: No Canvas found in the scene.";

// Holds a service that is ready to show dialogs, with the templates from the fixture asset and the
// canvas of services-popups. A test may change the service's fields freely, since each test builds
// its own world and service.
class NotificationManagerTest : public ::testing::Test {
protected:
    NotificationManagerTest() {
        world->assets().Adopt("resources/GameData", std::make_unique<game::GameData>());
        // Lets the start-up hook run first. It finds no asset and makes nothing, so the call below
        // is what creates the service.
        world.Step();
        service = NotificationManager::Instance();  // made on demand: the fixtures hold no "NotificationAsset"
        // Given the fixture asset's templates, as the start-up would copy them.
        service->notificationAsset = world->assets().Load<game::NotificationAsset>("services/popups");
        service->yesNoDialogPrefab = service->notificationAsset->yesNoDialogPrefab;
        service->alertDialogPrefab = service->notificationAsset->alertDialogPrefab;
        // Loaded last because the service looks for its canvas when a scene loads; a scene loaded
        // before the service existed would leave it without one.
        world.LoadFixtureScene("services-popups");
    }
    static Button& ButtonOf(GameObject& dialog, const char* name) {
        // The buttons sit under the dialog's first child, while the indicator hangs directly from
        // the dialog's root, so the two helpers search at different depths.
        return *dialog.transform().GetChild(0)->Find(name)->gameObject().GetComponent<Button>();
    }
    static GameObject& Indicator(GameObject& dialog) { return dialog.transform().Find("Indicator")->gameObject(); }

    TestWorld world;
    NotificationManager* service = nullptr;
};

TEST_F(NotificationManagerTest, TheServiceMakesItselfOnceAndKeepsAcrossLoads) {
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->gameObject().name, "NotificationManager");
    EXPECT_TRUE(service->gameObject().scene()->isKeptScene);
    NotificationManager::InitializeOnLoad();  // no second service
    // A second service would show up as a second root object in the kept scene.
    EXPECT_EQ(world->keptScene().rootObjects().size(), 1u);
    EXPECT_EQ(NotificationManager::Instance(), service);
    Ref<GameObject> extra = GameObject::Create("Extra");
    extra->AddComponent<NotificationManager>();
    // The duplicate is destroyed at the end of a frame, and takes its whole game object along, so
    // the Ref is tested only after a step.
    world.Step();
    EXPECT_FALSE(extra);
    EXPECT_EQ(NotificationManager::Instance(), service);
}

TEST_F(NotificationManagerTest, EachSceneLoadFindsTheCanvasOrWarns) {
    EXPECT_EQ(service->mainCanvas.get(), GameObject::FindWithTag("MainCanvas")->GetComponent<Canvas>());
    // Checked before the next load, so that the warning found afterwards must come from the scene
    // without a canvas.
    EXPECT_FALSE(world.SawLog(kNoCanvas));
    world.LoadFixtureScene("services-scalers");
    // The old canvas went with its scene, and the service must end up with none instead of keeping
    // the earlier one.
    EXPECT_FALSE(service->mainCanvas);
    EXPECT_TRUE(world.SawLog(kNoCanvas));
}

TEST_F(NotificationManagerTest, TwoOpenDialogsEachAnswerWithTheirOwnActionOnce) {
    int firstYes = 0, firstNo = 0, secondYes = 0, secondNo = 0;
    GameObject* first = service->ShowYesNoDialog("اول", [&] { ++firstYes; }, [&] { ++firstNo; });
    GameObject* second = service->ShowYesNoDialog("دوم", [&] { ++secondYes; }, [&] { ++secondNo; });
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    Transform& canvas = service->mainCanvas->transform();
    EXPECT_EQ(first->transform().parent(), &canvas);
    EXPECT_EQ(canvas.GetChild(canvas.childCount() - 1), &second->transform());  // drawn on top
    // Refs turn false once their object is destroyed, whereas the raw pointers would dangle; the
    // first dialog is not touched through its pointer after the step.
    Ref<GameObject> firstRef = first, secondRef = second;

    ButtonOf(*first, "YesButton").onClick.Invoke();
    // Closing is deferred to the step, so the buttons can still be clicked. Only the first answer
    // may count: neither a second Yes nor a late No runs an action.
    ButtonOf(*first, "YesButton").onClick.Invoke();  // before the dialog is gone
    ButtonOf(*first, "NoButton").onClick.Invoke();
    world.Step();
    EXPECT_FALSE(firstRef);
    // Closing one dialog must leave the other open with its own actions, which fails if the
    // service keeps a single shared pair of callbacks.
    EXPECT_TRUE(secondRef);
    ButtonOf(*second, "NoButton").onClick.Invoke();
    world.Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(firstYes, 1);
    EXPECT_EQ(firstNo, 0);
    EXPECT_EQ(secondYes, 0);
    EXPECT_EQ(secondNo, 1);
}

TEST_F(NotificationManagerTest, TheMessageAndTheIconFollowTheRequest) {
    struct Case {
        bool hasIcon;
        PopUpIconMode icon;
        bool shown;
        const char* sprite;
    };
    // The flag decides whether the indicator shows, and the mode only picks the sprite. So success
    // without the flag stays hidden, and noIcon with the flag still shows the failure sprite.
    const Case cases[] = {
        {false, PopUpIconMode::success, false, nullptr},
        {true, PopUpIconMode::success, true, "services/popup-success"},
        {true, PopUpIconMode::failed, true, "services/popup-failure"},
        {true, PopUpIconMode::noIcon, true, "services/popup-failure"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.hasIcon << " " << static_cast<int>(c.icon));
        GameObject* dialog = service->ShowAlertDialog("پیام", nullptr, c.hasIcon, c.icon);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->transform().GetChild(0)->Find("MessageText")->gameObject().GetComponent<Text>()->text, "پیام");
        EXPECT_EQ(Indicator(*dialog).activeSelf(), c.shown);
        if (c.sprite) {
            Image& icon = *Indicator(*dialog).transform().Find("Icon")->gameObject().GetComponent<Image>();
            EXPECT_EQ(icon.sprite.get(), world->assets().Load<Sprite>(c.sprite));
        }
        // No action: the answer only closes the dialog.
        Ref<GameObject> ref = dialog;
        ButtonOf(*dialog, "OkButton").onClick.Invoke();
        // Each dialog is gone before the next case, so cases do not pile up on the canvas.
        world.Step();
        EXPECT_FALSE(ref);
    }
}

TEST_F(NotificationManagerTest, AMissingTemplateIsALoggedRefusal) {
    service->alertDialogPrefab = nullptr;
    EXPECT_EQ(service->ShowAlertDialog("هیچ", [] {}), nullptr);
    EXPECT_TRUE(world.SawLog("no alert dialog template"));
    // The templates are checked separately, so losing the alert one leaves yes/no dialogs working,
    // here with null actions.
    EXPECT_NE(service->ShowYesNoDialog("هنوز", nullptr, nullptr), nullptr);
}

TEST(NotificationStartTest, WithoutTheAssetTheServiceComesOnlyOnDemandAndRefusesDialogs) {
    TestWorld world;
    world->assets().Adopt("resources/GameData", std::make_unique<game::GameData>());
    world.Step();  // the start-up hook ran
    EXPECT_EQ(GameObject::Find("NotificationManager"), nullptr);
    // Asking for the instance creates the service even without an asset, but its templates stay
    // empty, so the dialog below is refused with a log line instead of an error.
    NotificationManager* service = NotificationManager::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->ShowYesNoDialog("پیام", [] {}, [] {}), nullptr);
    EXPECT_TRUE(world.SawLog("no yes/no dialog template"));
    EXPECT_TRUE(world.uncaughtErrors().empty());
}

// The game's own asset and templates keep the dialog contract.
TEST(NotificationContentTest, TheAuthoredAssetGivesBothTemplatesAndTheirParts) {
    TestWorld world(TestWorld::ShippedContent());
    world.Step();
    ASSERT_NE(GameObject::Find("NotificationManager"), nullptr);  // made by the start-up hook
    NotificationManager* service = NotificationManager::Instance();
    ASSERT_TRUE(service->notificationAsset);
    ASSERT_TRUE(service->yesNoDialogPrefab);
    ASSERT_TRUE(service->alertDialogPrefab);
    EXPECT_TRUE(service->notificationAsset->successSprite);
    EXPECT_TRUE(service->notificationAsset->failureSprite);
    // Taken after start-up, so only warnings raised by the two dialogs count.
    const std::size_t before = world.warnings().size();
    // Icons are requested in both calls so that the indicator and its image are looked up too,
    // with the success sprite here and the failure sprite next.
    EXPECT_NE(service->ShowYesNoDialog("آیا مطمئن هستید؟", nullptr, nullptr, true, PopUpIconMode::success), nullptr);
    EXPECT_NE(service->ShowAlertDialog("ذخیره شد", nullptr, true, PopUpIconMode::failed), nullptr);
    EXPECT_EQ(world.warnings().size(), before);  // every part the service looks for is there
}

}  // namespace
