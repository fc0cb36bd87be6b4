/*
 * Maps enumeration types to lists of name and number pairs through specializations of one
 * template, chosen at compile time. The descriptor builder asks for the list by type and stores
 * it, and the save editor matches typed text against the names in list order. Apart from the
 * screen kinds, the pairs are written out here, so a value added to such an enumeration needs its
 * pair too, or it can be entered only as its number.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/layer_type.h"
#include "data/records/card_type.h"
#include "data/records/equipment_type.h"
#include "data/records/key_type.h"
#include "data/records/resource_data.h"
#include "events/carnival/challenge_type.h"

namespace game {

using EnumValueList = std::vector<std::pair<std::string, int64_t>>;

// The value names of an enumeration of the save records, in declaration order. An enumeration without a
// table here is edited as its number.
template <class E>
struct EnumValueNames {
    // An empty list is a valid answer: the type still compiles, and its text is then parsed as a
    // whole number only.
    static EnumValueList Values() { return {}; }
};

template <>
struct EnumValueNames<ResourceTypes> {
    static EnumValueList Values() {
        return {{"Gold", 0},
                {"Gem", 1},
                {"Ruby", 2},
                {"Sun", 3},
                {"Diamond", 4},
                {"Key", 5},
                {"Egg", 6},
                {"Food", 7},
                {"FortuneEquipmentToken", 8},
                {"FortunePetToken", 9},
                {"FortuneSpinToken", 10}};
    }
};

template <>
struct EnumValueNames<EquipmentType> {
    static EnumValueList Values() {
        return {{"HeadArmor", 0}, {"BodyArmor", 1}, {"HandArmor", 2},
                {"Boots", 3},     {"Ring", 4},      {"Amulet", 5}};
    }
};

template <>
struct EnumValueNames<KeyType> {
    static EnumValueList Values() { return {{"Silver", 0}, {"Gold", 1}}; }
};

template <>
struct EnumValueNames<CardType> {
    static EnumValueList Values() {
        return {{"None", 0},
                {"EnergyCard", 1},
                {"GemCard", 2},
                {"EnergyChallengeCard", 3},
                {"EquipmentChallengeCard", 4},
                {"AllChallengeCard", 5},
                {"PetCard", 6},
                {"SpeedCard", 7}};
    }
};

template <>
struct EnumValueNames<ChallengeType> {
    // List position is not the value here: Energy comes second but stands for 2, and 1 has no
    // name.
    static EnumValueList Values() { return {{"None", 0}, {"Energy", 2}, {"Equipment", 3}, {"Pet", 4}}; }
};

// Every named screen kind, from the screens' own name table.
EnumValueList LayerTypeValueNames();

template <>
struct EnumValueNames<LayerType> {
    static EnumValueList Values() { return LayerTypeValueNames(); }
};

}  // namespace game
