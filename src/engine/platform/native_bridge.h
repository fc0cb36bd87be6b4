#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/delegate.h"

namespace engine {

// The application's native side: on a phone, the platform's own classes (on Android, Java classes and the
// current activity) and the messages they send back. The desktop and headless runs have no native side: a
// DesktopNativeBridge serves until a platform back-end is installed, and every boot starts with a fresh one
// and no receivers. Main thread, except SendMessage.
class NativeBridge {
public:
    // A receiver of native messages: the method name and its one text argument.
    using Receiver = Delegate<std::string, std::string>;

    virtual ~NativeBridge() = default;

    static NativeBridge& Current();
    // nullptr puts a fresh DesktopNativeBridge back.
    static void Install(std::shared_ptr<NativeBridge> bridge);

    // Calls the static method of the native class with the application's current activity as its one
    // argument and releases what it obtained on the way. False when the class or the method cannot be
    // reached; the back-end logs why.
    virtual bool CallStaticWithActivity(std::string_view className, std::string_view method) = 0;

    // Messages addressed to `name` go to the receiver; a later binding of the name replaces it.
    static void BindReceiver(const std::string& name, Receiver receiver);
    // Removes the name's binding when it is this receiver's.
    static void UnbindReceiver(const std::string& name, const Receiver& receiver);
    // Any thread, as the native side calls it: delivered on the main thread in the next task phase to the
    // receiver the name has then. A message nobody receives (no binding, its object destroyed) is dropped
    // with a warning. False, and nothing delivered, when no task scheduler runs.
    static bool SendMessage(std::string name, std::string method, std::string text);
};

// No native side: every call is refused; the calls are counted.
class DesktopNativeBridge final : public NativeBridge {
public:
    bool CallStaticWithActivity(std::string_view className, std::string_view method) override;
    int Calls() const { return calls_; }

private:
    int calls_ = 0;
};

}  // namespace engine
