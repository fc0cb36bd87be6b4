#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Terms by key for each language, and the language currently shown.
class Localization {
public:
    // The game's one term table.
    static Localization& Main();

    void SetTerm(const std::string& language, const std::string& key, std::string text);
    // Adds the terms of a JSON object {"en": {"key": "text", ...}, ...}; entries that are not text are
    // skipped. False, with nothing added, when the text is not such an object.
    bool LoadJson(std::string_view json);
    void Clear();

    // Switching to a language without terms is allowed; every lookup then falls back to its key.
    void SetLanguage(std::string language) { language_ = std::move(language); }
    const std::string& CurrentLanguage() const { return language_; }
    std::vector<std::string> Languages() const;

    // The term in the current language, if there is one.
    std::optional<std::string> TryGet(std::string_view key) const;
    // The term in the current language, or the key itself when it is missing or empty.
    std::string Get(std::string_view key) const;

private:
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> terms_;
    std::string language_ = "en";
};

}  // namespace engine
