/*
 * Checks what a run start sets in motion: the hero and his frozen stats, the equipment lock, the
 * energy cost and the first wave. StartNewRun passes through loading and Ready to Loop in one
 * call, and the first wave then waits until the camera reports its arrival. The equipment snapshot
 * fixes the stats and locks the loadout until the run is left. Several tests hand over a
 * configured run mode first, because its damage factor, upgrade choice and callback shape the
 * start. A start that fails must end in the main menu with the energy unspent and the loadout
 * unlocked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "config/equipment_database.h"
#include "core/state/game_state.h"
#include "core/utils/gp_utitlities.h"
#include "data/records/player_default_config.h"
#include "engine/scene/destroy.h"
#include "equipment/equipment_service.h"
#include "hero/combat_stats.h"
#include "hero/player_control.h"
#include "offers/energy/heart_system.h"
#include "offers/piggy_bank/piggy_bank_energy_rules.h"
#include "progression/hero_progression_service.h"
#include "run/equipment/equipment_run_snapshot.h"
#include "run_start_fixture.h"
#include "skills/framework/ui_ability_hud_controller.h"

namespace game {
namespace {

class RunStartTest : public testing::RunStartFixture {
protected:
    // Puts the player past the energy unlock and creates the system that holds the balance, so a
    // run has a price: a balance of 5 becomes 4. Without the unlock a run is free.
    HeartSystem* AddUnlockedEnergy(int balance) {
        auto* hearts = engine::GameObject::Create("hearts")->AddComponent<HeartSystem>();
        hearts->HeartConfig = std::make_shared<HeartConfigSO>();
        DataManager::PlayerData->CompletedRunCount = 1000;  // the shop, and with it energy, is unlocked
        DataManager::PlayerData->HasInitializedHeartFromProgression = true;
        DataManager::PlayerData->CurrentHeart = balance;
        return hearts;
    }
};

TEST_F(RunStartTest, TheFirstWaveStartsOnceWhenTheCameraReachesTheRunPose) {
    // With 0 seconds the wave starts inside the call that sends the camera off. With 0.5 seconds
    // it has to wait for frames to pass.
    for (float transitionSeconds : {0.0f, 0.5f}) {
        SCOPED_TRACE(transitionSeconds);
        // The list belongs to the fixture and still holds the first pass's waves when the second
        // begins.
        wavesStarted.clear();
        CameraControl* camera = AddCamera(transitionSeconds);
        CameraControl::OnInGameTransitionCompleted.Invoke();  // before the run: ignored
        EXPECT_FALSE(gameplay->AwaitingInitialWave());

        ASSERT_TRUE(gameplay->StartNewRun("home"));
        EXPECT_EQ(gameplay->CurrentState(), GameplayState::Loop) << "LoadLevel, Ready and Loop in one call";
        EXPECT_TRUE(gameplay->AwaitingInitialWave());
        // Frames alone must not start the wave, however many pass, because the start hangs on the
        // camera's report.
        host.Step(2);
        EXPECT_TRUE(wavesStarted.empty()) << "no wave before the camera arrives";

        // The test calls the camera directly, in place of the game state change that would send it
        // to the run pose.
        camera->OnGameStateChanged(GameState::InGame);
        if (transitionSeconds > 0) {
            EXPECT_TRUE(wavesStarted.empty());
            host.Step(3);
        }
        // Stops here if the list is empty, since front may not be called on an empty vector.
        ASSERT_FALSE(wavesStarted.empty());
        EXPECT_EQ(wavesStarted.front(), 1);
        // The pre-run offer's completion and a second transition report after the first wave.
        gameplay->StartInitialWave();
        CameraControl::OnInGameTransitionCompleted.Invoke();
        // Counts the entries for wave 1 instead of the length of the list, so a later wave would
        // not upset the check.
        EXPECT_EQ(std::count(wavesStarted.begin(), wavesStarted.end(), 1), 1);

        // Leaves the run and removes this camera, so the second pass starts from the menu with
        // only its own camera.
        gameplay->ChangeState(GameplayState::MainMenu);
        engine::DestroyImmediate(camera->gameObject());
    }
}

TEST_F(RunStartTest, ARunThatEndsBeforeTheCameraArrivesNeverStartsItsFirstWave) {
    ASSERT_TRUE(gameplay->StartNewRun("home"));
    ASSERT_TRUE(gameplay->AwaitingInitialWave());
    // Ending the run also drops the waiting first wave, so the late call below finds nothing to
    // start.
    gameplay->ChangeState(GameplayState::EndGame);
    EXPECT_FALSE(gameplay->AwaitingInitialWave());
    gameplay->StartInitialWave();  // a late pre-run offer completion
    EXPECT_TRUE(wavesStarted.empty());
}

TEST_F(RunStartTest, TheHeroStartsWithTheRunsFrozenStatsAndTheSkillBarsAreReset) {
    auto* bar = engine::GameObject::Create("skill bar")->AddComponent<UIAbilityHUDController>();
    // The bar gets an owner and the piggy bank flag is set before the start. Otherwise the checks
    // below would pass even if the start reset neither.
    bar->abilityOwner = engine::GameObject::Create("old owner");
    PiggyBankEnergyRules::MarkShownInSection();

    ASSERT_TRUE(gameplay->StartNewRun("home"));
    PlayerControl* hero = gameplay->CurrentPlayer();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(gameplay->ActiveEquipmentRunSnapshot(), nullptr);
    EXPECT_TRUE(EquipmentRunState::IsLocked());
    ASSERT_NE(hero->GetCombatStats(), nullptr);
    // The hero's health comes from the snapshot, not from a fresh calculation, so both must agree
    // exactly.
    EXPECT_EQ(hero->GetCombatStats()->Health(), gameplay->ActiveEquipmentRunSnapshot()->Stats().Health);
    EXPECT_EQ(GP_Utitlities::GetPlayerControl(), hero);
    EXPECT_FALSE(bar->abilityOwner);
    EXPECT_FALSE(PiggyBankEnergyRules::ShownInSection()) << "a run start begins a new section";

    // Going back to the menu releases the lock and the snapshot together, but not the hero.
    gameplay->ChangeState(GameplayState::MainMenu);
    EXPECT_FALSE(EquipmentRunState::IsLocked());
    EXPECT_EQ(gameplay->ActiveEquipmentRunSnapshot(), nullptr);
    EXPECT_EQ(gameplay->CurrentPlayer(), hero) << "the hero stays in the arena for the menu";
}

TEST_F(RunStartTest, TheFrozenStatsFollowTheRunModesUpgradesAndDamageFactor) {
    holder->PlayerDefaultConfig = std::make_shared<PlayerDefaultConfigSO>();
    // Gives the menu upgrades something to raise. The two assertions below make sure of it: with
    // equal health or a damage of 0, the rows could not be told apart.
    DataManager::PlayerData->MainMenuUpgradeData->MaxHpLevel = 5;
    const PlayerStats base = HeroProgressionService::GetBaseAndMasteryStats(1);
    // ApplyMainMenuUpgrades changes its argument in place, so it works on a copy and base keeps
    // the values for the row without upgrades.
    PlayerStats upgraded = base;
    HeroProgressionService::ApplyMainMenuUpgrades(upgraded);
    ASSERT_GT(base.DamagePunch, 0);
    ASSERT_GT(upgraded.Health, base.Health);
    struct Row {
        const char* what;
        float damageMultiplier;
        bool upgrades;
        float health;
        float damage;
    };
    // The factor multiplies the punch damage and leaves health alone. A factor of -3 gives a
    // damage of 0, not a negative one, while the health upgrade still applies.
    for (const Row& row : {Row{"upgrades, double damage", 2, true, upgraded.Health, upgraded.DamagePunch * 2},
                           Row{"no upgrades", 1, false, base.Health, base.DamagePunch},
                           Row{"a negative factor counts as 0", -3, true, upgraded.Health, 0}}) {
        auto mode = std::make_unique<testing::ConfiguredRunMode>();
        mode->damageMultiplier = row.damageMultiplier;
        mode->usesMainMenuUpgrades = row.upgrades;
        // Ownership moves to the manager here, so the mode has to be fully configured before this
        // line.
        gameplay->SetRunMode(std::move(mode));
        // Takes the snapshot on its own, without loading a level or making a hero. A second
        // attempt must fail while the first snapshot is held.
        ASSERT_TRUE(gameplay->TryBeginEquipmentRunSnapshot()) << row.what;
        EXPECT_FALSE(gameplay->TryBeginEquipmentRunSnapshot()) << "locked: " << row.what;
        const PlayerStats stats = gameplay->ActiveEquipmentRunSnapshot()->Stats();
        EXPECT_FLOAT_EQ(stats.Health, row.health) << row.what;
        EXPECT_FLOAT_EQ(stats.DamagePunch, row.damage) << row.what;
        // Without this the next row would find the equipment still locked and could not begin.
        gameplay->EndEquipmentRunSnapshot();
        EXPECT_FALSE(EquipmentRunState::IsLocked()) << row.what;
    }
}

// A Common head item of 6 damage worn at slot level 1, with the 5 % growth of no progression.
TEST_F(RunStartTest, TheWornEquipmentEntersTheRunBeforeTheDamageFactorAndTheLoadoutStaysLocked) {
    // The holder and the service below share this database, so the item that is granted is also
    // the one the run looks up.
    holder->EquipmentDatabase = std::make_shared<EquipmentDatabaseSO>();
    auto head = std::make_shared<EquipmentConfigSO>(EquipmentConfigSO{.Id = 1003});
    head->StatBonuses.push_back(EquipmentStatBonus{StatsType::DamagePunch, 6});
    holder->EquipmentDatabase->equipmentConfigs.push_back(head);
    // Replaces the slot list with a single default record, so nothing is worn until TryEquip fills
    // it.
    DataManager::PlayerData->EquippedEquipmentSlotList =
        std::vector<Nested<EquippedEquipmentSlotSaveData>>{EquippedEquipmentSlotSaveData{}};
    EquipmentService service(holder->EquipmentDatabase);
    EquipmentMutationResult granted;
    ASSERT_TRUE(service.TryGrant(&*DataManager::PlayerData, 1003, RarityType::Common, granted));
    EquipmentMutationResult worn;
    // Equipping takes the owner id that the grant handed out, not the config id 1003.
    ASSERT_TRUE(service.TryEquip(&*DataManager::PlayerData, granted.OwnerId(), worn));
    // Read after equipping, yet without the item's 6 damage, which is why the checks below add it.
    const PlayerStats base = HeroProgressionService::GetBaseAndMasteryStats(1);

    for (const float factor : {0.5f, -1.0f}) {
        auto mode = std::make_unique<testing::ConfiguredRunMode>();
        mode->damageMultiplier = factor;
        mode->usesMainMenuUpgrades = false;
        gameplay->SetRunMode(std::move(mode));
        ASSERT_TRUE(gameplay->TryBeginEquipmentRunSnapshot()) << factor;
        const auto& snapshot = gameplay->ActiveEquipmentRunSnapshot();
        EXPECT_FLOAT_EQ(snapshot->StatsBeforeMainMenuUpgrades().DamagePunch, base.DamagePunch + 6) << factor;
        // The item's bonus is added before the factor is applied. With a base of 10 and a factor
        // of 0.5 that gives (10 + 6) * 0.5 = 8, whereas the other order would give 10 * 0.5 + 6 =
        // 11. A factor of -1 counts as 0.
        EXPECT_FLOAT_EQ(snapshot->Stats().DamagePunch, std::max(factor, 0.0f) * (base.DamagePunch + 6))
            << factor;
        EquipmentMutationResult refused;
        // Only the snapshot is active here, with no level loaded, and that alone is enough to
        // refuse the change.
        EXPECT_FALSE(service.TryUnequip(&*DataManager::PlayerData, EquipmentType::HeadArmor, refused));
        EXPECT_EQ(refused.Failure(), EquipmentOperationFailure::EquipmentLockedDuringRun);
        gameplay->EndEquipmentRunSnapshot();
    }

    // Replaces the mode that still has the factor -1, so the full start below uses the default
    // settings.
    gameplay->SetRunMode(std::make_unique<testing::ConfiguredRunMode>());
    ASSERT_TRUE(gameplay->StartNewRun("home"));
    const PlayerStats stats = gameplay->ActiveEquipmentRunSnapshot()->Stats();
    const CombatStats* combat = gameplay->CurrentPlayer()->GetCombatStats();
    ASSERT_NE(combat, nullptr);
    // Compares the hero's live stats with the snapshot field by field, to show that the worn item
    // reaches the hero and not just the snapshot.
    EXPECT_FLOAT_EQ(combat->DamagePunch(), stats.DamagePunch);
    EXPECT_FLOAT_EQ(combat->MaxHealth(), stats.Health);
    EXPECT_FLOAT_EQ(combat->RatePunch(), stats.RatePunch);
    EXPECT_FLOAT_EQ(combat->CriticalChange(), stats.CriticalChange);
    gameplay->ChangeState(GameplayState::MainMenu);
    EXPECT_EQ(gameplay->ActiveEquipmentRunSnapshot(), nullptr);
    EquipmentMutationResult unequipped;
    EXPECT_TRUE(service.TryUnequip(&*DataManager::PlayerData, EquipmentType::HeadArmor, unequipped))
        << "unlocked back in the menu";
}

TEST_F(RunStartTest, TheRunsEnergyIsSpentAtReadyAndReported) {
    AddUnlockedEnergy(5);
    ASSERT_TRUE(gameplay->StartNewRun("home"));
    // The balance of 5 less the cost of 1 leaves 4, and the event below reports the balance after
    // the spend.
    EXPECT_EQ(DataManager::PlayerData->CurrentHeart, 4);
    EXPECT_EQ(gameplay->ActiveRunEnergyCost, 1);
    EXPECT_FALSE(gameplay->HasPendingRunStart());
    // Stops here unless there is exactly one such event, so the search below is sure to find it.
    ASSERT_EQ(EventCount("resource_use"), 1);
    // Kept in a local variable, because the iterator and the parameter reference below point into
    // it.
    const auto events = analytics->Events();
    const auto used = std::find_if(events.begin(), events.end(),
                                   [](const auto& event) { return event.name == "resource_use"; });
    const auto& parameters = used->parameters;
    EXPECT_EQ(parameters.at("resource_type"), "energy");
    EXPECT_EQ(parameters.at("resource_name"), "energy");
    EXPECT_EQ(parameters.at("resource_amount"), "1");
    EXPECT_EQ(parameters.at("resource_balance"), "4");
    EXPECT_EQ(parameters.at("source"), "Play");
    EXPECT_EQ(parameters.at("placement"), "energy_use");
}

TEST_F(RunStartTest, AZeroCostSpendsAndSendsNothingButActivatesTheMultiplier) {
    // Does not use AddUnlockedEnergy, since that would unlock energy and give the run a price.
    auto* hearts = engine::GameObject::Create("hearts")->AddComponent<HeartSystem>();
    hearts->HeartConfig = std::make_shared<HeartConfigSO>();
    DataManager::PlayerData->CurrentHeart = 3;  // energy still locked: the run is free
    // A value that the start has to overwrite. The 1 found afterwards shows that activation took
    // place although nothing was spent.
    gameplay->ActiveRunRewardMultiplier = 4;

    ASSERT_TRUE(gameplay->StartNewRun("home"));
    EXPECT_EQ(DataManager::PlayerData->CurrentHeart, 3);
    EXPECT_EQ(EventCount("resource_use"), 0);
    EXPECT_EQ(gameplay->ActiveRunEnergyCost, 0);
    EXPECT_EQ(gameplay->ActiveRunRewardMultiplier, 1) << "the prepared multiplier became active";
}

TEST_F(RunStartTest, ARefusedSpendReturnsToTheMainMenuWithNothingSpent) {
    AddUnlockedEnergy(5);
    // The energy system is gone by the time the run activates, so the prepared cost cannot be spent.
    auto mode = std::make_unique<testing::ConfiguredRunMode>();
    mode->onRunStarted = [] {
        // Looks the system up when the mode calls, so the lambda captures nothing and does nothing
        // if there is no system.
        if (engine::Ref<HeartSystem> hearts = HeartSystem::Instance())
            engine::DestroyImmediate(hearts->gameObject());
    };
    gameplay->SetRunMode(std::move(mode));
    // This start fails late, after the run was announced to the mode, so it has to take back the
    // state it had already set up.
    EXPECT_FALSE(gameplay->StartNewRun("home"));
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::MainMenu);
    EXPECT_EQ(DataManager::PlayerData->CurrentHeart, 5);
    EXPECT_EQ(EventCount("resource_use"), 0);
    EXPECT_FALSE(gameplay->HasPendingRunStart());
    EXPECT_FALSE(EquipmentRunState::IsLocked());
    EXPECT_TRUE(wavesStarted.empty());
}

TEST_F(RunStartTest, AnUnaffordableRunChangesNothing) {
    // A balance of 0 cannot pay the price of 1. Unlike the refused spend above, this is turned
    // down before a hero exists, so there is no loaded level to leave.
    AddUnlockedEnergy(0);
    EXPECT_FALSE(gameplay->StartNewRun("home"));
    EXPECT_EQ(gameplay->CurrentState(), GameplayState::MainMenu);
    EXPECT_FALSE(EquipmentRunState::IsLocked());
    EXPECT_EQ(gameplay->CurrentPlayer(), nullptr) << "no level was loaded";
}

}  // namespace
}  // namespace game
