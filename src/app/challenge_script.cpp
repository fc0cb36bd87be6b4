/*
 * Turns a TYPE:D text into a challenge rung and takes that rung through the game once. Update
 * waits for the main menu, then Start checks and launches it; a refusal or a blitz is told at
 * once, while a played run is followed out of the menu and back before its result is told. Tell
 * prints the one line and sets the flag that ends all further work.
 */
#include "app/challenge_script.h"

#include <fmt/format.h>

#include <memory>

#include "challenges/challenge_config_so.h"
#include "challenges/challenge_database_so.h"
#include "challenges/challenge_type_name.h"
#include "challenges/challenge_view_logic.h"
#include "config/config_holder.h"
#include "pets/pet_system.h"
#include "run/gameplay_manager.h"

namespace app {
namespace {

std::shared_ptr<const game::ChallengeConfigSO> ConfiguredChallenge(game::ChallengeType type) {
    const engine::Ref<game::ConfigHolder> holder = game::ConfigHolder::Instance();
    return holder && holder->ChallengeDatabase ? holder->ChallengeDatabase->GetConfig(type) : nullptr;
}

// Why the view logic will refuse the start; empty when it should not.
std::string RefusalOf(const game::ChallengeViewLogicBase& view, const ChallengeOption& option) {
    // The first failing check names the reason, so the configuration comes before the rung, and
    // the attempts come last.
    if (!view.Config()) return "no configuration";
    if (option.blitz) {
        if (!view.CanOpenBlitz(option.difficulty)) return "rung not cleared";
    } else {
        if (!view.IsDifficultyUnlocked(option.difficulty)) return "rung locked";
        if (option.type == game::ChallengeType::Pet && !game::PetSystem::HasEquippedPet())
            return "no pet equipped";
    }
    if (!view.CanStartRun()) return "no attempt left";
    return {};
}

}  // namespace

std::optional<ChallengeOption> ParseChallengeOption(const std::string& text, bool blitz) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::string name = text.substr(0, colon);
    const std::string rung = text.substr(colon + 1);
    ChallengeOption option;
    option.blitz = blitz;
    for (const game::ChallengeType type :
         {game::ChallengeType::Energy, game::ChallengeType::Equipment, game::ChallengeType::Pet}) {
        if (game::ChallengeTypeName(type) == name) option.type = type;
    }
    if (option.type == game::ChallengeType::None) return std::nullopt;
    // At most three digits keep std::stoi in range and the rung at 999 or less; "energy:007" gives
    // 7, while "energy:1:2" is refused, since the text is split at its first colon and "1:2" is
    // not all digits.
    if (rung.empty() || rung.size() > 3 || rung.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    option.difficulty = std::stoi(rung);
    if (option.difficulty < 1) return std::nullopt;
    return option;
}

void ChallengeScript::Tell(const std::string& outcome) {
    out_ << fmt::format("challenge: {} {} {}\n", game::ChallengeTypeName(option_.type), option_.difficulty,
                        outcome);
    out_.flush();
    done_ = true;
}

void ChallengeScript::Start() {
    std::unique_ptr<game::ChallengeViewLogicBase> view = game::ChallengeViewFactory::Get(option_.type);
    if (view) view->SetUpData(ConfiguredChallenge(option_.type));
    const std::string refusal = view ? RefusalOf(*view, option_) : "no view logic";
    // An empty refusal implies a view, so StartRun is reached only with one; it can still answer
    // false, which is told with a reason of its own.
    if (!refusal.empty() || !view->StartRun(option_.difficulty, option_.blitz)) {
        refused_ = true;
        Tell("refused: " + (refusal.empty() ? std::string("the run did not start") : refusal));
        return;
    }
    if (option_.blitz) {
        Tell(fmt::format("blitzed, attempts {}/{}", view->GetAttemptsRemaining(),
                         view->GetDailyRecoveryCap()));
        return;
    }
    playing_ = true;
}

void ChallengeScript::Update(bool menuShown) {
    if (done_) return;
    if (!started_) {
        if (!menuShown) return;
        // Set before Start, so the rung is tried only once even when it is refused.
        started_ = true;
        Start();
        return;
    }
    if (!playing_) return;
    const engine::Ref<game::GameplayManager> gameplay = game::GameplayManager::Instance();
    if (!gameplay) return;
    // The state may still be MainMenu right after the start, so being in the menu counts as the
    // run's end only once the run was seen outside it.
    if (gameplay->CurrentState() != game::GameplayState::MainMenu) {
        runLeftMenu_ = true;
        return;
    }
    if (!runLeftMenu_) return;
    // A new view reads the attempts as they stand after the run; the one Start used is gone.
    std::unique_ptr<game::ChallengeViewLogicBase> view = game::ChallengeViewFactory::Get(option_.type);
    view->SetUpData(ConfiguredChallenge(option_.type));
    Tell(fmt::format("{}, attempts {}/{}", gameplay->LastRunIsLoss() ? "lost" : "won",
                     view->GetAttemptsRemaining(), view->GetDailyRecoveryCap()));
}

}  // namespace app
