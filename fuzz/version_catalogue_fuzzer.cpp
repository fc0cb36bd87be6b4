// The input is a version catalogue's text as served. Parsing it must never crash, however deep or malformed,
// and a catalogue it accepts must write back to JSON that parses to the same catalogue.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "config/remote_data/remote_versions_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<game::RemoteVersionIndex> index;
    try {
        index = game::ParseRemoteVersionIndex(text);
    } catch (const std::exception&) {
        return 0;  // not JSON or a member of the wrong kind: the fetch reports the parser's message
    }
    if (!index) return 0;
    const std::string written = game::ToJson(*index);
    const auto again = game::ParseRemoteVersionIndex(written);
    if (!again || game::ToJson(*again) != written) __builtin_trap();
    return 0;
}
