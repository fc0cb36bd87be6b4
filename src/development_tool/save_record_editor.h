#pragma once

#include <nlohmann/json.hpp>

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/player_data.h"
#include "development_tool/save_record_descriptors.h"

namespace game {

// A text that does not parse for its member; what() names the member and the problem.
class SaveEditError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An input's text for a value: empty for an absent value, texts unchanged, simple values culture-independent
// ("True"/"False", a point as decimal separator), enumerations as their number, anything else as
// indented JSON.
std::string FormatValue(const nlohmann::json& value, const SaveTypeDescriptor& type);
// The value an input's text stands for; throws SaveEditError (naming `member`) when it does not parse.
nlohmann::json ParseValue(std::string_view text, const SaveTypeDescriptor& type,
                          std::string_view member = {});
// "SelectedHeroId" -> "Selected Hero ID".
std::string FriendlyFieldName(std::string_view name);

// The editor's working copy of the save record. Rows edit a staged copy (JSON, member by member); SAVE
// writes into the live record only the members that differ from what the rows were built from, all or
// nothing, and never the protected members (purchases, subscriptions, remove-ads, links, the test-account
// flag), which have no rows: a purchase or a link made while the editor is open survives SAVE.
class SaveRecordEditor {
public:
    static const std::set<std::string, std::less<>>& ProtectedFieldNames();
    // The tab a member of the save record is shown on; "Other" for every name not listed.
    static std::string GetTab(std::string_view member);
    // The save record's editable members of a tab, by name.
    static std::vector<const SaveMemberDescriptor*> GetFieldsForTab(std::string_view tab);
    static const SaveMemberDescriptor* FindField(std::string_view member);

    // Takes the live record as what the rows show (the editor was shown).
    void Stage(const PlayerData& live);
    // A tab is rebuilt: members not changed in the editor show the live record's current values again.
    void Refresh(const PlayerData& live);
    // The staged value of a member of the save record.
    nlohmann::json& Staged(std::string_view member);
    // Members whose staged value differs from the live one the rows were built from.
    std::vector<std::string> ChangedMembers() const;
    // Writes every changed member that is not protected into a copy of the live record, then the copy into
    // the live record: a member that does not convert throws RecordJsonError (naming it) and nothing is
    // written. Afterwards the staged copy is the live record.
    void ApplyTo(PlayerData& live);

private:
    nlohmann::json baseline_ = nlohmann::json::object();
    nlohmann::json staged_ = nlohmann::json::object();
};

}  // namespace game
