/*
 * Holds the one installed clipboard and swaps it on request, with a null install or a static reset
 * putting an empty in-memory one in its place. The holder is never left null, which lets Current
 * dereference it unchecked.
 */
#include "engine/platform/clipboard.h"

#include <utility>

#include "engine/platform/static_resets.h"

namespace engine {
namespace {

std::shared_ptr<Clipboard>& InstalledClipboard() {
    // Built on first use, so it is ready even if another file's static initializer asks for it.
    static std::shared_ptr<Clipboard> installed = std::make_shared<MemoryClipboard>();
    return installed;
}

const StaticResetRegistration kClipboardReset{"Clipboard", [] { Clipboard::Install(nullptr); }};

}  // namespace

Clipboard& Clipboard::Current() {
    return *InstalledClipboard();
}

void Clipboard::Install(std::shared_ptr<Clipboard> clipboard) {
    InstalledClipboard() = clipboard ? std::move(clipboard) : std::make_shared<MemoryClipboard>();
}

}  // namespace engine
