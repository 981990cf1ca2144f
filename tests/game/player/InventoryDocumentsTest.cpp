// The document tab: the list page and paging, the reader and its story
// script, page turns, the zoom view and the inner document of a page.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/player/InsideDocumentItemPickUp.h"
#include "tests/game/player/InventoryTestWorld.h"

using namespace engine;
using namespace game;
using inventory_test::CountingScript;
using inventory_test::InventoryWorld;
using namespace inventory_test;

namespace {

// Drives the document tab through the screen's own calls and checks what its widgets then show.
// Each test builds its own world, takes the screen from it and fills the held documents, after
// which paging picks the current one and ReadDocument opens it in the reader. Page turns and the
// zoom view work on that opened document, so reading has to come first. The page number, the side
// shown and the turn lock live on the screen and carry over from call to call, which is why the
// order of steps matters.
TEST(InventoryDocuments, PagingWrapsBothWaysAndOneDocumentStaysOnPageOne) {
    InventoryWorld w;
    InventoryController& s = w.Screen();
    w.Hold({kLetter});
    for (auto turn : {&InventoryController::NextPage, &InventoryController::PreviousPage}) {
        (s.*turn)();
        EXPECT_EQ(s.PageIn, 1);
        EXPECT_EQ(s.PageNumberShower->text, "1 / 1");
    }
    w.Hold({kNotebook, kPhoto});
    struct Step { void (InventoryController::*turn)(); int page; };
    // Starting on page 1 of 3, the turns give 2, 3, then past the end to 1, then back before the
    // start to 3, and finally 2.
    const Step steps[] = {{&InventoryController::NextPage, 2}, {&InventoryController::NextPage, 3},
                          {&InventoryController::NextPage, 1}, {&InventoryController::PreviousPage, 3},
                          {&InventoryController::PreviousPage, 2}};
    for (const Step& step : steps) {
        (s.*step.turn)();
        EXPECT_EQ(s.PageIn, step.page);
    }
    // The walk ends on page 2, and the notebook was held second, so pages follow the order in
    // which documents were taken.
    const InventoryDocument& notebook = *w.data->GetDocumentById(kNotebook);
    EXPECT_EQ(s.PageNumberShower->text, "2 / 3");
    EXPECT_EQ(s.ShortInfoShower->text, notebook.docShortInfo);
    EXPECT_EQ(s.imageDoc->sprite, notebook.itemIcon);
    EXPECT_TRUE(s.imageDoc->enabled());
    EXPECT_TRUE(w.Shown(s.ReadButton));
}

TEST(InventoryDocuments, WithNoDocumentTheListSaysSoAndOffersNoReading) {
    InventoryWorld w;
    InventoryController& s = w.Screen();
    s.NextPage();
    EXPECT_EQ(s.PageIn, 1);
    // The trailing space is part of the compared text.
    EXPECT_EQ(s.ShortInfoShower->text, "مدرکی وجود ندارد ");
    EXPECT_EQ(s.PageNumberShower->text, "");
    EXPECT_FALSE(w.Shown(s.ReadButton));
    EXPECT_FALSE(s.imageDoc->enabled());
    // Called directly, past the hidden button: with nothing held the call itself must leave the
    // reader closed.
    s.ReadDocument();
    EXPECT_FALSE(w.Shown(s.FullScreenInfo));
}

TEST(InventoryDocuments, ThePageStaysWithinTheHeldDocumentsWhenTheyShrink) {
    InventoryWorld w;
    InventoryController& s = w.Screen();
    w.Hold({kLetter, kNotebook, kPhoto});
    s.PreviousPage();
    ASSERT_EQ(s.PageIn, 3);
    // The held ids are replaced behind the screen's back, so page 3 is out of range until
    // RefreshInventory brings it down to 1. Reading afterwards proves that the page and the
    // document it opens agree.
    w.data->docIds = {kNotebook};
    s.RefreshInventory();
    EXPECT_EQ(s.PageIn, 1);
    s.ReadDocument();
    EXPECT_EQ(s.TitleDocumentShower->text, kNotebook);
}

TEST(InventoryDocuments, ReadingRunsTheScriptOnlyWhileItsFlagIsClearAndTakesTheButtonOutOfUse) {
    InventoryWorld w;
    InventoryController& s = w.Screen();
    GameObject* holder = GameObject::Create("PostActions");
    GameObject* child = GameObject::Create("Notebook Script");
    child->transform().SetParent(&holder->transform());
    auto* script = static_cast<CountingScript*>(child->AddComponent("CountingScript"));
    const InventoryDocument& notebook = *w.data->GetDocumentById(kNotebook);
    // The script shares the notebook's step, and with setsFlag on its first run is expected to set
    // that step's flag. This is what keeps the second reading below from running it again.
    script->stepIndex = notebook.stepIndex;
    script->setsFlag = true;
    w.Hold({kNotebook});

    s.ReadDocument();
    EXPECT_EQ(script->runs, 1);
    EXPECT_TRUE(w.Shown(s.FullScreenInfo));
    EXPECT_EQ(s.TitleDocumentShower->text, notebook.itemName);
    EXPECT_EQ(s.InfoDocumentShower->text, notebook.itemInfo);
    EXPECT_EQ(s.ImageDocument->sprite, notebook.frontPage);
    EXPECT_EQ(s.ImageDocumentBack->sprite, notebook.backPage);
    // The button stays in place but is put out of use in three ways: its component is disabled, it
    // takes no raycasts and its alpha is 0. Leaving the reader must undo all three, with alpha
    // back at 200/255, about 0.78.
    Image& button = *s.InventoryButton->GetComponent<Image>();
    EXPECT_FALSE(s.InventoryButton->GetComponent<Button>()->enabled());
    EXPECT_FALSE(button.raycastTarget);
    EXPECT_EQ(button.color, (Color{1, 1, 1, 0}));

    s.ExitDocument();
    EXPECT_FALSE(w.Shown(s.FullScreenInfo));
    EXPECT_TRUE(s.InventoryButton->GetComponent<Button>()->enabled());
    EXPECT_TRUE(button.raycastTarget);
    EXPECT_EQ(button.color, (Color{1, 1, 1, 200.0f / 255.0f}));

    s.ReadDocument();
    EXPECT_EQ(script->runs, 1);
}

TEST(InventoryDocuments, AMissingScriptHolderOrChildIsLoggedAndTheReaderStillOpens) {
    for (bool withHolder : {false, true}) {
        SCOPED_TRACE(withHolder);
        InventoryWorld w;
        if (withHolder) GameObject::Create("PostActions");
        w.Hold({kNotebook});
        w.Screen().ReadDocument();
        EXPECT_TRUE(w.Shown(w.Screen().FullScreenInfo));
        // The two failures log different messages: without the holder the log names the missing
        // object, and with an empty holder it names the child index that was looked up, 0 for the
        // notebook.
        EXPECT_EQ(w.CountLog(withHolder ? "has no story script at child 0" : "no object \"PostActions\""), 1);
    }
}

TEST(InventoryDocuments, TwoTurnsWithinTheTurnTimeTurnOnceAlsoAcrossAHudHide) {
    for (bool hideBetween : {false, true}) {
        SCOPED_TRACE(hideBetween);
        InventoryWorld w;
        InventoryController& s = w.Screen();
        w.Hold({kLetter});
        s.ReadDocument();
        Animator& page = *s.anim;
        s.Flip();
        EXPECT_TRUE(s.IsBack);
        EXPECT_TRUE(page.GetBool("IsBack"));
        EXPECT_FALSE(s.CanFlip);
        // One second is still inside the turn, so the next Flip must be ignored. Were it accepted,
        // IsBack would go back to false.
        w.StepSeconds(1.0);
        s.Flip();
        EXPECT_TRUE(s.IsBack);
        if (hideBetween) {
            // The turn has to finish while the canvas is disabled: 1.0 s before the hide and 1.0 s
            // during it. A lock released only by a timer that the hide stops would leave CanFlip
            // false for good.
            GameEventManager::OnCommonCanvasDisable();
            w.StepSeconds(1.0);
            GameEventManager::OnCommonCanvasEnable();
        } else {
            w.StepSeconds(0.55);
        }
        EXPECT_TRUE(s.CanFlip);
        // The zoom view's turn uses the same side and lock as the reader's, so it turns the page
        // back to the front.
        s.FlipZoom();
        EXPECT_FALSE(s.IsBack);
    }
}

TEST(InventoryDocuments, TheInnerDocumentIsTakenOnlyOnItsSideAndThePageShowsItTakenFromThenOn) {
    InventoryWorld w;
    InventoryController& s = w.Screen();
    GameObject::Create("PostActions");
    w.Hold({kNotebook});
    InventoryDocument& notebook = *w.data->GetDocumentById(kNotebook);
    ASSERT_TRUE(notebook.insideDocumentIsBack);
    // Both sprites are copied before the pick-up, since the page's back is later assigned from the
    // untaken copy to undo the change.
    const auto taken = notebook.pageSprite;
    const auto untaken = notebook.backPage;
    ASSERT_NE(taken, untaken);

    s.ToggleQuickInventory();
    s.DocumentTabOnclick();
    s.ReadDocument();
    InsideDocumentItemPickUp& pickUp = *s.insideDocument;
    EXPECT_EQ(pickUp.document->itemName, kPhoto);
    pickUp.PickUpItem();  // the front is shown: nothing
    EXPECT_FALSE(w.Shown(s.PickUpPopUp));

    s.Flip();
    // Long enough for the turn to end, so the back is showing when the zoom view opens.
    w.StepSeconds(1.6);
    s.ZoomInDocumentImage();
    // The zoom view has its own pick-up, linked to the reader's and offering the same inner
    // document. Its preDocument is the page that must change once the document is taken.
    InsideDocumentItemPickUp& twin = *pickUp.anotherOne;
    EXPECT_EQ(twin.document.get(), pickUp.document.get());
    EXPECT_EQ(twin.preDocument.get(), &notebook);
    twin.PickUpItem();
    ASSERT_TRUE(w.Shown(s.PickUpPopUp));
    EXPECT_EQ(s.PopUpTitle->text, kPhoto);
    EXPECT_TRUE(s.PickUpItemCancelKeepUIDisabled);
    s.PickUpItem();
    EXPECT_TRUE(w.data->HasDocument(*w.data->GetDocumentById(kPhoto)));
    EXPECT_EQ(w.ResultText(), InventoryController::kAddedToDocumentsText);
    EXPECT_EQ(s.ImageDocumentBack->sprite, taken);
    EXPECT_EQ(s.DocumentImageZoomImageBack->sprite, taken);
    // Just past the one second a result stays up. Its end would normally clear the modal state,
    // but the keep-modal setting checked above holds it.
    w.StepSeconds(1.05);
    EXPECT_TRUE(w.data->isOnCanvas);  // the reader stays modal

    // Held now: no second offer, and every later reading shows the page taken.
    twin.PickUpItem();
    EXPECT_FALSE(w.Shown(s.PickUpPopUp));
    s.CloseZoomDocumentImage();
    s.ExitDocument();
    // With the untaken back restored, the taken page can only come from ReadDocument seeing that
    // the inner document is already held.
    notebook.backPage = untaken;  // as after a restart
    s.ReadDocument();
    EXPECT_EQ(s.ImageDocumentBack->sprite, taken);
}

}  // namespace
