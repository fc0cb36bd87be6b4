// The Challenge tab of the development tool: each mode's stored attempts, rewarded-ad quota and cleared
// rung, changed in place and saved at once. Clearing rungs here grants nothing; it only moves the ladder.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>

#include "challenges/challenge_config_so.h"
#include "challenges/challenge_daily_reset_service.h"
#include "challenges/challenge_database_so.h"
#include "challenges/challenge_progress_service.h"
#include "challenges/challenge_view_logic.h"
#include "config/config_holder.h"
#include "data/data_manager.h"
#include "data/records/challenge_progress_data.h"
#include "development_tool/development_tool_controller.h"
#include "engine/ui/text.h"
#include "events/carnival/challenge_type.h"

namespace game {
namespace {

constexpr engine::Vector4 kTicketColour{0.18f, 0.45f, 0.34f, 1.0f};
constexpr engine::Vector4 kEmptyColour{0.58f, 0.29f, 0.31f, 1.0f};
constexpr engine::Vector4 kQuotaColour{0.32f, 0.38f, 0.52f, 1.0f};
constexpr engine::Vector4 kLadderColour{0.62f, 0.32f, 0.18f, 1.0f};

// The modes in the order of their type's declaration, None left out.
constexpr std::array kChallengeModes{ChallengeType::Energy, ChallengeType::Equipment, ChallengeType::Pet};

// The type's own name, as the tab shows it.
std::string ModeName(ChallengeType type) {
    switch (type) {
        case ChallengeType::Energy:
            return "Energy";
        case ChallengeType::Equipment:
            return "Equipment";
        case ChallengeType::Pet:
            return "Pet";
        case ChallengeType::None:
            break;
    }
    // Reached by None and by a stored number that matches no declared mode.
    return "None";
}

// Brings a 64-bit result back into the record's 32-bit range: 2147483648 becomes 2147483647
// instead of wrapping to a negative count.
int32_t ClampedToInt(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Zero means that no ladder is known. The callers read it as no upper limit for a single step and
// as a reason to leave out the button that clears the whole ladder.
int32_t Ladder(const ChallengeConfigSO* config) {
    return config != nullptr ? config->MaxDifficulty() : 0;
}

}  // namespace

void DevelopmentToolController::CreateChallengeTab() {
    if (!DataManager::PlayerData) {
        CreateReadOnlyRow(Content(), "Challenge", "PlayerData chua san sang.");
        return;
    }
    CreateReadOnlyRow(
        Content(), "Challenge",
        "Ve cong them co the vuot cap ngay: daily recovery chi top-up len cap chu khong lay lai "
        "phan du. Clear difficulty khong tra thuong, no chi mo bac tiep theo cua thang.");
    for (const ChallengeType type : kChallengeModes) CreateChallengeModeControls(type);
}

// Asks three sources in turn and returns the first configuration found: the daily reset's
// database, the mode's view logic, then the database of ConfigHolder. A database that lacks this
// mode does not end the search, except for the last one, whose answer is returned even when it is
// null.
std::shared_ptr<const ChallengeConfigSO> DevelopmentToolController::FindChallengeConfig(ChallengeType type) {
    if (const auto& database = ChallengeDailyResetService::Database())
        if (std::shared_ptr<const ChallengeConfigSO> config = database->GetConfig(type)) return config;
    // The view logic is created just for this question and ends with the if; the returned shared
    // pointer keeps the configuration alive beyond it.
    if (const std::unique_ptr<ChallengeViewLogicBase> view = ChallengeViewFactory::Get(type))
        if (view->Config()) return view->Config();
    const engine::Ref<ConfigHolder> holder = ConfigHolder::Instance();
    if (holder && holder->ChallengeDatabase) return holder->ChallengeDatabase->GetConfig(type);
    return nullptr;
}

// Returns the stored record itself, so changes through the pointer are changes to the player's
// data. With a configuration the progress service supplies it; without one it is found or created
// in the player's list by type. Null means that neither way gave a record. The pointer is for
// immediate use, not for keeping.
ChallengeProgressData* DevelopmentToolController::GetOrCreateChallengeProgress(
    ChallengeType type, const ChallengeConfigSO* config) {
    ChallengeProgressData* progress = nullptr;
    if (config != nullptr) {
        progress = ChallengeProgressService::GetProgress(config);
    } else if (DataManager::PlayerData) {
        auto& list = DataManager::PlayerData->ChallengeProgressList;
        if (!list) list.emplace();
        Nested<ChallengeProgressData>* entry = list->Find(type);
        // The list may lack the type or hold an empty entry for it; both get a fresh record.
        if (entry == nullptr || !*entry) {
            ChallengeProgressData fresh;
            fresh.ChallengeType = type;
            // Points at the entry inside the list, not at the local record, which has been moved
            // from and ends with this block.
            entry = &list->Set(type, std::move(fresh));
        }
        progress = &**entry;
    }
    // A record kept from before records named their type takes the type it is stored under.
    if (progress != nullptr && progress->ChallengeType == ChallengeType::None) progress->ChallengeType = type;
    return progress;
}

// Draws one mode's block: a summary, a row for attempts and a row for the ladder. Each handler
// captures the shared pointer to the configuration, which keeps it alive for as long as the button
// exists, and passes the raw pointer on only during the tap.
void DevelopmentToolController::CreateChallengeModeControls(ChallengeType type) {
    const std::string name = ModeName(type);
    const std::shared_ptr<const ChallengeConfigSO> config = FindChallengeConfig(type);
    // Read before the record is taken: both fetch it through the progress service.
    const int32_t ladder = Ladder(config.get());
    // The zeros used without a configuration never reach the screen, because the summary then
    // shows the hint to open the Challenge screen instead of these numbers.
    const int32_t cap = config ? ChallengeProgressService::GetDailyRecoveryCap(config.get()) : 0;
    const int32_t adsLeft = config ? ChallengeProgressService::GetRemainingAdAttemptViews(config.get()) : 0;
    // Merely showing the tab can create the mode's record, as the lookup adds a missing one.
    const ChallengeProgressData* record = GetOrCreateChallengeProgress(type, config.get());
    if (record == nullptr) {
        CreateReadOnlyRow(Content(), name, "Khong doc duoc ChallengeProgressData.");
        return;
    }

    engine::Transform* block = CreateSectionBlock("Challenge_" + name, 320);
    const std::string configLine =
        config
            ? fmt::format("cap {0} · ladder {1} · ads con {2}", cap, ladder, adsLeft)
            : "<color=#F2C8C8>Chua load duoc config: mo man Challenge mot lan de co cap va ladder.</color>";
    engine::Text* summary = CreateText(
        block,
        fmt::format("{0} Challenge\n<size=62%>Ve {1} · da clear bac ", name, record->AttemptsRemaining) +
            fmt::format("{0} · ads da xem hom nay {1}\n{2}</size>", record->HighestClearedDifficulty,
                        record->ExtraAttemptsUsedToday, configLine),
        36, engine::TextAlignment::MiddleLeft);
    // The summary uses size and colour tags, which need rich text to be read as markup.
    summary->SetRichText(true);

    engine::Transform* tickets = CreateBlockButtonRow(block, "Tickets");
    CreateButton(
        tickets, "+1 VE", [this, type, config] { AddChallengeAttempts(type, config.get(), 1); },
        kTicketColour);
    CreateButton(
        tickets, "+10 VE", [this, type, config] { AddChallengeAttempts(type, config.get(), 10); },
        kTicketColour);
    CreateButton(
        tickets, "HET VE", [this, type, config] { SetChallengeAttempts(type, config.get(), 0); },
        kEmptyColour);
    CreateButton(
        tickets, "RESET QUOTA ADS",
        [this, type, config] {
            ApplyChallengeChange(type, config.get(), [](ChallengeProgressData& progress) {
                progress.ExtraAttemptsUsedToday = 0;
            });
        },
        kQuotaColour);

    engine::Transform* ladderRow = CreateBlockButtonRow(block, "Ladder");
    CreateButton(
        ladderRow, "CLEAR +1 BAC",
        [this, type, config] {
            // The top rung is read again at the tap and before the record is fetched, as the
            // arguments are evaluated ahead of the call.
            ApplyChallengeChange(
                type, config.get(), [top = Ladder(config.get())](ChallengeProgressData& progress) {
                    // Adds in 64 bits so that the step cannot overflow. With a ladder of 10, a
                    // cleared rung of 9 becomes 10, and 10 gives 11, which is cut back to 10. With
                    // no known ladder only the 32-bit limit holds.
                    int32_t next = ClampedToInt(int64_t{progress.HighestClearedDifficulty} + 1);
                    if (top >= 1) next = std::min(next, top);
                    progress.HighestClearedDifficulty = next;
                });
        },
        kLadderColour);
    // With a ladder of zero this button would set the cleared rung to 0, the opposite of its
    // label, so it is left out.
    if (ladder > 0) {
        CreateButton(
            ladderRow, "CLEAR HET LADDER",
            [this, type, config] {
                ApplyChallengeChange(type, config.get(),
                                     [top = Ladder(config.get())](ChallengeProgressData& progress) {
                                         // An assignment, not a maximum: a stored rung above the
                                         // ladder's top comes down to it.
                                         progress.HighestClearedDifficulty = top;
                                     });
            },
            kLadderColour);
    }
    CreateButton(
        ladderRow, "RESET CLEAR",
        [this, type, config] {
            ApplyChallengeChange(type, config.get(), [](ChallengeProgressData& progress) {
                progress.HighestClearedDifficulty = 0;
                // The bonus marks go together with the rungs, so climbing the ladder again starts
                // with no difficulty marked as claimed. A record without such a list needs
                // nothing.
                if (progress.BonusClaimedDifficulties) progress.BonusClaimedDifficulties->clear();
            });
        },
        kEmptyColour);
}

// The one path by which this tab's buttons change a record: fetch it, apply the change, announce
// it, report the new numbers and rebuild the tab. The record is fetched at each tap because a
// pointer kept since the tab was built could be out of date by then.
void DevelopmentToolController::ApplyChallengeChange(
    ChallengeType type, const ChallengeConfigSO* config,
    const std::function<void(ChallengeProgressData&)>& change) {
    ChallengeProgressData* progress = GetOrCreateChallengeProgress(type, config);
    if (progress == nullptr) {
        SetStatus("Khong doc duoc ChallengeProgressData.");
        return;
    }
    change(*progress);
    // Copied before the notice, so the status text does not depend on the pointer still being
    // valid once other code has run.
    const int32_t attempts = progress->AttemptsRemaining;
    const int32_t cleared = progress->HighestClearedDifficulty;
    ChallengeProgressService::NotifyDevelopmentProgressChanged(type);
    SetStatus(fmt::format("{0}: ve {1}, clear bac {2}.", ModeName(type), attempts, cleared));
    // Rebuilds the block, whose summary text was composed once from the old numbers.
    SelectTab("Challenge");
}

void DevelopmentToolController::AddChallengeAttempts(ChallengeType type, const ChallengeConfigSO* config,
                                                     int amount) {
    ApplyChallengeChange(type, config, [amount](ChallengeProgressData& progress) {
        // A stored count below zero counts as none, so "+1 VE" always leaves at least one attempt.
        const int64_t held = std::max(0, progress.AttemptsRemaining);
        // The sum is made in 64 bits and then limited: a stored -3 plus 1 gives 1, and 2147483640
        // plus 10 gives 2147483647. The outer maximum keeps a negative amount from taking the
        // count below zero.
        progress.AttemptsRemaining = std::max(0, ClampedToInt(held + amount));
    });
}

void DevelopmentToolController::SetChallengeAttempts(ChallengeType type, const ChallengeConfigSO* config,
                                                     int amount) {
    ApplyChallengeChange(type, config, [amount](ChallengeProgressData& progress) {
        // Replaces the count whatever it was; a negative amount is stored as 0.
        progress.AttemptsRemaining = std::max(0, amount);
    });
}

}  // namespace game
