/*
 * Runs the pet info popup under a layer manager with the pet screen as its root, and checks both
 * the labels it writes and the commands it starts. The fixture fills a catalogue with layer
 * factories, and tests open the popup through PetNavigation. Commands take several frames: a test
 * starts one, waits until the popup's flow and the PetSystem transaction have ended, then steps
 * more frames so that layers can open or close. Reward data comes back through a shared holder,
 * feedback through the last shown group.
 */
#include "screens/pets/ui_pet_infor_layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/platform/log.h"
#include "engine/scene/game_object.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "pets/pet_navigation.h"
#include "pets/pet_rules.h"
#include "screens/pets/pet_effect_info_view.h"
#include "screens/pets/pet_screen_fixture.h"
#include "screens/pets/ui_pet_layer.h"
#include "support/counting_layers.h"
#include "support/layer_catalogue.h"
#include "ui/layers/layer_group_builder.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_opener_links.h"
#include "ui/layers/popup_reward_layer.h"
#include "ui/layers/ui_popup_feedback_layer.h"

namespace game {
namespace {

// The reward popup's data, kept by every copy of the template.
class CapturingRewardLayer : public PopupRewardLayerBase {
public:
    using PopupRewardLayerBase::InitData;
    // Writes through the shared holder, so a test can read the data without finding the popup. The
    // using line above keeps the base overloads visible, which this override would otherwise hide.
    void InitData(PopupRewardLayerData data) override { *shown = std::move(data); }
    std::shared_ptr<std::optional<PopupRewardLayerData>> shown =
        std::make_shared<std::optional<PopupRewardLayerData>>();
};

// The pet screen as the root; the info popup over it, built with every part and an effect row template.
class UIPetInforLayerTest : public testing::PetScreenTest {
protected:
    static constexpr int kFramesPerGroup = 3;

    // The factories are added before the root group is shown, because the manager needs them to
    // make its layers. The pet screen must be up before a test opens the popup over it.
    UIPetInforLayerTest() {
        catalogue->Add(LayerType::PetLayer, [](engine::GameObject& object, LayerType) -> LayerBase* {
            return object.AddComponent<UIPetLayer>();
        });
        catalogue->Add(LayerType::PetInforLayer,
                       [](engine::GameObject& object, LayerType) -> LayerBase* { return BuildInfo(object); });
        catalogue->Add(LayerType::FoodLayer, [](engine::GameObject& object, LayerType type) -> LayerBase* {
            return object.AddComponent<testing::CountingLayer>(type);
        });
        // Captures this to pass on the fixture's holder, so a test that expects no popup can check
        // that the holder is still empty.
        catalogue->Add(LayerType::PopupRewardLayer,
                       [this](engine::GameObject& object, LayerType) -> LayerBase* {
                           auto* popup = object.AddComponent<CapturingRewardLayer>();
                           popup->shown = reward;
                           return popup;
                       });
        catalogue->Add(LayerType::PopupFeedbackLayer,
                       [](engine::GameObject& object, LayerType) -> LayerBase* {
                           return object.AddComponent<UIPopupFeedbackLayer>();
                       });
        engine::GameObject* object = engine::GameObject::Create("layers");
        object->AddComponent<engine::CanvasGroup>();
        layers = object->AddComponent<LayerManager>();
        layers->layerReferenceSO = catalogue;
        layers->ShowGroupLayerAsync(LayerGroupBuilder::Build(LayerGroupType::Root, LayerType::PetLayer));
        host_.Step(kFramesPerGroup);
    }
    // The links are reached through a static Get(), so a function set in one test would remain for
    // the next. Clearing it here also works when a failed assertion ends the test that installs a
    // throwing one.
    ~UIPetInforLayerTest() override { LayerOpenerLinks::Get().CreateRewardGroup = nullptr; }

    static UIPetInforLayer* BuildInfo(engine::GameObject& object) {
        auto* info = object.AddComponent<UIPetInforLayer>();
        engine::GameObject* root = &object;
        info->petName = Add<engine::Text>(root, "Name");
        info->petLevel = Add<engine::Text>(root, "Level");
        info->headerTagName = Add<engine::Text>(root, "Tag");
        info->damageInfo = Add<engine::Text>(root, "Damage");
        info->damageNextInfo = Add<engine::Text>(root, "DamageNext");
        info->damageUpgradePreview = Node(root, "DamagePreview");
        info->attackRateInfo = Add<engine::Text>(root, "Rate");
        info->attackRateNextInfo = Add<engine::Text>(root, "RateNext");
        info->attackRateUpgradePreview = Node(root, "RatePreview");
        info->statIcon = Add<engine::Image>(root, "StatIcon");
        info->buffName = Add<engine::Text>(root, "BuffName");
        info->buffInfo = Add<engine::Text>(root, "BuffInfo");
        info->damageStatIcon = "StatIcons/Stat_DamagePunch";
        info->unlockProgress = Node(root, "Progress");
        info->progressText = Add<engine::Text>(info->unlockProgress.Get(), "ProgressText");
        // The four buttons are children of this group, so an inactive group hides them whatever
        // their own activeSelf says.
        info->buttonGroup = Node(root, "Buttons");
        info->equipButton = Add<engine::Button>(info->buttonGroup.Get(), "Equip");
        info->unlockButton = Add<engine::Button>(info->buttonGroup.Get(), "Unlock");
        info->unequipButton = Add<engine::Button>(info->buttonGroup.Get(), "Unequip");
        info->upgradeButton = Add<engine::Button>(info->buttonGroup.Get(), "Upgrade");
        info->upgradeButton->SetTargetGraphic(
            info->upgradeButton->gameObject()->AddComponent<engine::Image>());
        info->upgradeReadySprite = "ready";
        info->upgradeLockedSprite = "locked";
        info->requiredShards = Add<engine::Text>(root, "Shards");
        info->requiredFood = Add<engine::Text>(root, "Food");
        info->effectsContent = Node(root, "Effects")->GetComponent<engine::RectTransform>();
        engine::GameObject* row = Node(root, "Row");
        row->SetActive(false);
        auto* effect = row->AddComponent<PetEffectInfoView>();
        effect->levelUnlock = Add<engine::Text>(row, "Level");
        effect->iconLock = Node(row, "Lock");
        info->effectTemplate = effect;
        return info;
    }

    // Goes through PetNavigation instead of making the popup, then steps 3 * 2 = 6 frames for it
    // to come up. The result is null if the manager has no info layer by then.
    UIPetInforLayer* Open(int petId) {
        PetNavigation::ShowInfo(petId);
        host_.Step(kFramesPerGroup * 2);
        return Info();
    }
    UIPetInforLayer* Info() const {
        return dynamic_cast<UIPetInforLayer*>(layers->GetLayerBase(LayerType::PetInforLayer));
    }
    UIPetLayer* PetLayer() const { return UIPetLayer::Active(); }
    static bool Shown(const engine::ObjectLink<engine::Button>& button) {
        return button->gameObject()->activeSelf();
    }
    // A popup object alone does not prove that a message was shown, so the last shown group must
    // list the feedback layer too. Otherwise the answer is empty, which the tests read as no
    // message.
    std::string ShownFeedback() const {
        auto* popup =
            dynamic_cast<UIPopupFeedbackLayer*>(layers->GetLayerBase(LayerType::PopupFeedbackLayer));
        const ShowLayerGroupDataPtr last = layers->LastShownGroup();
        if (popup == nullptr || !last || !last->Lists(LayerType::PopupFeedbackLayer)) return "";
        return popup->data().Content;
    }
    // Waits for the popup's own flow and for the PetSystem transaction, since a command may also
    // be held by someone other than the popup. False means that 300 frames were not enough, so
    // callers assert on it.
    bool Settle(UIPetInforLayer* info) {
        return host_.StepUntil([info] { return !info->FlowRunning() && !PetSystem::IsMutating; }, 300);
    }
    bool ButtonsUsable(UIPetInforLayer* info) const {
        return info->equipButton->interactable() && info->unlockButton->interactable() &&
               info->upgradeButton->interactable() && info->unequipButton->interactable();
    }

    std::shared_ptr<testing::LayerCatalogue> catalogue = std::make_shared<testing::LayerCatalogue>();
    // Initialized before the constructor body runs, so the reward factory has a holder to hand
    // out.
    std::shared_ptr<std::optional<PopupRewardLayerData>> reward =
        std::make_shared<std::optional<PopupRewardLayerData>>();
    LayerManager* layers = nullptr;
};

// Each row rebuilds pet 1 and binds the popup again. The first two rows stand on either side of
// the unlock price: at 9 of 10 shards the whole group is hidden, at 10 only the unlock button
// shows. Once the pet is owned, equip and unequip exclude each other while upgrade shows in both
// rows.
TEST_F(UIPetInforLayerTest, TheButtonsFollowThePetsState) {
    UIPetInforLayer* info = Open(1);
    ASSERT_NE(info, nullptr);
    const struct {
        const char* name;
        bool owned;
        int shards;
        bool equipped;
        bool group, unlock, equip, unequip, upgrade;
    } cases[] = {
        {"locked, too few shards", false, 9, false, false, false, false, false, false},
        {"locked, enough shards", false, 10, false, true, true, false, false, false},
        {"owned", true, 0, false, true, false, true, false, true},
        {"owned and equipped", true, 0, true, true, false, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        State().Pets->clear();
        State().EquippedPetIds->assign(3, 0);
        PetProgressData& pet = PetSystem::GetOrCreate(1);
        pet.Owned = c.owned;
        pet.Shards = c.shards;
        if (c.equipped) Wear(0, 1);
        info->Bind(1);
        EXPECT_EQ(info->buttonGroup->activeSelf(), c.group);
        EXPECT_EQ(info->unlockProgress->activeSelf(), !c.owned);
        EXPECT_EQ(Shown(info->unlockButton), c.unlock);
        EXPECT_EQ(Shown(info->equipButton), c.equip);
        EXPECT_EQ(Shown(info->unequipButton), c.unequip);
        EXPECT_EQ(Shown(info->upgradeButton), c.upgrade);
    }
    // The last row's pet is owned, so the progress node is hidden, yet its text still followed the
    // shards from 10/10 down to 0/10.
    EXPECT_EQ(info->progressText->text(), "0/10");
}

// Takes pet 2 through level 3, with a damage preview, and level 100, the cap, without one. The
// damage texts are compared with PetRules::Attack, so they check that the popup asks for levels 3
// and 4, not the formula itself.
TEST_F(UIPetInforLayerTest, StatsCostsAndTheBonusRead) {
    auto& pet = const_cast<PetDefinitionSO&>(*Catalogue().GetPet(2));
    pet.BaseAttack = 10.25f;
    pet.AttackIntervalSeconds = 1.5f;
    pet.EquippedBonus->Percent = 12.5f;
    Own(2, 3, 0);
    UIPetInforLayer* info = Open(2);
    EXPECT_EQ(info->petLevel->text(), "3");
    EXPECT_EQ(info->damageInfo->text(), UIPetInforLayer::FormatStat(PetRules::Attack(&pet, 3, &Catalogue())));
    EXPECT_EQ(info->damageNextInfo->text(),
              UIPetInforLayer::FormatStat(PetRules::Attack(&pet, 4, &Catalogue())));
    EXPECT_TRUE(info->damageUpgradePreview->activeSelf());
    EXPECT_EQ(info->attackRateInfo->text(), "1.5");
    EXPECT_EQ(info->attackRateNextInfo->text(), "") << "no interval preview";
    EXPECT_FALSE(info->attackRateUpgradePreview->activeSelf());
    EXPECT_EQ(info->buffInfo->text(), "+12.5%");
    EXPECT_EQ(info->buffName->text(), "DamagePunch") << "no translation: the enum name";
    EXPECT_EQ(info->statIcon->sprite(), "StatIcons/Stat_DamagePunch");
    EXPECT_EQ(info->requiredShards->color(), engine::Vector4(1, 0, 0, 1)) << "too few shards";
    EXPECT_EQ(info->upgradeButton->targetGraphic()->gameObject()->GetComponent<engine::Image>()->sprite(),
              "locked");
    EXPECT_TRUE(info->effectsContent->transform()->childCount() >= 1) << "the valid level bonuses";

    // For RatePunch a positive percent reads with a minus: 10 gives "-10%", where 12.5 for
    // DamagePunch gave "+12.5%". The open popup picks up the edit through the Bind below.
    pet.EquippedBonus->Stat = StatsType::RatePunch;
    pet.EquippedBonus->Percent = 10;
    Own(2, 100, 0);
    info->Bind(2);
    EXPECT_EQ(info->buffInfo->text(), "-10%");
    EXPECT_EQ(info->requiredShards->text(), "MAX");
    EXPECT_EQ(info->requiredFood->text(), "MAX");
    EXPECT_EQ(info->damageNextInfo->text(), "") << "no damage preview at the cap";
    EXPECT_FALSE(info->damageUpgradePreview->activeSelf());
    EXPECT_EQ(UIPetInforLayer::GetBonusStatName(StatsType::KnockBack), "KnockBack");
}

// The popup settles this case itself: slot 0 is taken by pet 1, so Equip hands pet 2 to the pet
// screen. ReplacingPetId is read before a frame is stepped, so the switch must happen within the
// call.
TEST_F(UIPetInforLayerTest, EquipWithEveryOpenSlotFullOnThePetLayerTurnsIntoReplaceWithoutACommand) {
    Own(1);
    Own(2);
    Wear(0, 1);  // slot 0 is the only open slot
    UIPetInforLayer* info = Open(2);
    info->Equip();
    EXPECT_EQ(PetLayer()->ReplacingPetId(), 2);
    EXPECT_FALSE(PetSystem::IsMutating) << "no command";
    host_.Step(kFramesPerGroup * 2);
    EXPECT_TRUE(layers->IsTopLayer(LayerType::PetLayer)) << "the info popup closed";
    EXPECT_EQ(PetSystem::EquippedId(0), 1);
}

// Covers two answers of the equip command. With a free slot, pet 3 lands in slot 0 and the popup
// closes. With every slot closed, FullSlots leads to the same replace mode that the test above
// reaches without a command.
TEST_F(UIPetInforLayerTest, AnEquipIntoAFreeSlotClosesThePopupAndFliesAndFullSlotsTurnsIntoReplace) {
    Own(3);
    UIPetInforLayer* info = Open(3);
    info->Equip();
    ASSERT_TRUE(Settle(info));
    EXPECT_EQ(PetSystem::EquippedId(0), 3);
    host_.Step(kFramesPerGroup * 2);
    EXPECT_TRUE(layers->IsTopLayer(LayerType::PetLayer));

    // Overwrites the configs behind the catalogue's pointers, so whoever shares them sees the
    // closed slots.
    for (const std::shared_ptr<PetSlotConfig>& slot : *Catalogue().Slots)
        *slot = PetSlotConfig{PetSlotUnlockType::StageWave, 3, 0};  // every slot closed
    Own(4);
    info = Open(4);
    info->Equip();  // no slot is open: the command answers
    ASSERT_TRUE(Settle(info));
    EXPECT_EQ(PetLayer()->ReplacingPetId(), 4) << "FullSlots turns into replace";
}

// Ten shards are just enough to unlock pet 5. The claim action is taken from the captured data and
// called by hand, because closing the info popup hangs on the claim.
TEST_F(UIPetInforLayerTest, AnUnlockOpensTheRewardPopupWhoseClaimClosesAndFlies) {
    PetSystem::GetOrCreate(5).Shards = 10;
    UIPetInforLayer* info = Open(5);
    info->Unlock();
    ASSERT_TRUE(Settle(info));
    EXPECT_TRUE(PetSystem::Find(5)->Owned);
    host_.Step(kFramesPerGroup * 2);
    ASSERT_TRUE(reward->has_value());
    EXPECT_EQ((*reward)->UnlockedPetId, 5);
    (*reward)->PetClaimAction({0, 0, 0});
    host_.Step(kFramesPerGroup * 2);
    EXPECT_FALSE(layers->IsTopLayer(LayerType::PetInforLayer)) << "the claim closed the popup";
    EXPECT_TRUE(ButtonsUsable(info));
}

// The command and its presentation are separate: pet 5 is unlocked all the same, and only its
// reward popup is dropped, because the info popup shows pet 6 by then.
TEST_F(UIPetInforLayerTest, AResultAfterARebindOrACloseIsDropped) {
    PetSystem::GetOrCreate(5).Shards = 10;
    PetSystem::GetOrCreate(6).Shards = 10;
    UIPetInforLayer* info = Open(5);
    info->Unlock();
    info->Bind(6);  // another pet while the unlock runs
    ASSERT_TRUE(Settle(info));
    host_.Step(kFramesPerGroup * 2);
    EXPECT_TRUE(PetSystem::Find(5)->Owned);
    EXPECT_FALSE(reward->has_value()) << "no popup for the earlier pet";

    info->Unlock();
    // Pet 6 is bound and has its 10 shards, so the missing reward popup comes from the close and
    // not from a lack of shards.
    info->OnStackClear();  // the screen closed
    ASSERT_TRUE(Settle(info));
    host_.Step(kFramesPerGroup * 2);
    EXPECT_FALSE(reward->has_value());
    EXPECT_EQ(ShownFeedback(), "");
}

TEST_F(UIPetInforLayerTest, ABusyAnswerShowsAsAFailureAndTheButtonsComeBack) {
    Own(1);
    PetSystem::GetOrCreate(5).Shards = 10;
    UIPetInforLayer* info = Open(5);
    // The grant starts at the call, as the assertion on IsMutating checks, and its task is kept so
    // that it is still running when Unlock asks for the same transaction.
    engine::Task<PetCommandResult> running =
        PetSystem::GrantAsync(1, 0, 0, std::nullopt);  // holds the transaction
    ASSERT_TRUE(PetSystem::IsMutating);
    info->Unlock();
    ASSERT_TRUE(Settle(info));
    host_.Step(kFramesPerGroup * 2);
    EXPECT_FALSE(PetSystem::Find(5)->Owned);
    EXPECT_NE(ShownFeedback(), "");
    EXPECT_TRUE(ButtonsUsable(info));
    running.Forget();
}

// The exception comes from building the reward group, after the unlock command. The flow must
// catch it, log both the pet and the thrown text, and enable the buttons again, or the popup would
// stay unusable.
TEST_F(UIPetInforLayerTest, AFlowWhoseCompletionThrowsIsLoggedAndGivesTheButtonsBack) {
    LayerOpenerLinks::Get().CreateRewardGroup =
        [](const PopupRewardLayerData&) -> std::shared_ptr<ShowLayerGroupData> {
        throw std::runtime_error("no reward group");
    };
    PetSystem::GetOrCreate(5).Shards = 10;
    UIPetInforLayer* info = Open(5);
    engine::LogCapture log;
    info->Unlock();
    EXPECT_FALSE(info->equipButton->interactable()) << "held while the flow runs";
    ASSERT_TRUE(Settle(info));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the unlock of pet 5"));
    EXPECT_TRUE(log.Contains("no reward group"));
    EXPECT_TRUE(ButtonsUsable(info));
}

}  // namespace
}  // namespace game
