// The hero's outfits and their passives, the effects text, the dressing
// closet with its canvas, and the companion's costumes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/player/AimTestChangeDress.h"
#include "game/player/ChangeDressCanvasController.h"
#include "game/player/ChangeDressClosetController.h"
#include "game/player/CharacterCustomizationController.h"
#include "game/player/DirozDressChange.h"
#include "game/player/DressPassive.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/PlayerController.h"
#include "game/player/ZedidDressController.h"
#include "game/world/DefaultDoubleDoorCabinet.h"
#include "tests/game/player/HeroTestWorld.h"

using namespace engine;
using game::DressPassive;
using game::PlayerController;
using game::ZedidDressController;
using hero_test::HeroWorld;

namespace {

// Any component stands in for the companion closet's raycaster.
class StandInRaycaster : public Component {
public:
    static void Describe(TypeBuilder<StandInRaycaster>& t) { t.Base<Component>(); }
};

struct ClosetWorld : HeroWorld {
    explicit ClosetWorld(int savedOutfit = 0) {
        data->loadOutIndex = savedOutfit;
        LoadFixtureScene("player-closet");
        cabinet = GameObject::Find("Dressing Closet")->AddComponent<game::DefaultDoubleDoorCabinet>();
        closet = FindFirst<game::ChangeDressClosetController>();
        closet->closet = cabinet;
        Step(2);
        hero = Hero();
        dress = hero->GetComponent<ZedidDressController>();
    }
    bool Shows(const char* piece) {
        return GameObject::Find(std::string("Zedid/Body/") + piece)->GetComponent<SpriteRenderer>()->enabled();
    }
    game::ChangeDressCanvasController* Canvas() {
        return closet->MadeCanvas()->GetComponent<game::ChangeDressCanvasController>();
    }

    PlayerController* hero = nullptr;
    ZedidDressController* dress = nullptr;
    game::ChangeDressClosetController* closet = nullptr;
    game::DefaultDoubleDoorCabinet* cabinet = nullptr;
};

}  // namespace

// A line per factor that is not 1, in the fixed order, percentages to the
// nearest whole number with halves to even, then the timing bar's line.
TEST(DressPassive, TheEffectsTextTable) {
    const std::string walk = "<b>سرعت راه رفتن: </b>", run = "<b>سرعت دویدن: </b>";
    const std::string regain = "<b>بازیابی انرژی: </b>", energy = "<b>انرژی: </b>";
    const std::string focus = "<b>حرکات تمرکزی: </b>";
    struct Row {
        float walk, run, regain, energy, slider;
        std::string text;
    };
    const Row rows[] = {
        {1, 1, 1, 1, 1, ""},
        {1.2f, 1, 0.9f, 1, 1, walk + "+20 درصد\n" + regain + "-10 درصد\n"},
        {1, 1.125f, 1, 1.375f, 1, run + "+12 درصد\n" + energy + "+38 درصد\n"},
        {1, 1, 1, 1, 1.25f, focus + "25 درصد سخت تر\n"},
        {0.5f, 1, 1, 1, 0.8f, walk + "-50 درصد\n" + focus + "20 درصد آسان تر\n"},
    };
    for (const Row& r : rows) {
        DressPassive p;
        p.walkSpeedMultiplier = r.walk;
        p.runSpeedMultiplier = r.run;
        p.energyRecoverySpeedMultiplier = r.regain;
        p.maxEnergyMultiplier = r.energy;
        p.sliderMechanicSpeedMultiplier = r.slider;
        p.sliderMechanicWidthMultiplier = 3;  // read by nothing
        EXPECT_EQ(p.GetPassiveEffects(), r.text);
    }
}

// Changing outfits moves exactly one outfit's factors onto the hero: from
// 1 to 3 and back leaves his numbers as they were; a gated piece shows only
// with its flag; a bad index keeps what is worn; the next save keeps the index.
TEST(ZedidDressController, ChangesMoveThePassiveAndTheRenderers) {
    ClosetWorld w;
    PlayerController& hero = *w.hero;
    EXPECT_TRUE(w.Shows("Basic Shirt"));
    w.dress->ChangeDress(1, 0);
    EXPECT_FALSE(w.Shows("Basic Shirt"));
    EXPECT_TRUE(w.Shows("Hoodie"));
    const float walk1 = hero.WalkSpeed, run1 = hero.RunSpeed, energy1 = hero.EnergyTime;
    const float idle1 = hero.EnergyBackSpeedInIdle, tired1 = hero.EnergyBackSpeedInNoEnergy;
    EXPECT_FLOAT_EQ(walk1, 2.5f * 1.2f);
    EXPECT_FLOAT_EQ(idle1, 0.75f * 0.9f);

    w.dress->ChangeDress(3, 1);
    EXPECT_FALSE(w.Shows("Hoodie"));
    EXPECT_TRUE(w.Shows("Jacket"));
    EXPECT_FALSE(w.Shows("Jacket Patch")) << "its flag is clear";
    EXPECT_FLOAT_EQ(hero.WalkSpeed, 2.5f * 0.9f);
    EXPECT_FLOAT_EQ(hero.EnergyBackSpeedInNoEnergy, 0.5f * 1.5f);
    w.data->steps[192] = true;
    w.dress->ChangeDress(3, 3);
    EXPECT_TRUE(w.Shows("Jacket Patch"));

    w.dress->ChangeDress(1, 3);
    EXPECT_FLOAT_EQ(hero.WalkSpeed, walk1);
    EXPECT_FLOAT_EQ(hero.RunSpeed, run1);
    EXPECT_FLOAT_EQ(hero.EnergyTime, energy1);
    EXPECT_FLOAT_EQ(hero.EnergyBackSpeedInIdle, idle1);
    EXPECT_FLOAT_EQ(hero.EnergyBackSpeedInNoEnergy, tired1);
    EXPECT_EQ(w.dress->GetCurrentLoadoutIndex(), 1);

    for (int bad : {-1, 4, 9}) {
        w.dress->ChangeDress(bad, 1);
        EXPECT_EQ(w.data->loadOutIndex, 1);
        EXPECT_TRUE(w.Shows("Hoodie"));
        EXPECT_FLOAT_EQ(hero.WalkSpeed, walk1);
    }
    EXPECT_TRUE(w.SawLog("outfit 9 is not an outfit"));
    ASSERT_TRUE(game::GameData::SaveGame());
    EXPECT_EQ(game::SaveAndLoadSystem::LoadGame().record->loadOutIndex, 1);
}

// A further outfit is worn alone and carries its own passive; a passive
// factor of 0 counts as 1 (logged) rather than dividing by zero.
TEST(ZedidDressController, AFurtherOutfitAndABadFactor) {
    ClosetWorld w;
    DressPassive slow, broken;
    slow.walkSpeedMultiplier = 0.5f;
    broken.runSpeedMultiplier = 0;
    auto* cape = GameObject::Create("Cape")->AddComponent<SpriteRenderer>();
    cape->SetEnabled(false);
    ZedidDressController::Loadout further;
    further.renderers.emplace_back(cape);
    further.passiveAbility = &slow;
    w.dress->otherLoadouts.push_back(further);
    further.passiveAbility = &broken;
    w.dress->otherLoadouts.push_back(further);

    w.dress->ChangeDress(4, 0);
    EXPECT_TRUE(cape->enabled());
    EXPECT_EQ(w.dress->GetCurrentLoadoutIndex(), 4);
    EXPECT_FLOAT_EQ(w.hero->WalkSpeed, 2.5f * 0.5f);
    w.dress->ChangeDress(5, 4);
    EXPECT_FLOAT_EQ(w.hero->WalkSpeed, 2.5f);
    EXPECT_FLOAT_EQ(w.hero->RunSpeed, 5);
    EXPECT_TRUE(w.SawLog("runSpeedMultiplier is 0; counted as 1"));
    w.dress->ChangeDress(2, 5);
    EXPECT_FALSE(cape->enabled());
    EXPECT_FLOAT_EQ(w.hero->RunSpeed, 5 * 1.125f);
}

// A saved outfit outside the lists is refused when the hero is made: he wears outfit 0.
TEST(ZedidDressController, ABadSavedOutfitWearsTheFirst) {
    ClosetWorld w(/*savedOutfit=*/7);
    EXPECT_EQ(w.data->loadOutIndex, 0);
    EXPECT_TRUE(w.Shows("Basic Shirt"));
    EXPECT_TRUE(w.SawLog("saved outfit 7 is not an outfit"));
}

// The closet changes nothing until its doors stand fully open; opened with
// the saved outfit 0 its canvas dresses outfit 2; picking shows the effects.
TEST(ChangeDressClosetController, TheClosetAndItsCanvas) {
    ClosetWorld w;
    GameObject* interaction = w.closet->dressChangeInteraction.get();
    EXPECT_FALSE(interaction->activeSelf());
    w.closet->SetLoadOutInex(3, 0);
    EXPECT_EQ(w.data->loadOutIndex, 0) << "doors not fully open";
    w.closet->OpenDressChangeCanvas();
    w.Step();
    EXPECT_EQ(w.data->loadOutIndex, 0) << "not while closed, even from the canvas";

    w.closet->CloseDressChangeCanvas();
    w.cabinet->leftOpen = w.cabinet->rightOpen = true;
    w.Step(2);  // the cabinet, after the closet on their object, sees both doors first
    EXPECT_TRUE(interaction->activeSelf());
    w.closet->OpenDressChangeCanvas();
    w.Step();
    game::ChangeDressCanvasController* canvas = w.Canvas();
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_EQ(w.data->loadOutIndex, 2);
    EXPECT_TRUE(w.Shows("Turtleneck"));
    EXPECT_EQ(canvas->currentLoadoutIndex, 2);
    EXPECT_EQ(canvas->outlines[2]->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(canvas->passiveInfo->text, w.dress->MainLoadoutPassive(2)->GetPassiveEffects());

    canvas->SimpleSelect(1);
    EXPECT_EQ(w.data->loadOutIndex, 1);
    EXPECT_EQ(w.closet->previousIndex, 2);
    EXPECT_EQ(canvas->outlines[2]->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(canvas->outlines[1]->color, (Color{1, 0, 0, 1}));
    EXPECT_NE(canvas->passiveInfo->text.find("+20"), std::string::npos);
    w.closet->CloseDressChangeCanvas();
    EXPECT_FALSE(w.closet->MadeCanvas()->activeSelf());
    EXPECT_FALSE(w.data->isOnCanvas);
}

// The test stand dresses the hero when the scene starts, unless he wears it already.
TEST(AimTestChangeDress, DressesTheHeroUnlessHeWearsItAlready) {
    ClosetWorld w(/*savedOutfit=*/1);
    auto* stand = GameObject::Create("Stand")->AddComponent<game::AimTestChangeDress>();
    stand->index = 3;
    w.Step();
    EXPECT_EQ(w.data->loadOutIndex, 3);
    EXPECT_TRUE(w.Shows("Jacket"));
    stand->ChangeTo(3);
    EXPECT_EQ(w.data->loadOutIndex, 3);
}

// The companion's costumes: gathered from her children, one shown at a
// time, the index saved; a bad index keeps what she wears.
TEST(CharacterCustomizationController, CostumesShowOneAtATime) {
    HeroWorld w;
    w.data->dirozLoadOutIndex = 1;
    GameObject* her = GameObject::Create("Diroz");
    auto child = [&](const char* name, GameObject* parent) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetParent(&parent->transform());
        return o;
    };
    auto* dress = child("Dress", her)->AddComponent<SpriteRenderer>();
    GameObject* coat = child("Coat", her);
    auto* coatBody = child("Coat Body", coat)->AddComponent<SpriteRenderer>();
    her->SetActive(false);  // made once her fields are set, as when loaded
    auto* costumes = her->AddComponent<game::CharacterCustomizationController>();
    costumes->defaultOutFitTransformNames = {"Dress"};
    costumes->otherOutfitsParentTransformNames = {"Coat"};
    her->SetActive(true);
    w.Step();
    ASSERT_EQ(costumes->costumes.size(), 2u);
    EXPECT_FALSE(dress->enabled());
    EXPECT_TRUE(coatBody->enabled());
    costumes->SetCostumeByIndex(0);
    EXPECT_TRUE(dress->enabled());
    EXPECT_FALSE(coatBody->enabled());
    EXPECT_EQ(w.data->dirozLoadOutIndex, 0);
    costumes->SetCostumeByIndex(5);
    EXPECT_EQ(costumes->currentCostumeIndex, 0);
    EXPECT_TRUE(dress->enabled());
}

// The companion's closet: her walking up switches the taps on and takes her
// costumes; a choice dresses her and frames it; opening and closing hold
// and free her and the modal state.
TEST(DirozDressChange, TheCompanionsCloset) {
    HeroWorld w;
    w->registry().Add<StandInRaycaster>("StandInRaycaster");
    GameObject* her = GameObject::Create("Diroz");
    her->tag = "Player";
    her->SetActive(false);
    auto* costumes = her->AddComponent<game::CharacterCustomizationController>();
    game::Costume plain, coat;
    auto* plainBody = GameObject::Create("Plain")->AddComponent<SpriteRenderer>();
    auto* coatBody = GameObject::Create("Coat")->AddComponent<SpriteRenderer>();
    plain.renderers.emplace_back(plainBody);
    coat.renderers.emplace_back(coatBody);
    costumes->costumes = {plain, coat};
    auto* controller = her->AddComponent<game::PlayAsNPCController>();
    auto* collider = her->AddComponent<BoxCollider>();
    her->SetActive(true);

    GameObject* closetObject = GameObject::Create("Diroz Closet");
    auto* closet = closetObject->AddComponent<game::DirozDressChange>();
    auto* ray = GameObject::Create("Ray")->AddComponent<StandInRaycaster>();
    ray->SetEnabled(false);
    closet->raycaster = ray;
    for (int i = 0; i < 2; ++i) closet->frames.emplace_back(GameObject::Create("Frame")->AddComponent<Image>());

    closet->OnTriggerEnter(*collider);
    EXPECT_TRUE(ray->enabled());
    EXPECT_TRUE(closet->canInteract);
    closet->ChangeOutfit(1);
    EXPECT_TRUE(coatBody->enabled());
    EXPECT_FALSE(plainBody->enabled());
    EXPECT_EQ(w.data->dirozLoadOutIndex, 1);
    EXPECT_EQ(closet->frames[1]->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(closet->frames[0]->color, (Color{1, 1, 1, 1}));

    closet->OpenCloset();
    EXPECT_EQ(controller->status, game::NPCStatus::idle) << "stopped";
    EXPECT_FALSE(controller->enabled());
    EXPECT_TRUE(w.data->isOnCanvas);
    closet->CloseCloset();
    EXPECT_TRUE(controller->enabled());
    EXPECT_FALSE(w.data->isOnCanvas);
    closet->OnTriggerExit(*collider);
    EXPECT_FALSE(closet->canInteract);
}
