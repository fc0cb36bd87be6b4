#pragma once

#include <string_view>

// OSTIV_ASSERT(condition, message): a check of a programmer's error, for the invariants code relies on
// (not for bad input, which is logged and handled). On in the sanitizer builds the tests run in, where a
// broken invariant logs the message with its place and aborts; compiled out elsewhere, where neither the
// condition nor the message is evaluated.
#if defined(__SANITIZE_ADDRESS__)
#define OSTIV_ASSERTIONS_ON 1
#define OSTIV_ASSERT(condition, message)                                                        \
    do {                                                                                        \
        if (!(condition)) ::engine::AssertionFailed(#condition, (message), __FILE__, __LINE__); \
    } while (false)
#else
#define OSTIV_ASSERTIONS_ON 0
#define OSTIV_ASSERT(condition, message) \
    do {                                 \
    } while (false && (condition))
#endif

namespace engine {

// Logs the failed check and aborts.
[[noreturn]] void AssertionFailed(std::string_view condition, std::string_view message, const char* file,
                                  int line);

}  // namespace engine
