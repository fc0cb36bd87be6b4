/*
 * Plays an ad network inside the process, following a script per ad unit. Load and Show note the
 * call, take a copy of the unit's script and queue the answers through AnswerIn; when those run,
 * they change the state and then tell the listeners. The channels and the queued answers share one
 * State by shared_ptr, so an answer can still run after the mediation object is gone. Listeners
 * and handlers are called with no lock held, because they may call straight back in; keep it that
 * way.
 */
#include "engine/services/sandbox_ad_mediation.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/platform/device_region.h"
#include "engine/platform/log.h"
#include "engine/platform/persistent_files.h"
#include "engine/services/sandbox_delivery.h"
#include "engine/tasks/task_scheduler.h"

namespace engine {

namespace {

// Without a scheduler the frame counts as 0, so an ad can still be shown and recorded.
int64_t CurrentFrame() {
    const TaskScheduler* scheduler = TaskScheduler::Current();
    return scheduler ? scheduler->FrameCount() : 0;
}

// Runs `answer` `frames` task phases from now, on the thread the options name.
void AnswerIn(const SandboxOptions& options, int frames, std::function<void()> answer,
              std::string_view call) {
    SandboxOptions timed = options;
    // Only the copy's delay changes. A scripted 0 or negative delay becomes 1; with AtFrame
    // delivery the options' own answerFrames stands and `frames` is ignored.
    if (timed.delivery != SandboxDelivery::AtFrame) timed.answerFrames = std::max(1, frames);
    DeliverLater(timed, std::move(answer), call);
}

// The fields a tester's file may set; the others keep the default script's.
SandboxAdUnitScript ScriptFromJson(const nlohmann::json& fields) {
    SandboxAdUnitScript script;
    // value() falls back only when the key is absent. A value of the wrong type, such as a text
    // for "fill", throws, and ReadScriptFile then rejects the whole file.
    script.fill = fields.value("fill", script.fill);
    script.loadFrames = fields.value("loadFrames", script.loadFrames);
    script.displayAfterFrames = fields.value("displayAfterFrames", script.displayAfterFrames);
    script.displayErrorCode = fields.value("displayErrorCode", script.displayErrorCode);
    script.rewardAtFrame = fields.value("rewardAtFrame", script.rewardAtFrame);
    script.hideAtFrame = fields.value("hideAtFrame", script.hideAtFrame);
    script.skip = fields.value("skip", script.skip);
    script.lateReward = fields.value("lateReward", script.lateReward);
    script.duplicateReward = fields.value("duplicateReward", script.duplicateReward);
    script.reward.amount = fields.value("rewardAmount", script.reward.amount);
    script.record.revenue = fields.value("revenue", script.record.revenue);
    return script;
}

std::string Joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
    return text;
}

}  // namespace

// Shared with the answers in flight; every field under `mutex`.
struct SandboxAdMediation::State {
    mutable std::mutex mutex;
    bool started = false;
    AdNetworkConfiguration configuration;
    StartedHandler startedHandler;
    std::vector<std::string> calls;
    std::map<std::string, SandboxAdUnitScript> scripts;
    int shown = 0;
    std::optional<OnScreen> onScreen;
    // Empty while no ad is up. It must be copied out and called without `mutex`, since closing
    // locks that mutex again.
    std::function<void()> closeOnScreen;

    // Locks by itself, so a caller must not already hold `mutex`, which is not recursive.
    void Note(std::string call) {
        std::lock_guard lock(mutex);
        calls.push_back(std::move(call));
    }
    // Returns a copy, so an answer already queued keeps the script it was made with even if Script
    // replaces it meanwhile.
    SandboxAdUnitScript ScriptOf(const std::string& unit, const char* format) const {
        std::lock_guard lock(mutex);
        const auto found = scripts.find(unit);
        SandboxAdUnitScript script = found == scripts.end() ? SandboxAdUnitScript{} : found->second;
        // An unscripted unit, or one whose script leaves these fields empty, still reports its own
        // id and the channel's format.
        if (script.record.adUnitIdentifier.empty()) script.record.adUnitIdentifier = unit;
        if (script.record.adFormat.empty()) script.record.adFormat = format;
        return script;
    }
};

// Must be owned by a shared_ptr: queued answers capture shared_from_this and keep the channel
// alive. `mutex_` guards the ready units, parameters and listeners, while State has its own mutex;
// the two are never held together, so they need no locking order.
class SandboxAdMediation::Channel final : public AdChannel, public std::enable_shared_from_this<Channel> {
public:
    Channel(std::string name, bool rewarded, std::shared_ptr<State> state, const SandboxOptions& options)
        : name_(std::move(name)), rewarded_(rewarded), state_(std::move(state)), options_(options) {}

    bool IsReady(const std::string& unit) const override {
        std::lock_guard lock(mutex_);
        return ready_.count(unit) > 0;
    }

    void Load(const std::string& unit) override {
        state_->Note(name_ + " load " + unit);
        LoadAttempt(unit, 0, options_);
    }

    void Show(const std::string& unit) override {
        state_->Note(name_ + " show " + unit);
        SandboxAdUnitScript script = state_->ScriptOf(unit, rewarded_ ? "REWARDED" : "INTER");
        bool wasReady = false;
        {
            std::lock_guard lock(mutex_);
            // Showing uses up the loaded ad, even when the script then makes the display fail; the
            // unit has to be loaded again before the next show.
            wasReady = ready_.erase(unit) > 0;
        }
        auto self = shared_from_this();
        if (!wasReady || script.displayErrorCode != 0) {
            // A unit that was not ready reports -24 whatever its script says; the scripted code
            // applies only to a loaded ad.
            const AdError error{wasReady ? script.displayErrorCode : -24,
                                wasReady ? "display failed" : "not ready"};
            AnswerIn(
                options_, script.displayAfterFrames,
                [self, unit, error, record = script.record] {
                    self->Each([&](AdChannelListener& l) { l.OnAdDisplayFailed(unit, error, record); });
                },
                name_ + " display failed");
            return;
        }
        AnswerIn(
            options_, script.displayAfterFrames,
            [self, unit, script, options = options_] { self->Display(unit, script, options); },
            name_ + " displayed");
    }

    void SetExtraParameter(const std::string& unit, const std::string& key,
                           const std::string& value) override {
        state_->Note(name_ + " parameter " + unit + " " + key + "=" + value);
        std::lock_guard lock(mutex_);
        parameters_[unit][key] = value;
    }

    void AddListener(const std::shared_ptr<AdChannelListener>& listener) override {
        std::lock_guard lock(mutex_);
        // Entries whose listener has died stay in the list until the next RemoveListener; Each
        // passes over them.
        for (const auto& held : listeners_) {
            if (held.lock() == listener) return;
        }
        listeners_.push_back(listener);
    }

    void RemoveListener(const AdChannelListener* listener) override {
        std::lock_guard lock(mutex_);
        std::erase_if(listeners_, [listener](const std::weak_ptr<AdChannelListener>& held) {
            // Entries whose listener is gone are swept out along with the one asked for.
            const auto kept = held.lock();
            return !kept || kept.get() == listener;
        });
    }

private:
    // Retries are on unless the unit's parameter is exactly "true"; "True" or "1" leaves them on.
    // It is asked at each failed attempt, so setting it between attempts stops the rest.
    bool AutoRetries(const std::string& unit) const {
        std::lock_guard lock(mutex_);
        const auto found = parameters_.find(unit);
        if (found == parameters_.end()) return true;
        const auto value = found->second.find("disable_auto_retries");
        return value == found->second.end() || value->second != "true";
    }

    // `options` is a copy: a retry may run after the owner is gone.
    void LoadAttempt(const std::string& unit, int retries, const SandboxOptions& options) {
        // The script is read again for each attempt, so a Script call between two attempts can
        // turn a retry into a fill. A unit that never fills makes kAutoRetries + 1 attempts, each
        // waiting loadFrames, and the listeners hear of one failure at the end.
        const SandboxAdUnitScript script = state_->ScriptOf(unit, rewarded_ ? "REWARDED" : "INTER");
        auto self = shared_from_this();
        AnswerIn(
            options, script.loadFrames,
            [self, unit, script, retries, options] {
                if (script.fill) {
                    {
                        std::lock_guard lock(self->mutex_);
                        // Marked ready before the listeners hear of it, so that one calling Show
                        // from OnAdLoaded finds the ad.
                        self->ready_.insert(unit);
                    }
                    self->Each([&](AdChannelListener& l) { l.OnAdLoaded(unit, script.record); });
                } else if (retries < kAutoRetries && self->AutoRetries(unit)) {
                    self->state_->Note(self->name_ + " retry " + unit);
                    self->LoadAttempt(unit, retries + 1, options);
                } else {
                    const AdError error{204, "no fill"};
                    self->Each([&](AdChannelListener& l) { l.OnAdLoadFailed(unit, error); });
                }
            },
            name_ + " load");
    }

    // Displayed and paid now; then the reward and the hide as the script says.
    void Display(const std::string& unit, const SandboxAdUnitScript& script, const SandboxOptions& options) {
        // A skipped ad closes after one frame whatever hideAtFrame says, and a scripted 0 also
        // becomes 1.
        const int hideAt = script.skip ? 1 : std::max(1, script.hideAtFrame);
        // Atomic and shared, because the answers and the close button may run on different threads
        // and each must see what the others did.
        auto hidden = std::make_shared<std::atomic<bool>>(false);
        auto rewarded = std::make_shared<std::atomic<int>>(0);
        auto self = shared_from_this();
        const auto reward = [self, unit, script, rewarded] {
            // fetch_add gives the count before this call. Without duplicateReward the first call
            // sees 0 and pays, the second sees 1 > 0 and stops; with it the second passes as well
            // and a third, seeing 2 > 1, stops. The interstitial channel never pays.
            if (!self->rewarded_ || rewarded->fetch_add(1) > (script.duplicateReward ? 1 : 0)) return;
            self->Each(
                [&](AdChannelListener& l) { l.OnAdReceivedReward(unit, script.reward, script.record); });
        };
        // Held by the pending hide only: the close button reaches it weakly, so nothing holds a cycle.
        const auto hide = std::make_shared<std::function<void()>>([self, unit, script, hidden, reward] {
            // The scheduled hide and CloseShowingAd both end here. The first one through sets the
            // flag and the other returns, so OnAdHidden is sent once per ad.
            if (hidden->exchange(true)) return;
            {
                std::lock_guard lock(self->state_->mutex);
                // Cleared before the listeners are told, so one that shows the next ad from
                // OnAdHidden does not have its record wiped by this one.
                self->state_->onScreen.reset();
                self->state_->closeOnScreen = {};
            }
            self->Each([&](AdChannelListener& l) { l.OnAdHidden(unit, script.record); });
            // Comes after OnAdHidden on purpose: this plays the network that pays only once the ad
            // has closed.
            if (script.lateReward) reward();
        });
        {
            std::lock_guard lock(state_->mutex);
            ++state_->shown;
            // Shown at frame 100 with hideAt 30, the record holds 100 and 130. It is in place
            // before OnAdDisplayed, so a listener asking ShowingAd there finds the ad.
            state_->onScreen = OnScreen{unit, CurrentFrame(), CurrentFrame() + hideAt};
            state_->closeOnScreen = [weakHide = std::weak_ptr(hide)] {
                if (const auto close = weakHide.lock()) (*close)();
            };
        }
        Each([&](AdChannelListener& l) { l.OnAdDisplayed(unit, script.record); });
        Each([&](AdChannelListener& l) { l.OnAdRevenuePaid(unit, script.record); });
        // A reward is queued only if it falls before the hide: with hideAt 3, a rewardAtFrame of 2
        // is queued and 3 is not. A negative frame means no reward during the ad. A late reward is
        // left to the hide, so it is not queued here too.
        if (!script.skip && !script.lateReward && script.rewardAtFrame >= 0 &&
            script.rewardAtFrame < hideAt) {
            AnswerIn(options, script.rewardAtFrame, reward, name_ + " reward");
            if (script.duplicateReward)
                AnswerIn(options, script.rewardAtFrame + 1, reward, name_ + " reward");
        }
        AnswerIn(
            options, hideAt, [hide] { (*hide)(); }, name_ + " hidden");
    }

    template <class F>
    void Each(F&& call) {
        // The strong pointers are gathered under the lock and called after it is released. A
        // listener may therefore add or remove listeners during its callback; one removed by
        // another in the middle of a pass still gets this call, and the copies keep it alive until
        // then.
        std::vector<std::shared_ptr<AdChannelListener>> listeners;
        {
            std::lock_guard lock(mutex_);
            for (const auto& held : listeners_) {
                if (auto listener = held.lock()) listeners.push_back(std::move(listener));
            }
        }
        for (const auto& listener : listeners) call(*listener);
    }

    const std::string name_;
    const bool rewarded_;
    const std::shared_ptr<State> state_;
    // The owner's options, read when a call is made (main thread).
    const SandboxOptions& options_;
    mutable std::mutex mutex_;
    // A set, so loading a unit that is already ready still leaves one ad to show.
    std::set<std::string> ready_;
    // By unit, then key. Of these the channel itself reads only "disable_auto_retries".
    std::map<std::string, std::map<std::string, std::string>> parameters_;
    std::vector<std::weak_ptr<AdChannelListener>> listeners_;
};

// Both channels copy `state_`, so it must be declared before them in the class: members are
// initialized in declaration order, not in the order written here.
SandboxAdMediation::SandboxAdMediation()
    : state_(std::make_shared<State>()),
      interstitials_(std::make_shared<Channel>("interstitial", false, state_, options)),
      rewarded_(std::make_shared<Channel>("rewarded", true, state_, options)) {}

// Cancels nothing; queued answers hold the state and channel they need.
SandboxAdMediation::~SandboxAdMediation() = default;

AdChannel& SandboxAdMediation::Interstitials() {
    return *interstitials_;
}

AdChannel& SandboxAdMediation::Rewarded() {
    return *rewarded_;
}

void SandboxAdMediation::Script(const std::string& unit, SandboxAdUnitScript script) {
    std::lock_guard lock(state_->mutex);
    state_->scripts[unit] = std::move(script);
}

// The handler is looked up when a report runs, so one set after Start but before the answer is
// still called. A report that has already run is not repeated for a new handler.
void SandboxAdMediation::SetStartedHandler(StartedHandler handler) {
    std::lock_guard lock(state_->mutex);
    state_->startedHandler = std::move(handler);
}

void SandboxAdMediation::Start(std::optional<std::vector<std::string>> units) {
    // An empty list is noted as "start " with a trailing space, which tells it from a start
    // without a list.
    state_->Note(units ? "start " + Joined(*units) : "start");
    // Units in the file replace scripts given earlier through Script. A bad file does not stop the
    // start.
    if (PersistentFiles::Exists(kScriptFile)) (void)ReadScriptFile();
    {
        std::lock_guard lock(state_->mutex);
        // Taken as a copy: changing the public `configuration` later has no effect until the next
        // Start. The device's region fills in for an empty country on the copy only.
        state_->configuration = configuration;
        if (configuration.countryCode.empty()) state_->configuration.countryCode = DeviceRegion::Code();
    }
    // A failing start is never reported, as a network that does not come up.
    const int reports = options.NextRequestFails("ads start") ? 0 : startReports;
    // More than one report plays a network that announces its start repeatedly. With answerFrames
    // 2 and startReports 3 the delays are 2, 3 and 4, unless delivery is AtFrame.
    for (int report = 0; report < reports; ++report) {
        AnswerIn(
            options, options.answerFrames + report,
            [state = state_] {
                StartedHandler handler;
                AdNetworkConfiguration reported;
                {
                    std::lock_guard lock(state->mutex);
                    // Set before the handler is called, so IsStarted is already true inside it.
                    // Handler and configuration are copied out because the handler may call back
                    // into methods that take this lock.
                    state->started = true;
                    handler = state->startedHandler;
                    reported = state->configuration;
                }
                if (handler) handler(reported);
            },
            "ads start");
    }
}

bool SandboxAdMediation::IsStarted() const {
    std::lock_guard lock(state_->mutex);
    return state_->started;
}

AdNetworkConfiguration SandboxAdMediation::Configuration() const {
    std::lock_guard lock(state_->mutex);
    return state_->configuration;
}

void SandboxAdMediation::SetUserId(const std::string& userId) {
    state_->Note("user id " + userId);
}

void SandboxAdMediation::SetExtraParameter(const std::string& key, const std::string& value) {
    state_->Note("parameter " + key + "=" + value);
}

void SandboxAdMediation::ShowCmpForExistingUser(ConsentDone done) {
    state_->Note("cmp prompt");
    std::optional<AdError> error;
    switch (cmpAnswer) {
        case SandboxCmpAnswer::Silent:
            // No answer is ever queued, so `done` is never called; callers that wait need their
            // own way out.
            return;
        case SandboxCmpAnswer::Accepted:
            // The error stays empty, which is how success is reported.
            break;
        case SandboxCmpAnswer::NotNeeded:
            error = AdError{3, "no prompt needed"};
            break;
        case SandboxCmpAnswer::Failed:
            error = AdError{1, "prompt failed"};
            break;
    }
    AnswerIn(
        options, options.answerFrames,
        [done = std::move(done), error] {
            if (done) done(error);
        },
        "cmp prompt");
}

bool SandboxAdMediation::ReadScriptFile() {
    const std::optional<std::string> text = PersistentFiles::ReadText(kScriptFile);
    try {
        if (!text) throw std::runtime_error("not readable");
        const nlohmann::json file = nlohmann::json::parse(*text);
        if (!file.is_object()) throw std::runtime_error("not an object of unit ids");
        // Units are collected here first and applied only once the whole file has been read, so a
        // mistake in the last unit leaves the scripts of the earlier ones unchanged too.
        std::map<std::string, SandboxAdUnitScript> read;
        for (const auto& [unit, fields] : file.items()) {
            if (!fields.is_object()) throw std::runtime_error("unit " + unit + " is not an object");
            read[unit] = ScriptFromJson(fields);
        }
        // Moving the scripts out leaves the map's entries in place, so size() below still counts
        // the units. Units the file does not name keep the script they had.
        for (auto& [unit, script] : read) Script(unit, std::move(script));
        Log::Info("ads sandbox: {} unit scripts from {}", read.size(), kScriptFile);
        return true;
    } catch (const std::exception& error) {
        Log::Error("ads sandbox: {} left out ({}); the units play the default script", kScriptFile,
                   error.what());
        return false;
    }
}

std::vector<std::string> SandboxAdMediation::Calls() const {
    std::lock_guard lock(state_->mutex);
    return state_->calls;
}

int SandboxAdMediation::ShownCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->shown;
}

std::optional<SandboxAdMediation::OnScreen> SandboxAdMediation::ShowingAd() const {
    std::lock_guard lock(state_->mutex);
    return state_->onScreen;
}

// Closes the ad as its scheduled hide would, only sooner; that hide later finds the work done.
// Does nothing when no ad is up.
void SandboxAdMediation::CloseShowingAd() {
    std::function<void()> close;
    {
        std::lock_guard lock(state_->mutex);
        // Copied so that it runs after the lock is released: the hide takes the same mutex and
        // would deadlock otherwise.
        close = state_->closeOnScreen;
    }
    if (close) close();
}

}  // namespace engine
