/*
 * Drives a behaviour's lifecycle and its delayed calls. SetEnabled leads through RunAwake, Enable
 * and Disable, which keep awake_ and live_ in step with the world's frame lists and start queue.
 * Those flags change before the matching callback runs, so a callback that switches the behaviour
 * again meets settled state. Delayed calls wait in one per-host list that Invoke fills,
 * CancelInvoke thins and the host's task phase drains.
 */
#include "engine/scene/behaviour.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/host.h"
#include "engine/host_service.h"
#include "engine/scene/game_object.h"
#include "engine/scene/guarded_call.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// The pending delayed calls of the current host's behaviours.
class DelayedCalls final : public FrameService {
public:
    explicit DelayedCalls(Host& host) : host_(host) { host_.AddFrameService(this); }
    ~DelayedCalls() override {
        if (Host::Current() == &host_) host_.RemoveFrameService(this);
    }
    DelayedCalls(const DelayedCalls&) = delete;
    DelayedCalls& operator=(const DelayedCalls&) = delete;

    void Add(Behaviour* owner, std::string name, double due, std::function<void()> call) {
        pending_.push_back({Ref<Behaviour>(owner), std::move(name), due, nextOrder_++, std::move(call)});
    }

    bool Has(const Behaviour* owner, std::string_view name) const {
        return std::any_of(pending_.begin(), pending_.end(), [&](const Pending& call) {
            return call.owner.Get() == owner && call.name == name;
        });
    }

    // An empty name matches every call of the owner.
    void Cancel(const Behaviour* owner, std::string_view name) {
        std::erase_if(pending_, [&](const Pending& call) {
            return call.owner.Get() == owner && (name.empty() || call.name == name);
        });
    }

    void OnTaskPhase(const FrameTime& time) override {
        std::erase_if(pending_, [](const Pending& call) { return !call.owner.Alive(); });
        due_.clear();
        for (const Pending& call : pending_) {
            // Only keys are collected, since running one call may shift or remove others in
            // pending_. A call added meanwhile waits for the next phase, even with no delay.
            if (call.due <= time.time) due_.push_back({call.due, call.order});
        }
        // By due time, then by order added: at time 2.1, a call due at 1.5 runs before one due at
        // 2.0 that was added earlier.
        std::sort(due_.begin(), due_.end());
        for (const auto& [dueTime, order] : due_) {
            // Taken out before it runs: the call may add or cancel others.
            const auto found = std::find_if(pending_.begin(), pending_.end(),
                                            [&](const Pending& call) { return call.order == order; });
            // An earlier call in this pass canceled it.
            if (found == pending_.end()) continue;
            Pending call = std::move(*found);
            pending_.erase(found);
            // An earlier call may have destroyed the owner since the sweep above.
            if (call.owner.Alive()) GuardedCall(call.name, call.call);
        }
    }

private:
    struct Pending {
        Ref<Behaviour> owner;
        std::string name;
        double due;
        uint64_t order;
        std::function<void()> call;
    };

    Host& host_;
    std::vector<Pending> pending_;
    // Scratch of one phase: due time and order added of the calls that are due.
    std::vector<std::pair<double, uint64_t>> due_;
    uint64_t nextOrder_ = 0;
};

}  // namespace

void Behaviour::Invoke(std::string name, float delay, std::function<void()> call) {
    DelayedCalls* calls = PerHost<DelayedCalls>::Get();
    if (calls == nullptr || !call || IsDestroyed()) return;
    // Negative and non-finite delays count as zero, so an infinite one comes due in the next task
    // phase instead of waiting forever.
    const double wait = std::isfinite(delay) ? std::max(0.0f, delay) : 0.0;
    calls->Add(this, std::move(name), Host::Current()->frameTime().time + wait, std::move(call));
}

bool Behaviour::IsInvoking(std::string_view name) const {
    const DelayedCalls* calls = PerHost<DelayedCalls>::Find();
    return calls != nullptr && calls->Has(this, name);
}

void Behaviour::CancelInvoke(std::string_view name) {
    // An empty name is turned away because Cancel would take it as every call.
    if (DelayedCalls* calls = PerHost<DelayedCalls>::Find(); calls != nullptr && !name.empty())
        calls->Cancel(this, name);
}

void Behaviour::CancelInvoke() {
    if (DelayedCalls* calls = PerHost<DelayedCalls>::Find()) calls->Cancel(this, {});
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GameObject* owner = gameObject();
    if (owner == nullptr || destroying_ || IsDestroyed()) return;
    if (!enabled) {
        Disable();
    } else if (owner->IsLive()) {
        if (!awake_) RunAwake();
        // Awake may have cleared the switch or taken the object out of play; if it already led to
        // Enable, this second call returns early.
        if (enabled_ && owner->IsLive()) Enable();
    }
}

void Behaviour::RunAwake() {
    // Set first, so a SetEnabled from inside Awake does not run Awake again.
    awake_ = true;
    GuardedCall("Awake", [this] { Awake(); });
}

void Behaviour::Enable() {
    if (live_) return;
    live_ = true;
    World& world = World::Current();
    if (wantsUpdate_) world.updates_.Add(this, /*idle=*/false);
    if (wantsLateUpdate_) world.lateUpdates_.Add(this, lateUpdateIdle_);
    // Queued on each enabling until started_ is set.
    if (!started_) world.startQueue_.emplace_back(this);
    GuardedCall("OnEnable", [this] { OnEnable(); });
}

void Behaviour::SetLateUpdateIdle(bool idle) {
    if (lateUpdateIdle_ == idle) return;
    lateUpdateIdle_ = idle;
    // Off the list the flag is only stored; Enable passes it along on joining.
    if (live_) World::Current().lateUpdates_.SetIdle(this, idle);
}

void Behaviour::Disable() {
    if (!live_) return;
    live_ = false;
    World& world = World::Current();
    world.updates_.Remove(this);
    world.lateUpdates_.Remove(this);
    GuardedCall("OnDisable", [this] { OnDisable(); });
}

}  // namespace engine

namespace engine {

CancellationToken Behaviour::GetCancellationTokenOnDestroy() {
    if (!destroyCancellation_) {
        destroyCancellation_ = std::make_shared<CancellationTokenSource>();
        // A token first asked for after destruction arrives already canceled.
        if (IsDestroyed()) destroyCancellation_->Cancel();
    }
    return destroyCancellation_->Token();
}

void Behaviour::RunDestroy() {
    if (awake_) GuardedCall("OnDestroy", [this] { OnDestroy(); });
    // Outside the awake_ test: tokens are canceled even when Awake never ran.
    if (destroyCancellation_) destroyCancellation_->Cancel();
}

}  // namespace engine
