#pragma once

#include <map>
#include <string_view>

namespace game {

// A map of integers parsed from a short text such as {"1":30, "5":60} or 1:30,5:60; pieces that do not
// read as two integers are skipped.
class IntIntDictionaryWrapper {
public:
    explicit IntIntDictionaryWrapper(std::string_view zipData);

    // The map itself, not a copy.
    std::map<int, int>& ToDictionary() { return _entries; }

private:
    std::map<int, int> _entries;
};

}  // namespace game
