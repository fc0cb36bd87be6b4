/*
 * Edits a player record through a JSON copy instead of the live object. Stage writes the record
 * into a baseline and a staged copy, callers change the staged one with values parsed by type, and
 * the difference between the two tells which members were edited. ApplyTo reads just those members
 * into a copy of the record and replaces the live one once all were read, so a rejected value
 * leaves the record as it was. Refresh carries changes of the live record into both copies without
 * losing pending edits.
 */
#include "development_tool/save_record_editor.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <system_error>

#include "data/json/record_json.h"
#include "engine/json/field_reader.h"

namespace game {
namespace {

// Returns a view into the caller's text, which must outlive it; blank text gives an empty view.
std::string_view TrimmedEditText(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // The cast is needed because tolower is undefined for negative values, which bytes above
        // 127 become where char is signed.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Being noreturn, it lets a switch case or a parser end with this call and no return or break
// after it.
[[noreturn]] void FailEdit(std::string_view member, std::string_view problem) {
    if (member.empty()) throw SaveEditError(std::string(problem));
    throw SaveEditError(fmt::format("{}: {}", member, problem));
}

// A whole number of the type's range, in invariant digits with an optional sign.
nlohmann::json ParseWholeNumber(std::string_view text, const SaveTypeDescriptor& type,
                                std::string_view member) {
    // from_chars accepts a minus but no plus, so the plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // The sign picks the reader: negatives go through int64_t and are checked against the minimum,
    // the rest through uint64_t against the maximum, so the full ranges of both 64-bit types fit.
    // For a UInt8, -1 fails against 0 and 300 against 255.
    if (!text.empty() && text.front() == '-') {
        int64_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc::result_out_of_range || (error == std::errc() && number < type.minimum))
            FailEdit(member, "value out of range");
        if (error != std::errc() || end != text.data() + text.size()) FailEdit(member, "not a whole number");
        return number;
    }
    uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error == std::errc::result_out_of_range || (error == std::errc() && number > type.maximum))
        FailEdit(member, "value out of range");
    // The end pointer must reach the end of the text, or "12abc" would pass as 12. Empty text
    // fails here too, as an invalid argument.
    if (error != std::errc() || end != text.data() + text.size()) FailEdit(member, "not a whole number");
    return number;
}

// Invariant floating point: a sign, a decimal point and an exponent allowed ("1e2").
nlohmann::json ParseFloatingPoint(std::string_view text, const SaveTypeDescriptor& type,
                                  std::string_view member) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars also reads "inf" and "nan", which JSON numbers cannot hold, hence the finite
    // check.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        FailEdit(member, "not a number");
    // Must come before the cast below, since converting a double beyond float's range is
    // undefined.
    if (type.bits == 32 && std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max()))
        FailEdit(member, "value out of range");
    // Rounding to float first stages the number the member can really hold: 0.1 becomes about
    // 0.10000000149.
    return type.bits == 32 ? nlohmann::json(static_cast<double>(static_cast<float>(number)))
                           : nlohmann::json(number);
}

template <class T>
std::string ShortestText(T number) {
    // to_chars without a precision writes the fewest digits that read back to the same T. The type
    // matters: a float 0.1 gives "0.1", while the same value widened to double would show its
    // rounding digits.
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

// Reads the named members of the staged JSON into a record, each through its own type's reader.
class StagedMemberReader {
public:
    StagedMemberReader(const nlohmann::json& staged, const std::vector<std::string>& names)
        : staged_(staged), names_(names) {}
    template <class T>
    void Member(const char* name, T& value) {
        // Members not named are skipped and keep the value the record already had.
        if (std::ranges::find(names_, name) == names_.end()) return;
        const auto found = staged_.find(name);
        if (found == staged_.end()) return;
        engine::json::FieldContext::Step step(context_, name);
        engine::json::ReadValue(*found, value, context_);
    }
    void Gap() {}

private:
    const nlohmann::json& staged_;
    const std::vector<std::string>& names_;
    engine::json::FieldContext context_{engine::json::NullMember::Rejected};
};

// The groups are listed by tab but stored by member, so a lookup is one search. The transparent
// comparison lets a string_view be looked up without making a string. emplace does not overwrite,
// so a name listed twice would keep its first tab.
const std::map<std::string, std::string, std::less<>>& SaveMemberTabs() {
    static const std::map<std::string, std::string, std::less<>> tabs = [] {
        std::map<std::string, std::string, std::less<>> table;
        const std::pair<const char*, std::vector<const char*>> groups[] = {
            {"Profile",
             {"AvatarId", "AvatarOwnedList", "CreateTimeString", "DeviceId", "FrameId", "FrameOwnedList",
              "LastLoginTimeString", "NewAvatarOwnedList", "NewFrameOwnedList", "NickName"}},
            {"Progress",
             {"ClaimWinFree", "DayPlayCount", "IsLoseFirst", "LevelDisplay", "LevelProgress",
              "TimePlayInGame"}},
            {"Resources",
             {"CurrentHeart", "InfiniteHeartTimeString", "LastGetFreeGoldTimeString", "MaxHeart"}},
            {"Gameplay",
             {"BoosterData", "GameResources", "MainMenuUpgradeData", "PlayerStats", "PlayerUpgradeStats",
              "SelectedHeroId"}},
        };
        for (const auto& [tab, members] : groups)
            for (const char* member : members) table.emplace(member, tab);
        return table;
    }();
    return tabs;
}

}  // namespace

// Scalars become bare text, lists, dictionaries and records JSON indented by two spaces, and null
// an empty text. An enumeration is shown as its number, which ParseValue accepts as well as a
// name.
std::string FormatValue(const nlohmann::json& value, const SaveTypeDescriptor& type) {
    if (value.is_null()) return {};
    switch (type.kind) {
        case SaveValueKind::String:
            return value.is_string() ? value.get<std::string>() : value.dump();
        case SaveValueKind::Boolean:
            return value.is_boolean() && value.get<bool>() ? "True" : "False";
        case SaveValueKind::FloatingPoint:
            // A value of another JSON kind is shown as it is, because get would throw on it.
            if (!value.is_number()) return value.dump();
            return type.bits == 32 ? ShortestText(value.get<float>()) : ShortestText(value.get<double>());
        case SaveValueKind::Integer:
        case SaveValueKind::Enumeration:
            return value.dump();
        case SaveValueKind::List:
        case SaveValueKind::Dictionary:
        case SaveValueKind::Record:
            break;
    }
    return value.dump(2);
}

// The inverse of FormatValue for typed text: it returns JSON that fits the type or throws
// SaveEditError with the member's name in front.
nlohmann::json ParseValue(std::string_view text, const SaveTypeDescriptor& type, std::string_view member) {
    // Handled before trimming, because spaces at the ends are part of a text value.
    if (type.kind == SaveValueKind::String) return std::string(text);
    const std::string_view trimmed = TrimmedEditText(text);
    switch (type.kind) {
        case SaveValueKind::Boolean:
            if (EqualsIgnoringCase(trimmed, "true")) return true;
            if (EqualsIgnoringCase(trimmed, "false")) return false;
            FailEdit(member, "expected True or False");
        case SaveValueKind::Enumeration: {
            // Names are tried first, in any letter case: for KeyType both "gold" and "1" give 1.
            for (const auto& [name, number] : type.enumValues)
                if (EqualsIgnoringCase(trimmed, name)) return number;
            // A number within the underlying type's range is accepted even when no name belongs to
            // it. The parser's own error is replaced by one that names the enumeration.
            try {
                return ParseWholeNumber(trimmed, type, member);
            } catch (const SaveEditError&) {
                FailEdit(member, fmt::format("'{}' is no value of {}", trimmed, type.typeName));
            }
        }
        case SaveValueKind::Integer:
            return ParseWholeNumber(trimmed, type, member);
        case SaveValueKind::FloatingPoint:
            return ParseFloatingPoint(trimmed, type, member);
        case SaveValueKind::String:
        case SaveValueKind::List:
        case SaveValueKind::Dictionary:
        case SaveValueKind::Record:
            break;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which is tested
    // next.
    nlohmann::json json = nlohmann::json::parse(trimmed, nullptr, false);
    if (json.is_discarded()) FailEdit(member, "malformed JSON");
    try {
        // Reads the JSON into a throwaway value of the type, so a wrong item deep in a list is
        // reported now and not first in ApplyTo.
        type.check(json);
    } catch (const RecordJsonError& error) {
        FailEdit(member, error.what());
    }
    return json;
}

// Works in two passes: a space goes between a lowercase and an uppercase letter, then "Id" becomes
// "ID". AvatarId turns into "Avatar Id" and then "Avatar ID".
std::string FriendlyFieldName(std::string_view name) {
    std::string spaced;
    for (size_t i = 0; i < name.size(); ++i) {
        spaced += name[i];
        if (i + 1 < name.size() && name[i] >= 'a' && name[i] <= 'z' && name[i + 1] >= 'A' &&
            name[i + 1] <= 'Z')
            spaced += ' ';
    }
    std::string labelled;
    for (size_t i = 0; i < spaced.size(); ++i) {
        if (spaced.compare(i, 2, "Id") == 0) {
            labelled += "ID";
            // Skips the "d", which the replacement has already covered.
            ++i;
        } else {
            labelled += spaced[i];
        }
    }
    return labelled;
}

// Used twice: GetFieldsForTab leaves these names out of the lists, and ApplyTo drops them even if
// their staged value was changed.
const std::set<std::string, std::less<>>& SaveRecordEditor::ProtectedFieldNames() {
    // The record's own names: the link members are saved as "googleId", "googleLinkedAt" and so on.
    static const std::set<std::string, std::less<>> names = {"TransactionDataList",
                                                             "SubscriptionDataList",
                                                             "PackAppearanceData",
                                                             "RemoveImperativeAds",
                                                             "IsNative",
                                                             "LastWeekBoughtWeekendSale",
                                                             "googleId",
                                                             "gameCenterId",
                                                             "googleLinkedAt",
                                                             "gameCenterLinkedAt",
                                                             "googleUnlinkedAt",
                                                             "gameCenterUnlinkedAt"};
    return names;
}

std::string SaveRecordEditor::GetTab(std::string_view member) {
    const auto& tabs = SaveMemberTabs();
    const auto found = tabs.find(member);
    return found == tabs.end() ? "Other" : found->second;
}

std::vector<const SaveMemberDescriptor*> SaveRecordEditor::GetFieldsForTab(std::string_view tab) {
    std::vector<const SaveMemberDescriptor*> fields;
    for (const SaveMemberDescriptor& member : SaveTypeOf<PlayerData>().members) {
        // CreateTimeString is only left out of the lists; it is not protected, so ApplyTo still
        // writes a staged change to it.
        if (ProtectedFieldNames().contains(member.name) || member.name == "CreateTimeString") continue;
        // The pointer leads into the static descriptor of PlayerData, so it stays valid after this
        // call.
        if (GetTab(member.name) == tab) fields.push_back(&member);
    }
    std::ranges::sort(fields, {}, &SaveMemberDescriptor::name);
    return fields;
}

// Finds protected members too, and gives null for an unknown name.
const SaveMemberDescriptor* SaveRecordEditor::FindField(std::string_view member) {
    for (const SaveMemberDescriptor& field : SaveTypeOf<PlayerData>().members)
        if (field.name == member) return &field;
    return nullptr;
}

// Both copies start equal, so any pending edits are discarded.
void SaveRecordEditor::Stage(const PlayerData& live) {
    baseline_ = record_json::WriteObject<nlohmann::json>(live);
    staged_ = baseline_;
}

// Merges per member. With baseline 5, staged 8 and live 6, the edit 8 stays and the baseline
// becomes 6; with staged still 5, the staged value follows to 6.
void SaveRecordEditor::Refresh(const PlayerData& live) {
    nlohmann::json current = record_json::WriteObject<nlohmann::json>(live);
    for (auto& [name, value] : current.items()) {
        const auto staged = staged_.find(name);
        const auto before = baseline_.find(name);
        // A member absent from either copy counts as unedited and takes the live value.
        const bool changed = staged != staged_.end() && before != baseline_.end() && *staged != *before;
        if (!changed) staged_[name] = value;
    }
    // Replaced only after the loop, which needs the old baseline to tell edits from live changes.
    baseline_ = std::move(current);
}

nlohmann::json& SaveRecordEditor::Staged(std::string_view member) {
    // An unknown name is inserted as null and then counts as changed, although ApplyTo has no
    // member to read it into.
    return staged_[std::string(member)];
}

// Compares values, not actions: an edit typed back to its baseline value is no longer a change.
std::vector<std::string> SaveRecordEditor::ChangedMembers() const {
    std::vector<std::string> changed;
    for (const auto& [name, value] : staged_.items()) {
        const auto before = baseline_.find(name);
        if (before == baseline_.end() || *before != value) changed.push_back(name);
    }
    return changed;
}

void SaveRecordEditor::ApplyTo(PlayerData& live) {
    std::vector<std::string> names = ChangedMembers();
    std::erase_if(names, [](const std::string& name) { return ProtectedFieldNames().contains(name); });
    // The reader may throw halfway through, so it fills a copy; the live record is assigned only
    // after the last member was read.
    PlayerData candidate = live;
    StagedMemberReader reader(staged_, names);
    PlayerData::Describe(reader, candidate);
    live = std::move(candidate);
    // Starts again from the record as applied, which empties the list of changes and also discards
    // staged edits of protected members.
    Stage(live);
}

}  // namespace game
