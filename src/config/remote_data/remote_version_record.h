#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// What the installed version holds: the files it installed and the files it rejected, by name and hash, so
// that a later start knows a rejected file by its hash and does not fetch it again.
struct CommittedFiles {
    std::map<std::string, std::string, std::less<>> installed;
    std::map<std::string, std::string, std::less<>> rejected;
    bool operator==(const CommittedFiles&) const = default;
};

// The installed data version. Replacing its file in one atomic rename is what installs a version: the
// record then names the staged files the version takes in (each renamed from name + ".tmp" over name) and
// the files it drops, until those steps are done and it is written again without them.
struct VersionRecord {
    int masterVersion = 0;
    int maxStageId = 0;
    CommittedFiles files;
    std::vector<std::string> staged;
    std::vector<std::string> removed;
    bool operator==(const VersionRecord&) const = default;
};

std::string ToText(const VersionRecord& record);
// Throws std::exception for a text that is not a record or holds a negative number; names of no known
// data file kind are dropped, so a record never reaches a path outside the data files.
VersionRecord ParseVersionRecord(std::string_view text);

}  // namespace game
