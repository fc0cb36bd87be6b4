// Index: exit codes and the frame stepper; the start and run watches; the frame picture; the save at quit;
// the pet option's steps; the screen report; main (arguments, start-up, the development jobs, the frames, the
// picture, the quit).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "account/game_server_settings.h"
#include "app/account_command.h"
#include "app/audio_choice.h"
#include "app/autoplay_report.h"
#include "app/back_key.h"
#include "app/carnival_report.h"
#include "app/challenge_script.h"
#include "app/command_line.h"
#include "app/deluxe_report.h"
#include "app/energy_report.h"
#include "app/equipment_options.h"
#include "app/fortune_quest_report.h"
#include "app/fortune_quest_screen_report.h"
#include "app/fortune_screen_report.h"
#include "app/fortune_shop_report.h"
#include "app/fortune_spin_script.h"
#include "app/game_setup.h"
#include "app/headless_run.h"
#include "app/lucky_spin_screen_report.h"
#include "app/lucky_spin_script.h"
#include "app/merge_report.h"
#include "app/pass_report.h"
#include "app/pet_options.h"
#include "app/press_script.h"
#include "app/purchase_script.h"
#include "app/show_interstitial_script.h"
#include "app/x2_fund_report.h"
#ifdef OSTIV_DEVELOPMENT_TOOL
#include "development_tool/development_tool_installer.h"
#include "development_tool/development_tool_script.h"
#endif
#include "app/sdk_state_report.h"
#include "app/start_click_script.h"
#include "app/start_sequence.h"
#include "config/remote_data/remote_data_manager.h"
#include "core/game_event_bus.h"
#include "core/scene/scene_name.h"
#include "core/time/date_time_helper.h"
#include "data/data_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/frame_pacer.h"
#include "engine/frame_rate.h"
#include "engine/host.h"
#include "engine/platform/device_info.h"
#include "engine/platform/log.h"
#include "engine/scene/scene_manager.h"
#include "engine/services/outside_services.h"
#include "engine/services/sandbox_store.h"
#include "engine/tasks/unhandled_task_errors.h"
#include "engine/tasks/wall_clock_wait.h"
#include "engine/time.h"
#include "frontend/game_window.h"
#include "frontend/mixer_audio_output.h"
#include "frontend/safe_area_presets.h"
#include "frontend/screenshot.h"
#include "run/gameplay_manager.h"
#include "screens/end_game/end_screen_choice.h"
#include "services/ad_mediation_manager.h"
#include "services/iap_tracking_catalog.h"
#include "ui/events/ui_event_manager.h"
#include "ui/layers/layer_manager.h"
#include "ui/layers/layer_type_name.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// Wall-clock time the start may take beyond its waits on the outside world.
constexpr double kStartMarginSeconds = 30;
// Wall-clock time the save at quit may take beyond the game server's time-out.
constexpr double kQuitSaveMarginSeconds = 5;

enum ExitCode : int {
    kExitOk = 0,
    kExitBadArguments = 2,
    kExitStartUnfinished = 3,
    kExitStartFailed = 4,
    kExitSaveFailed = 5,
    kExitRunNotStarted = 6,
    kExitScreenshotFailed = 7,
    kExitAutoPlayStalled = 8,
};

// Steps the host one frame: a fixed 1/60 s as fast as possible, or paced by the monotonic clock.
class FrameStepper {
public:
    FrameStepper(engine::Host& host, bool fixedStep)
        : host_(host), fixedStep_(fixedStep), pacer_(kFrameSeconds) {}

    void Step() {
        if (fixedStep_) {
            host_.Step(kFrameSeconds);
            return;
        }
        pacer_.SetTargetSeconds(1.0f / static_cast<float>(engine::FrameRate::TargetFrameRate()));
        const engine::PacedFrame frame = pacer_.Next();
        host_.Step(frame.deltaTime, frame.realSeconds);
    }

    // A frame while only the outside world is awaited: a fixed step yields the processor a little.
    void StepWhileWaiting() {
        if (fixedStep_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }

private:
    engine::Host& host_;
    bool fixedStep_;
    engine::FramePacer pacer_;
};

double StartLimitSeconds() {
    return game::GameServerSettings::Current().RequestTimeoutSeconds +
           game::StartSequence::kServerWaitMarginSeconds + game::StartSequence::CoreRemoteDataWaitSeconds +
           kStartMarginSeconds;
}

struct StartWatch {
    std::optional<game::StartEnd> ended;
    std::string lastMilestone;
    std::string lastError;
};

// A job with nothing to play ends once the screens the start left are up: this many frames after the start
// ended (the main menu's entry checks ask a frame after its group is up and queue their first popup) and
// with the layer queue idle, or at the latest after the limit.
constexpr int64_t kScreensSettleFrames = 2;
constexpr int64_t kScreensSettleFrameLimit = 600;
// Frames a job whose run ended waits at most for the Lucky Spin quests' delayed save.
constexpr int64_t kQuestSaveHoldFrameLimit = 600;

// The runs the job plays: told as they go; with --stage, the start button is pressed once the start has
// left the player in the main menu; with --autoplay --runs, the bot plays the runs.
class RunWatch {
public:
    explicit RunWatch(const app::CommandLine& options)
        : report(std::cout, options.runs.value_or(1), options.runs.has_value()) {}

    app::RunReport report;
    // With --autoplay.
    std::optional<app::AutoPlayReport> autoplay;
    app::MergeReport merges{std::cout};
    app::DeluxeReport deluxe{std::cout};
    app::PassReport passes{std::cout};
    app::EnergyReport energy{std::cout};
    app::X2FundReport x2Fund{std::cout};
    app::FortuneQuestReport fortuneQuests{std::cout};
    app::FortuneScreenReport fortuneScreens{std::cout};
    app::FortuneQuestScreenReport fortuneQuestScreens{std::cout};
    app::FortuneShopReport fortuneShop{std::cout};
    app::LuckySpinReport luckySpinReport{std::cout};
    app::LuckySpinScreenReport luckySpinScreens{std::cout};
    // With --stage, --runs or --click-start: a run is to start from the main menu.
    bool runAsked = false;
    bool startPending = false;
    bool startRefused = false;
    // With --click-start.
    std::optional<app::StartClickScript> click;
    // With --skills: the hero's own skills wait for the run's first Loop.
    bool skillsPending = false;
    // With --account.
    std::optional<app::AccountCommand> account;
    // With --press.
    std::optional<app::PressScript> press;
    // With --show-interstitial.
    std::optional<app::ShowInterstitialScript> interstitial;
    // Tells the purchases; buys and restores with --buy and --restore.
    std::optional<app::PurchaseScript> purchase;
    // With --spin lucky:N.
    std::optional<app::LuckySpinScript> luckySpin;
    // With --spin fortune:N.
    std::optional<app::FortuneSpinScript> fortuneSpin;
    // With --challenge or --blitz.
    std::optional<app::ChallengeScript> challenge;
#ifdef OSTIV_DEVELOPMENT_TOOL
    // With --dev-tool: the tool opens on its tab (at the menu, or with --stage in the run) and --press
    // presses its buttons.
    std::optional<game::DevelopmentToolScript> devTool;
#endif

    void Update(const StartWatch& start, int64_t stepped) {
        report.Update(stepped, start.ended && start.ended != game::StartEnd::Failed);
        if (autoplay) {
            autoplay->Update(engine::Time::unscaledDeltaTime());
            // Nothing the bot would do after the last run's menu line goes untold.
            if (report.RunEnded()) autoplay->StopBot();
        }
        if (start.ended != seenEnd_) {
            seenEnd_ = start.ended;
            framesSinceEnd_ = 0;
        }
        if (start.ended) ++framesSinceEnd_;
        if (click) click->Update(start.ended == game::StartEnd::MainMenu);
        if (account) account->Update(start.ended && start.ended != game::StartEnd::Failed);
        if (press) press->Update(stepped, start.ended == game::StartEnd::MainMenu);
        if (interstitial) interstitial->Update(stepped, start.ended == game::StartEnd::MainMenu);
        if (purchase) purchase->Update(start.ended && start.ended != game::StartEnd::Failed);
        deluxe.Update(start.ended && start.ended != game::StartEnd::Failed);
        energy.Update();
        luckySpinReport.Update();
        if (report.RunEnded() && app::LuckySpinReport::SavePending()) ++framesHoldingQuestSave_;
        if (luckySpin) luckySpin->Update(start.ended && start.ended != game::StartEnd::Failed);
        if (fortuneSpin) fortuneSpin->Update(start.ended == game::StartEnd::MainMenu);
        if (challenge) challenge->Update(start.ended == game::StartEnd::MainMenu);
#ifdef OSTIV_DEVELOPMENT_TOOL
        if (devTool) devTool->Update(stepped, start.ended == game::StartEnd::MainMenu);
#endif
        if (skillsPending) {
            const engine::Ref<game::GameplayManager> gameplay = game::GameplayManager::Instance();
            if (gameplay && gameplay->CurrentState() == game::GameplayState::Loop) {
                skillsPending = false;
                app::AttachHeroSkills(std::cout);
            }
        }
        if (!startPending || start.ended != game::StartEnd::MainMenu) return;
        startPending = false;
        startRefused = !app::PressStartButton();
        if (startRefused) std::cout << "ostiv: --stage: the start button started no run\n";
    }
    // The run has ended, or none will start; an account command asked for has told its result (its
    // answer may come after the first run's end, however fast the frames are stepped).
    bool Done() const {
        // A run's quest progress is written by its delayed save, a few seconds of game time later.
        if (report.RunEnded() && app::LuckySpinReport::SavePending() &&
            framesHoldingQuestSave_ < kQuestSaveHoldFrameLimit)
            return false;
        if (account && !account->Done() && seenEnd_ && seenEnd_ != game::StartEnd::Failed) return false;
        return report.RunEnded() || (autoplay && autoplay->Stalled()) || startRefused ||
               (click && click->Failed()) || (account && account->Done()) || (press && press->NotFound()) ||
               (challenge && challenge->Refused()) || DevToolNotFound();
    }

    // The start left no run to play (the main menu with none asked for, the energy offer, an error) and
    // the screens it left are up: the main menu's entry checks have shown their first popup.
    bool NothingToPlay() const {
        if (!seenEnd_) return false;
        if (account && !account->Done() && seenEnd_ != game::StartEnd::Failed) return false;
        if (press && !press->Done() && seenEnd_ == game::StartEnd::MainMenu) return false;
        if (interstitial && !interstitial->Done() && seenEnd_ == game::StartEnd::MainMenu) return false;
        if (purchase && !purchase->Done() && seenEnd_ != game::StartEnd::Failed) return false;
        if (luckySpin && !luckySpin->Done() && seenEnd_ != game::StartEnd::Failed) return false;
        if (fortuneSpin && !fortuneSpin->Done() && seenEnd_ == game::StartEnd::MainMenu) return false;
        if (challenge && !challenge->Done() && seenEnd_ == game::StartEnd::MainMenu) return false;
#ifdef OSTIV_DEVELOPMENT_TOOL
        if (devTool && !devTool->Done() && seenEnd_ == game::StartEnd::MainMenu) return false;
#endif
        switch (*seenEnd_) {
            case game::StartEnd::MainMenu:
                if (runAsked) return false;
                break;
            case game::StartEnd::EnergyOffered:
            case game::StartEnd::Failed:
                break;
            case game::StartEnd::FirstRun:
            case game::StartEnd::SaveChoiceEnded:
            case game::StartEnd::Reloading:
                return false;
        }
        if (framesSinceEnd_ >= kScreensSettleFrameLimit) return true;
        const engine::Ref<game::LayerManager> layers = game::LayerManager::Instance();
        return framesSinceEnd_ >= kScreensSettleFrames && (!layers || !layers->IsShowing());
    }

    // A --press name the development tool has no button for.
    bool DevToolNotFound() const {
#ifdef OSTIV_DEVELOPMENT_TOOL
        return devTool && devTool->NotFound();
#else
        return false;
#endif
    }

private:
    std::optional<game::StartEnd> seenEnd_;
    int64_t framesSinceEnd_ = 0;
    int64_t framesHoldingQuestSave_ = 0;
};

// With --screenshot: the picture of frame N of --frames N, whatever is on screen then (the loading screen
// included), or of the last frame when the job ends before it.
struct FramePicture {
    const app::CommandLine& options;
    bool taken = false;
    bool written = true;

    void Take(int64_t stepped) {
        if (!options.screenshot || taken) return;
        taken = true;
        written = frontend::WriteScreenshot(*options.screenshot, OSTIV_CONTENT_DIR,
                                            {.glyphBoxes = options.glyphBoxes, .uiReport = options.uiReport});
        if (written) {
            std::cout << "ostiv: wrote the picture of frame " << stepped << " to "
                      << options.screenshot->string() << "\n";
        } else {
            std::cout << "ostiv: the picture of frame " << stepped << " could not be written\n";
        }
    }
};

// Steps until the start has ended and either the frame limit is reached or the run has ended, or none is
// to play (in a window without a frame limit: until the window closes), or a quit request; false when the
// start did not end within its wall-clock limit. The picture is taken as the frame limit is reached.
bool RunFrames(engine::Host& host, FrameStepper& stepper, const app::CommandLine& options,
               const StartWatch& start, RunWatch& run, FramePicture& picture, int64_t& stepped) {
    const auto startDeadline =
        engine::WallClock::Now() + std::chrono::duration_cast<engine::WallClock::Clock::duration>(
                                       engine::WallClock::Seconds(StartLimitSeconds()));
    // A player in a window plays on after a run, until the window closes.
    const bool playingInWindow = options.window && !options.frames;
    while (!host.QuitRequested()) {
        const bool framesDone = options.frames && stepped >= *options.frames;
        if (framesDone) picture.Take(stepped);
        // With --frames the screens the start left are stepped to that frame (its picture).
        const bool over = run.Done() || (!options.frames && run.NothingToPlay());
        if (start.ended && (framesDone || (!playingInWindow && over))) break;
        if (!start.ended && engine::WallClock::Now() >= startDeadline) return false;
        if (framesDone) {
            stepper.StepWhileWaiting();
        } else {
            stepper.Step();
        }
        ++stepped;
        run.Update(start, stepped);
    }
    return true;
}

engine::Task<void> CaptureFailure(engine::Task<bool> save, std::shared_ptr<std::optional<bool>> finished,
                                  std::shared_ptr<std::string> failure) {
    try {
        const bool inTime = co_await std::move(save);
        *finished = inTime;
    } catch (...) {
        *failure = engine::DescribeFailure(std::current_exception());
        *finished = true;
    }
}

// Writes the save on quit and waits for it, the upload included, a bounded wall-clock time.
int SaveOnQuit(FrameStepper& stepper) {
    if (!game::DataManager::PlayerData) return kExitOk;
    const double limit = game::GameServerSettings::Current().RequestTimeoutSeconds + kQuitSaveMarginSeconds;
    auto finished = std::make_shared<std::optional<bool>>();
    auto failure = std::make_shared<std::string>();
    engine::Task<void> save = CaptureFailure(
        engine::WithWallClockLimit(game::DataManager::SavePlayerData(), engine::WallClock::Seconds(limit)),
        finished, failure);
    while (!save.IsCompleted()) stepper.StepWhileWaiting();
    if (!failure->empty()) {
        std::cout << "ostiv: the save at quit failed: " << *failure << "\n";
        return kExitSaveFailed;
    }
    if (!finished->value_or(false)) {
        std::cout << "ostiv: the save at quit did not finish within " << limit << " s\n";
        return kExitSaveFailed;
    }
    return kExitOk;
}

// --pet's work, once the map is loaded: before the stage is settled and a new player's first run starts.
// Once per process: the start settles the stage while loading and again in the main scene, and the second
// equip would be refused while the first still runs.
engine::Task<void> PetOptionStep(std::string step, int32_t petId) {
    static bool equipped = false;
    if (step != "StageConfig" || equipped) co_return;
    equipped = true;
    engine::Task<void> equip = app::EquipPetBeforeStart(petId, &std::cout);
    co_await std::move(equip);
}

}  // namespace

// After the start: which entry checks the main menu accepted, and what is on top of the screens.
void ReportScreens() {
    if (engine::Ref<game::UIEventManager> events = game::UIEventManager::Instance()) {
        std::string names;
        for (const engine::Ref<game::UIEventBase>& check : events->acceptedEvents()) {
            if (!check) continue;
            if (!names.empty()) names += ", ";
            names += check->CheckName();
        }
        std::cout << "entry checks: " << (names.empty() ? std::string("none") : names) << "\n";
    }
    if (engine::Ref<game::LayerManager> layers = game::LayerManager::Instance()) {
        game::ShowLayerGroupDataPtr top = layers->TopLayerGroup();
        const bool popup = layers->HasPopupGroupOnTop() && top && !top->LayerTypes.empty();
        std::cout << "popup on top: "
                  << (popup ? game::LayerTypeName(top->LayerTypes.front()) : std::string("none")) << "\n";
    }
}

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    const app::CommandLine& options = *parsed.options;
    engine::Log::SetLevel(options.logLevel);
    if (options.sdkState) {
        app::ReportSdkState(options.dataDir, std::cout);
        return kExitOk;
    }

    engine::HostOptions hostOptions;
    hostOptions.dataFolder = options.dataDir;
    hostOptions.seed = options.seed;
    const app::JobClocks clocks = app::MakeJobClocks(options.clock, options.clockDays);
    hostOptions.clock = clocks.device;
    hostOptions.steppedClock = clocks.stepped;
    engine::Host host(std::move(hostOptions));
    engine::FrameRate::SetFixedStep(options.fixedStep);
    app::BackKey back(host);
    app::ApplyAnalyticsSandboxValues(options.analyticsSandbox);
    if (options.noAds) game::AdMediationManager::SetAdsEnabled(false);
    if (options.offline) engine::DeviceInfo::SetReachabilityOverride(false);
    if (const frontend::SafeAreaPreset* shape = frontend::FindSafeAreaPreset(options.safeArea))
        frontend::ApplySafeArea(*shape);
    std::unique_ptr<frontend::GameWindow> window;
    if (options.window) {
        std::string error;
        // Fixed steps run as fast as they can: no wait for the display.
        window = frontend::GameWindow::Open(host,
                                            {.verticalSync = !options.fixedStep,
                                             .contentFolder = OSTIV_CONTENT_DIR,
                                             .dataFolder = options.dataDir},
                                            error);
        if (!window) {
            std::cerr << "ostiv: --window: " << error << "; run without --window to play headless\n";
            return kExitBadArguments;
        }
    }
    if (app::ChooseAudioBackEnd(options) == app::AudioBackEnd::Mixer) {
        std::string error;
        if (std::shared_ptr<frontend::MixerAudioOutput> sound = frontend::MixerAudioOutput::Open(
                std::filesystem::path(OSTIV_CONTENT_DIR) / "Sounds", error)) {
            engine::AudioSystem::Current()->SetOutput(std::move(sound));
        } else {
            std::cout << "ostiv: no sound: " << error << "\n";
        }
    }
    StartWatch start;
    game::StartSequence::OnMilestone = [&start](const std::string& milestone) {
        start.lastMilestone = milestone;
        if (milestone.rfind("error: ", 0) == 0) start.lastError = milestone.substr(7);
        std::cout << "start-up: " << milestone << std::endl;
    };
    game::StartSequence::OnEnded = [&start](game::StartEnd end) { start.ended = end; };
    game::SetUpGame(options.validateContentFolder.value_or(OSTIV_CONTENT_DIR));
    RunWatch run(options);
    if (options.autoplay) {
        run.autoplay.emplace(std::cout, app::AutoPlayReport::Options{.runs = *options.runs,
                                                                     .ownFolder = options.autoplayOwnFolder,
                                                                     .statsOut = options.statsOut});
        run.autoplay->Prepare();
    }
    if (options.clickStart) run.click.emplace(*window, std::cout);
    run.runAsked = options.stage.has_value() || options.runs.has_value() || options.clickStart;
    run.skillsPending = options.skills;
    if (options.endScreen) {
        game::EndScreenChoice::Forced = game::EndScreenChoice::FromName(*options.endScreen);
        game::EndScreenChoice::AbovePanel = game::EndScreenChoice::AbovePanelFromName(*options.endScreen);
    }
    if (options.account) run.account.emplace(*options.account, options.accountId, std::cout);
    if (!options.press.empty()) run.press.emplace(options.press, std::cout);
    if (options.showInterstitial) run.interstitial.emplace(*options.showInterstitial, std::cout);
    if (options.storeLoseConfirm) {
        if (auto sandbox = std::dynamic_pointer_cast<engine::SandboxStore>(engine::OutsideServices::Store()))
            sandbox->faults.loseConfirmations = true;
    }
    // Told for every start: a pending order of an earlier one may be granted or confirmed in this one.
    run.purchase.emplace(options.buy, options.restore, options.storeLoseConfirm, std::cout);
#ifdef OSTIV_DEVELOPMENT_TOOL
    if (options.devTool && !game::IsDevelopmentToolTab(*options.devTool)) {
        std::cout << "ostiv: --dev-tool " << *options.devTool << ": no such tab\n";
        host.Quit();
        host.Shutdown();
        return kExitBadArguments;
    }
    if (options.devTool) {
        // The presses are the tool's.
        run.devTool.emplace(*options.devTool, options.stage.has_value(), options.press, std::cout);
        run.press.reset();
    }
#endif
    if (options.luckySpins) run.luckySpin.emplace(*options.luckySpins, std::cout);
    if (options.fortuneSpins) run.fortuneSpin.emplace(*options.fortuneSpins, std::cout);
    if (options.challenge) {
        run.challenge.emplace(*options.challenge, std::cout);
        // A played run ends the job once it is claimed.
        run.runAsked = run.runAsked || !options.challenge->blitz;
    }
    if (options.hero && !app::HeroExists(*options.hero)) {
        std::cout << "ostiv: --hero " << *options.hero << ": no such hero\n";
        host.Quit();
        host.Shutdown();
        return kExitBadArguments;
    }
    if (options.validateContent) {
        const int equipmentChecked = app::ValidateEquipmentContent(std::cout);
        const int validated = std::max(equipmentChecked, app::ValidatePetContent(std::cout));
        // Warnings only: such a product reports its content name in place of a tracking name.
        const std::vector<game::IAPProduct> products = game::GameEventBus::GetAllIAPProducts
                                                           ? game::GameEventBus::GetAllIAPProducts()
                                                           : std::vector<game::IAPProduct>{};
        for (const std::string& warning : game::IAPTrackingCatalog::ContentWarnings(products))
            std::cout << "content: warning: " << warning << "\n";
        host.Quit();
        host.Shutdown();
        return validated;
    }
    for (const game::RewardItem& reward : options.give) {
        if (app::GiveTargetExists(reward)) continue;
        std::cout << "ostiv: --give: equipment " << reward.ItemId << ": no such equipment\n";
        host.Quit();
        host.Shutdown();
        return kExitBadArguments;
    }
    if (options.equip && !app::EquipmentExists(*options.equip)) {
        std::cout << "ostiv: --equip " << *options.equip << ": no such equipment\n";
        host.Quit();
        host.Shutdown();
        return kExitBadArguments;
    }
    if (options.pet && !app::PetExists(*options.pet)) {
        std::cout << "ostiv: --pet " << *options.pet << ": no such pet\n";
        host.Quit();
        host.Shutdown();
        return kExitBadArguments;
    }
    if (options.pet) {
        game::StartSequence::BeforeStepAsync = [pet = *options.pet](std::string_view step) {
            return PetOptionStep(std::string(step), pet);
        };
    }
    std::optional<int32_t> stageChoice;
    if (options.stage) {
        const int32_t stage = *options.stage;
        if (!app::StageExists(stage)) {
            std::cout << "ostiv: --stage " << stage << ": no such stage\n";
            host.Quit();
            host.Shutdown();
            return kExitBadArguments;
        }
        stageChoice = stage;
        // With --runs the bot presses start.
        run.startPending = !options.runs;
    }
    // Before the map and the stage are settled; a new player's first run then plays them.
    if (options.stage || options.hero || !options.give.empty() || options.equip) {
        game::StartSequence::BeforeStep = [stageChoice, hero = options.hero, give = options.give,
                                           equip = options.equip](std::string_view step) {
            if (step != "LoadMap") return;
            if (stageChoice) app::UseStageForNextRun(*stageChoice);
            if (hero) app::UseHeroForNextRun(*hero);
            app::ClaimGivenRewards(give, std::cout);
            if (equip) app::WearNewestEquipment(*equip, std::cout);
        };
    }
    engine::SceneManager::LoadSceneAsync(game::SceneNameText(game::SCENE_NAME::S_Loading),
                                         engine::LoadSceneMode::Single);

    FrameStepper stepper(host, options.fixedStep);
    int64_t stepped = 0;
    int exitCode = kExitOk;
    FramePicture picture{options};
    const bool framesRan = RunFrames(host, stepper, options, start, run, picture, stepped);
    engine::Log::Debug("clock: {} UTC, local {}, after {} frames",
                       game::DateTimeHelper::ToDefaultString(engine::DateTime::UtcNow()),
                       game::DateTimeHelper::ToDefaultString(engine::DateTime::Now()), stepped);
    if (!framesRan) {
        std::cout << "ostiv: the start did not finish within " << StartLimitSeconds()
                  << " s (last milestone: " << start.lastMilestone
                  << "); the save at quit is skipped, the player's record was not settled\n";
        exitCode = kExitStartUnfinished;
    } else {
        picture.Take(stepped);
        if (!picture.written) exitCode = kExitScreenshotFailed;
        if (options.windowPicture && !window->WritePicture(*options.windowPicture)) {
            std::cout << "ostiv: the window's picture of frame " << stepped << " could not be written\n";
            exitCode = kExitScreenshotFailed;
        }
        if (start.ended == game::StartEnd::Failed) {
            std::cout << "ostiv: the start ended on an error: " << start.lastError << "\n";
            exitCode = kExitStartFailed;
        }
        if (exitCode == kExitOk && (run.startRefused || (run.click && !run.click->Started())))
            exitCode = kExitRunNotStarted;
        if ((run.press && run.press->NotFound()) || run.DevToolNotFound()) exitCode = kExitBadArguments;
        if (run.autoplay) {
            if (!run.autoplay->Finish() && exitCode == kExitOk) exitCode = kExitSaveFailed;
            if (run.autoplay->Stalled()) exitCode = kExitAutoPlayStalled;
        }
        // Before the quit save, which then holds the carnival's pending progress.
        app::ReportCarnivalAtQuit(std::cout);
        run.energy.TellAtQuit();
        const int saved = SaveOnQuit(stepper);
        if (exitCode == kExitOk) exitCode = saved;
    }
    if (game::RemoteDataManager::Instance().IsBusy()) {
        std::cout << "start-up: remote data: still running at quit ("
                  << game::RemoteDataManager::Instance().GetStatusSummary() << ")\n";
    }
    ReportScreens();
    host.Quit();
    const std::string scene = engine::SceneManager::GetActiveScene()->name();
    host.Shutdown();
    std::cout << "ostiv: stepped " << stepped << " frames, scene " << scene << ", data folder "
              << options.dataDir.string() << "\n";
    return exitCode;
}
