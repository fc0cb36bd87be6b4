/*
 * Keeps texts by language and then by key, and looks them up in the current language. Terms come
 * one at a time or from a JSON object such as {"en": {"key": "text"}}, and a later one replaces an
 * earlier one under the same language and key.
 */
#include "engine/text/localization.h"

#include <nlohmann/json.hpp>

namespace engine {

Localization& Localization::Main() {
    static Localization localization;
    return localization;
}

void Localization::SetTerm(const std::string& language, const std::string& key, std::string text) {
    terms_[language][key] = std::move(text);
}

bool Localization::LoadJson(std::string_view json) {
    // With exceptions switched off, malformed JSON gives a discarded value, which is no object and
    // so ends in false.
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_object()) return false;
    // Checks every table before storing any, so a false return leaves the terms untouched.
    for (const auto& [language, table] : root.items()) {
        if (!table.is_object()) return false;
    }
    for (const auto& [language, table] : root.items()) {
        for (const auto& [key, text] : table.items()) {
            if (text.is_string()) SetTerm(language, key, text.get<std::string>());
        }
    }
    return true;
}

void Localization::Clear() {
    terms_.clear();
}

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> languages;
    for (const auto& [language, table] : terms_) languages.push_back(language);
    return languages;
}

std::optional<std::string> Localization::TryGet(std::string_view key) const {
    const auto table = terms_.find(language_);
    if (table == terms_.end()) return std::nullopt;
    const auto term = table->second.find(key);
    if (term == table->second.end()) return std::nullopt;
    return term->second;
}

std::string Localization::Get(std::string_view key) const {
    // An empty term counts as missing here, though TryGet returns it as found.
    auto term = TryGet(key);
    return term && !term->empty() ? std::move(*term) : std::string(key);
}

}  // namespace engine
