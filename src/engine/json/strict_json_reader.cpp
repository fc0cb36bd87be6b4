/*
 * Parses with nlohmann's callback parser and adds checks of its own. The callback keeps a stack
 * with one name set per open container, which serves both the depth limit and the duplicate check.
 * A broken rule leaves the parse as an exception; that and the parser's own exceptions are caught
 * here and become an error text and an empty result.
 */
#include "engine/json/strict_json_reader.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>
#include <vector>

namespace engine::json {
namespace {

// Stops the parse from inside its callback.
struct StrictJsonRefusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

std::optional<nlohmann::ordered_json> ReadStrictJsonObject(std::string_view text, int maxDepth,
                                                           std::string& error) {
    using Event = nlohmann::ordered_json::parse_event_t;
    // Member names seen per open container; an array holds none.
    std::vector<std::set<std::string>> openNames;
    bool outerClosed = false;
    auto check = [&](int, Event event, nlohmann::ordered_json& parsed) {
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                // The stack's size is the depth before this container opens. With maxDepth 1,
                // {"a":[]} passes at the outer object (0 >= 1 is false) and is refused at the
                // array (1 >= 1).
                if (static_cast<int>(openNames.size()) >= maxDepth)
                    throw StrictJsonRefusal(fmt::format("JSON nesting is deeper than {}.", maxDepth));
                openNames.emplace_back();
                break;
            case Event::key:
                // Key events come only between an object's start and end, so back() is that
                // object's set; insert reports false for a name already in it.
                if (!openNames.back().insert(parsed.get<std::string>()).second)
                    throw StrictJsonRefusal(
                        fmt::format("Duplicate JSON member \"{}\".", parsed.get<std::string>()));
                break;
            case Event::object_end:
            case Event::array_end:
                openNames.pop_back();
                outerClosed = openNames.empty();
                break;
            case Event::value:
                break;
        }
        return true;
    };
    try {
        nlohmann::ordered_json document = nlohmann::ordered_json::parse(text.begin(), text.end(), check);
        if (!document.is_object()) {
            error = "The JSON text is not an object.";
            return std::nullopt;
        }
        return document;
    } catch (const StrictJsonRefusal& refusal) {
        error = refusal.what();
    } catch (const nlohmann::ordered_json::parse_error& failure) {
        // The parser's own text quotes what it read last, which may be a stored value: only the place is
        // told.
        error = outerClosed ? "Unexpected content after JSON object."
                            : fmt::format("Invalid JSON at byte {}.", failure.byte);
    } catch (const nlohmann::ordered_json::exception&) {
        // Reached by errors of other kinds, such as a number too large for a double (1e999).
        error = "Invalid JSON.";
    }
    return std::nullopt;
}

}  // namespace engine::json
