/*
 * Exercises MappedList with an enum key that a selector takes from each item. A table of failure
 * cases compares the exact thrown type, the parameter name and the message, while the later tests
 * cover replacing through the indexer, operations on whole pairs, and the order in which views,
 * enumerator and CopyTo present the entries. Tests start from the same two entries, Banner then
 * Interstitial, which leaves Rewarded as the key that is absent at first.
 */
#include "core/mapped_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace game {
namespace {

enum class AdType { Banner, Interstitial, Rewarded };

std::string ToText(AdType type) {
    switch (type) {
        case AdType::Banner:
            return "Banner";
        case AdType::Interstitial:
            return "Interstitial";
        case AdType::Rewarded:
            return "Rewarded";
    }
    // Reached only by a value outside the three enumerators. The switch has no default, so a
    // compiler can warn when a new enumerator is not handled.
    return "";
}

struct AdUnit {
    AdType type;
    std::string id;
    // Compares both type and id, so two units with the same key can still be unequal. The pair
    // tests need this to tell {Banner, "b"} from {Banner, "other"}.
    friend bool operator==(const AdUnit&, const AdUnit&) = default;
};

using AdList = MappedList<AdType, AdUnit>;
const AdList::KeySelector kByType = [](const AdUnit& unit) { return unit.type; };

// Builds a new list for each call, so a failure case can try to change it without affecting the
// cases after it.
AdList TwoUnits() {
    return AdList(std::vector<AdUnit>{{AdType::Banner, "b"}, {AdType::Interstitial, "i"}}, kByType);
}

struct FailureCase {
    const char* operation;
    std::function<void()> run;
    // A reference is enough because the objects typeid yields live until the program ends.
    const std::type_info& kind;
    std::string paramName;
    std::string message;
};

TEST(MappedListTest, FailuresCarryTheirKindParameterAndMessage) {
    // These inputs are declared ahead of the table because its lambdas capture them by reference
    // and run later, in the loop.
    const std::vector<AdUnit> duplicated{{AdType::Banner, "1"}, {AdType::Banner, "2"}};
    const std::vector<AdUnit*> withNull{nullptr};
    const std::vector<std::optional<int>> withEmpty{1, std::nullopt};
    const FailureCase cases[] = {
        {"create, no list", [] { AdList(nullptr, kByType); }, typeid(ArgumentNullException), "list",
         "List cannot be null"},
        {"create, no selector", [] { AdList(std::vector<AdUnit>{}, nullptr); }, typeid(ArgumentNullException),
         "keySelecttor", "Key selector cannot be null"},
        {"create, list missing and no selector", [] { AdList(nullptr, nullptr); },
         typeid(ArgumentNullException), "list", "List cannot be null"},
        {"create, null pointer item",
         [&] {
             // The selector answers 0 for a null pointer instead of dereferencing it, so the
             // expected failure has to come from the list's own check.
             MappedList<int, AdUnit*>(withNull, [](AdUnit* const& unit) { return unit == nullptr ? 0 : 1; });
         },
         typeid(ArgumentException), "list", "List contains null items"},
        {"create, empty optional item",
         [&] { MappedList<int, std::optional<int>>(withEmpty, [](const std::optional<int>&) { return 0; }); },
         typeid(ArgumentException), "list", "List contains null items"},
        {"create, duplicate", [&] { AdList(duplicated, kByType); }, typeid(ArgumentException), "list",
         "Duplicate key found: Banner"},
        {"create, duplicate int key",
         [] {
             MappedList<int, int>(std::vector<int>{42, 42}, [](const int& v) { return v; });
         },
         typeid(ArgumentException), "list", "Duplicate key found: 42"},
        {"read absent key", [] { (void)TwoUnits()[AdType::Rewarded]; }, typeid(KeyNotFoundException), "",
         "Key 'Rewarded' not found in the mapped list."},
        {"read from empty list", [] { (void)AdList(std::vector<AdUnit>{}, kByType)[AdType::Banner]; },
         typeid(KeyNotFoundException), "", "Key 'Banner' not found in the mapped list."},
        {"write absent key",
         [] {
             // Unlike std::map, writing through an absent key must throw rather than insert an
             // entry.
             TwoUnits()[AdType::Rewarded] = AdUnit{AdType::Rewarded, "r"};
         },
         typeid(KeyNotFoundException), "", "Key 'Rewarded' not found in the mapped list."},
        {"add present key", [] { TwoUnits().Add(AdType::Banner, AdUnit{}); }, typeid(ArgumentException),
         "key", "Key 'Banner' already exists in the mapped list."},
        {"add present pair",
         [] {
             // The braces form one pair, which picks the single-argument Add. Its failure names
             // "item", where the two-argument form names "key".
             TwoUnits().Add({AdType::Interstitial, AdUnit{}});
         },
         typeid(ArgumentException), "item", "Key 'Interstitial' already exists in the mapped list."},
        {"copy to no array", [] { TwoUnits().CopyTo(nullptr, 0); }, typeid(ArgumentNullException), "array",
         "Array cannot be null"},
        {"copy to negative index",
         [] {
             // Five slots are plenty for two entries, so the negative index alone causes the
             // failure.
             std::vector<std::pair<AdType, AdUnit>> array(5);
             TwoUnits().CopyTo(&array, -1);
         },
         typeid(ArgumentOutOfRangeException), "arrayIndex", "Invalid array index"},
        {"copy to array one short",
         [] {
             // Two entries from index 2 need slots 2 and 3, but the last slot is 2.
             std::vector<std::pair<AdType, AdUnit>> array(3);
             TwoUnits().CopyTo(&array, 2);
         },
         typeid(ArgumentOutOfRangeException), "arrayIndex", "Invalid array index"},
        {"reset the enumerator", [] { TwoUnits().GetEnumerator().Reset(); }, typeid(NotSupportedException),
         "", "Specified method is not supported."},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.operation);
        try {
            c.run();
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no failure";
        } catch (const Exception& failure) {
            // Through a reference, typeid gives the dynamic type, so a derived or base exception
            // does not pass for the expected one.
            EXPECT_EQ(typeid(failure), c.kind);
            EXPECT_EQ(failure.ParamName(), c.paramName);
            EXPECT_EQ(failure.Message(), c.message);
        }
    }
}

TEST(MappedListTest, IndexerReplacesOnlyExistingKeys) {
    AdList list = TwoUnits();
    list[AdType::Banner] = AdUnit{AdType::Banner, "new"};
    EXPECT_EQ(list[AdType::Banner].id, "new");
    EXPECT_EQ(list.Count(), 2u);

    AdUnit found;
    EXPECT_TRUE(list.TryGetValue(AdType::Interstitial, found));
    EXPECT_EQ(found.id, "i");
    EXPECT_FALSE(list.TryGetValue(AdType::Rewarded, found));
    EXPECT_FALSE(list.IsReadOnly());
}

TEST(MappedListTest, PairOperationsCompareTheValue) {
    AdList list = TwoUnits();
    // The key is present but the value differs, so neither Contains nor Remove may match on the
    // key alone.
    const AdList::Pair stale{AdType::Banner, {AdType::Banner, "other"}};
    EXPECT_FALSE(list.Contains(stale));
    EXPECT_FALSE(list.Remove(stale));
    EXPECT_TRUE(list.ContainsKey(AdType::Banner));

    EXPECT_TRUE(list.Remove({AdType::Banner, {AdType::Banner, "b"}}));
    // The matching pair was removed just above, so nothing is left under this key.
    EXPECT_FALSE(list.Remove(AdType::Banner));
    EXPECT_EQ(list.Count(), 1u);
}

TEST(MappedListTest, EnumerationAndViewsFollowTheEntries) {
    AdList list = TwoUnits();
    // Taken before the changes on purpose: read afterwards, the view must show the list's current
    // entries.
    auto keys = list.Keys();
    list.Remove(AdType::Banner);
    list.Add(AdType::Rewarded, {AdType::Rewarded, "r"});  // takes the freed first slot

    std::vector<AdType> seenKeys(keys.begin(), keys.end());
    EXPECT_EQ(seenKeys, (std::vector<AdType>{AdType::Rewarded, AdType::Interstitial}));

    // Two entries from index 1 fill slots 1 and 2, an exact fit.
    std::vector<std::pair<AdType, AdUnit>> array(3);
    list.CopyTo(&array, 1);
    EXPECT_EQ(array[1].second.id, "r");
    EXPECT_EQ(array[2].second.id, "i");

    // Collects both walks in turn, so the expected ids hold the same order twice.
    std::vector<std::string> ids;
    for (auto enumerator = list.GetEnumerator(); enumerator.MoveNext();)
        ids.push_back(enumerator.Current().second.id);
    for (const AdUnit& unit : list.Values()) ids.push_back(unit.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"r", "i", "r", "i"}));

    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_TRUE(list.Keys().empty());
}

}  // namespace
}  // namespace game
