#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/screen_templates.h"
#include "challenges/challenge_config_so.h"
#include "challenges/challenge_database_so.h"
#include "challenges/challenge_progress_service.h"
#include "data/records/challenge_progress_data.h"
#include "data/save_file_writer.h"
#include "engine/content/template_library.h"
#include "engine/scene/game_object.h"
#include "engine/text/localization.h"
#include "progression/progression_bar_fixture.h"

namespace game::testing {

// A challenge of `rungs` rungs of (Gold 100 × rung) each, three attempts a day, two ad views of one attempt.
inline std::shared_ptr<ChallengeConfigSO> LadderChallenge(ChallengeType type, int rungs) {
    auto config = std::make_shared<ChallengeConfigSO>();
    config->ChallengeType = type;
    config->DisplayNameKey = "name_" + std::to_string(static_cast<int>(type));
    config->DisplayDetailNameKey = "detail_name_" + std::to_string(static_cast<int>(type));
    config->AttemptIcon = "UI/Challenge/Ticket";
    config->Attempts->MaxExtraAttemptsPerDay = 2;
    for (int rung = 1; rung <= rungs; ++rung) {
        ChallengeDifficultyConfig entry;
        entry.Difficulty = rung;
        entry.RepeatableRewards = {{RewardType::Gold, 100.0f * static_cast<float>(rung), 0}};
        entry.FirstClearBonusRewards = {{RewardType::Gem, 5, 0}};
        config->Difficulties.push_back(entry);
    }
    return config;
}

// A new account with the challenge screen and the energy challenge unlocked, a challenge database of the
// energy and pet ladders in the configuration holder, and the shipped screen templates.
class ChallengeScreenFixture : public ProgressionBarFixture {
protected:
    ChallengeScreenFixture() {
        Unlock(LayerType::ChallengeLayer);
        Unlock(LayerType::EnergyChallengeLayer);
        holder->ChallengeDatabase = std::make_shared<ChallengeDatabaseSO>();
        holder->ChallengeDatabase->Challenges = {LadderChallenge(ChallengeType::Energy, 5),
                                                 LadderChallenge(ChallengeType::Pet, 3)};
    }
    ~ChallengeScreenFixture() override {
        ChallengeProgressService::OnProgressChanged.Clear();
        SaveFileWriter::Shared().Drain();
    }

    // A milestone of stage 1, wave 1, numbered as the screen, unlocks the screen and is held.
    void Unlock(LayerType layer) {
        const int id = static_cast<int>(layer);
        Milestones().push_back(LayerMilestone(id, 1, 1, layer));
        Player().UnlockedProgressionMilestoneIds->push_back(id);
        Player().UnlockedProgressionLayers->push_back(layer);
    }
    // Every screen locked again.
    void LockAll() {
        Player().UnlockedProgressionMilestoneIds->clear();
        Player().UnlockedProgressionLayers->clear();
    }
    ChallengeConfigSO& Energy() { return *holder->ChallengeDatabase->Challenges[0]; }
    ChallengeProgressData& EnergyProgress() { return *ChallengeProgressService::GetProgress(&Energy()); }
    // A woken copy of the shipped template's component T, under an active parent.
    template <class T>
    T* Screen(const std::string& templateName) {
        engine::GameObject* copy = templates_->Instantiate(templateName, engine::Vector3(0.0f),
                                                           engine::IdentityRotation(), parent_->transform());
        return copy != nullptr ? copy->GetComponent<T>() : nullptr;
    }

private:
    std::shared_ptr<engine::TemplateLibrary> templates_ =
        ScreenTemplates::Load(std::filesystem::path(OSTIV_CONTENT_DIR) / "ScreenTemplates");
    engine::GameObject* parent_ = engine::GameObject::Create("screens");
};

}  // namespace game::testing
