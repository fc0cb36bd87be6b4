/*
 * Turns a mangled type name into the short name the editor shows, keeping the raw text when
 * demangling fails.
 */
#include "development_tool/save_record_descriptors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

namespace save_descriptors {

std::string ReadableTypeName(const char* mangled) {
    int status = 0;
    // The demangler's buffer comes from malloc, so it must be released with free.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Drops the scopes: game::CardType becomes CardType.
    if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

}  // namespace save_descriptors
}  // namespace game
