/*
 * Lists the language display names as compile-time strings and declares the lookup that maps one
 * to its code. The texts double as lookup keys, so brackets, slashes and country parts belong to
 * the match: "Portuguese {Brazil}" gives "portuguese", while "Portuguese" alone gives the
 * fallback.
 */
#pragma once

#include <string>
#include <string_view>

namespace game {

// Display names of the supported languages and their short codes.
struct LanguageName {
    // Changing a text here changes the lookup key with it, so a caller that still passes the old
    // text gets the fallback code.
    static constexpr std::string_view English = "English {United States}";
    // The field name, the text and the code are three separate spellings, here Vietnam,
    // "Vietnamese" and "vietnam", and only the text is accepted by the lookup.
    static constexpr std::string_view Vietnam = "Vietnamese";
    static constexpr std::string_view Korean = "Korean";
    static constexpr std::string_view Portuguese = "Portuguese {Brazil}";
    static constexpr std::string_view Thai = "Thai";
    static constexpr std::string_view Turkish = "Turkish";
    static constexpr std::string_view German = "German";
    static constexpr std::string_view Russian = "Russian";
    static constexpr std::string_view Spanish = "Spanish";
    static constexpr std::string_view French = "French/France";
    static constexpr std::string_view India = "India (Hindi)";
    static constexpr std::string_view Indonesian = "Indonesian";
    static constexpr std::string_view Japan = "Japanese";
    static constexpr std::string_view China = "Chinese";
    // This text has non-ASCII letters and is compared byte by byte, so the source encoding and the
    // caller's text have to agree, down to how the accented letters are composed.
    static constexpr std::string_view Arabic = "Ả Rập (Arabic)";
    static constexpr std::string_view Malaysia = "Malaysia";
    static constexpr std::string_view Persia = "Persian";
    static constexpr std::string_view Uzbek = "Uzbek";
    static constexpr std::string_view Ukrainian = "Ukrainian";
    static constexpr std::string_view Kazakh = "Kazakh";
    static constexpr std::string_view Italian = "Italian";
    static constexpr std::string_view Urdu = "Urdu (Pakistan)";
    static constexpr std::string_view Bangla = "Bangla (Bangladesh)";
    static constexpr std::string_view Finnish = "Finnish (Finland)";
    static constexpr std::string_view Norwegian = "Norwegian (Norway)";
    static constexpr std::string_view Swedish = "Swedish (Sweden)";
    static constexpr std::string_view Dutch = "Dutch {Netherlands}";

    // The code of a display name (exact, case-sensitive match); "notdefine" for any other text.
    static std::string GetLanguageName(std::string_view displayName);
};

}  // namespace game
