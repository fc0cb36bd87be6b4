/*
 * Holds the one installed bridge and the table of named receivers, and carries native messages to
 * them. SendMessage only posts a task to the current scheduler; Deliver then runs as that task,
 * finds the receiver and calls it. The table has no lock, so binding, unbinding and delivery have
 * to stay on the main thread.
 */
#include "engine/platform/native_bridge.h"

#include <map>
#include <utility>

#include "engine/platform/log.h"
#include "engine/platform/static_resets.h"
#include "engine/scene/guarded_call.h"
#include "engine/tasks/task_scheduler.h"

namespace engine {
namespace {

// Built on first use, so it is ready whichever caller comes first.
std::shared_ptr<NativeBridge>& InstalledBridge() {
    static std::shared_ptr<NativeBridge> installed = std::make_shared<DesktopNativeBridge>();
    return installed;
}

// Main thread only: SendMessage looks a receiver up only once its message reached the main thread.
std::map<std::string, NativeBridge::Receiver, std::less<>>& Receivers() {
    static std::map<std::string, NativeBridge::Receiver, std::less<>> receivers;
    return receivers;
}

void Deliver(const std::string& name, std::string method, std::string text) {
    const auto found = Receivers().find(name);
    if (found == Receivers().end() || found->second.IsTargetDestroyed()) {
        Log::Warning("NativeBridge: no receiver named '{}' for '{}'; the message is dropped", name, method);
        return;
    }
    // A copy: the receiver may unbind itself while it runs.
    const NativeBridge::Receiver receiver = found->second;
    // An exception stops here and is logged, so a failing receiver does not break the task that
    // delivers to it.
    try {
        receiver(std::move(method), std::move(text));
    } catch (...) {
        LogCaughtFailure("NativeBridge: the receiver '" + name + "'");
    }
}

// Drops the installed bridge and the bindings together, so neither carries over past a reset.
const StaticResetRegistration kNativeBridgeReset{"NativeBridge", [] {
                                                     NativeBridge::Install(nullptr);
                                                     Receivers().clear();
                                                 }};

}  // namespace

// The reference is valid only while this bridge stays installed; fetch it again after Install.
NativeBridge& NativeBridge::Current() {
    return *InstalledBridge();
}

void NativeBridge::Install(std::shared_ptr<NativeBridge> bridge) {
    InstalledBridge() = bridge ? std::move(bridge) : std::make_shared<DesktopNativeBridge>();
}

void NativeBridge::BindReceiver(const std::string& name, Receiver receiver) {
    Receivers()[name] = std::move(receiver);
}

// The comparison protects a newer owner: if A binds a name, B rebinds it and A then unbinds, B's
// binding stays.
void NativeBridge::UnbindReceiver(const std::string& name, const Receiver& receiver) {
    const auto found = Receivers().find(name);
    if (found != Receivers().end() && found->second == receiver) Receivers().erase(found);
}

bool NativeBridge::SendMessage(std::string name, std::string method, std::string text) {
    TaskScheduler* scheduler = TaskScheduler::Current();
    if (scheduler == nullptr) {
        Log::Warning("NativeBridge: no main loop runs; the message '{}' to '{}' is dropped", method, name);
        return false;
    }
    // Mutable so the captured strings can be moved out; the task is therefore good for one run.
    scheduler->Post([name = std::move(name), method = std::move(method), text = std::move(text)]() mutable {
        Deliver(name, std::move(method), std::move(text));
    });
    return true;
}

bool DesktopNativeBridge::CallStaticWithActivity(std::string_view /*className*/,
                                                 std::string_view /*method*/) {
    ++calls_;
    return false;
}

}  // namespace engine
