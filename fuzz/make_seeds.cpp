// Writes valid saves into a folder, as the starting corpus of the decoder fuzzer.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "data/records/member_bytes.h"
#include "data/records/player_data_codec.h"
#include "data/records/populated_player_data.h"

namespace {

void WriteSeed(const std::filesystem::path& folder, const std::string& name,
               const std::vector<uint8_t>& bytes) {
    std::ofstream out(folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The save with the first encoding of `record` replaced by `replacement`.
template <game::Record R>
std::vector<uint8_t> WithRecordBytes(std::vector<uint8_t> save, const R& record,
                                     const std::vector<uint8_t>& replacement) {
    const std::vector<uint8_t> original = game::Encode(record);
    const auto at = std::search(save.begin(), save.end(), original.begin(), original.end());
    if (at == save.end()) {
        std::cerr << "make_seeds: record not found in the save\n";
        std::exit(1);
    }
    const auto offset = at - save.begin();
    save.erase(at, at + static_cast<std::ptrdiff_t>(original.size()));
    save.insert(save.begin() + offset, replacement.begin(), replacement.end());
    return save;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_seeds <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const game::PlayerData populated = game::testing::PopulatedPlayerData();
    WriteSeed(folder, "populated.dat", game::EncodePlayerData(populated));
    WriteSeed(folder, "new_account.dat", game::EncodePlayerData(game::PlayerData{}));
    WriteSeed(folder, "forty_members.dat", game::testing::EncodePlainPrefix(populated, 40));
    WriteSeed(folder, "absent.dat", {0xFF});
    // Nested members stored at lengths other than their size: skipped, never misread.
    std::vector<uint8_t> oddLengths =
        WithRecordBytes(game::EncodePlayerData(populated), *populated.MainMenuUpgradeData,
                        {5, 4, 8, 4, 4, 1, 5, 0, 0, 0, 12, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 16, 0, 0, 0, 1});
    oddLengths = WithRecordBytes(std::move(oddLengths), *populated.HeroMasteryDataList->front(),
                                 {2, 2, 4, 0xAA, 0xBB, 3, 0, 0, 0});
    WriteSeed(folder, "odd_member_lengths.dat", oddLengths);
    // An owned item whose owner id is stated as 4 bytes (skipped, the rest read in place), a slot stored with
    // two members, and an absent element in the owned list.
    const game::EquipmentItemSaveData& item = *populated.EquipmentOwnedList->front();
    std::vector<uint8_t> equipment = WithRecordBytes(
        game::EncodePlayerData(populated), item,
        {5, 4, 4, 4, 1, 8, 7, 0, 0, 0, 0xEB, 3, 0, 0, 2, 0, 0, 0, 1, 0, 0x68, 0xE5, 0xCF, 0x8B, 1, 0, 0});
    equipment = WithRecordBytes(std::move(equipment), *populated.EquippedEquipmentSlotList->front(),
                                {2, 4, 8, 4, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0});
    WriteSeed(folder, "equipment_odd_member_lengths.dat", equipment);
    game::PlayerData withAbsentItem = populated;
    withAbsentItem.EquipmentOwnedList->insert(withAbsentItem.EquipmentOwnedList->begin() + 1, std::nullopt);
    WriteSeed(folder, "equipment_absent_item.dat", game::EncodePlayerData(withAbsentItem));
    // A pet offer's text stated one byte short of its encoding: the decode fails, never shifts later members.
    const game::PetOfferClaimData& claim = *populated.PetData->OfferClaims->front();
    std::vector<uint8_t> shortText = game::Encode(claim);
    --shortText[2];
    WriteSeed(folder, "text_length_mismatch.dat",
              WithRecordBytes(game::EncodePlayerData(populated), claim, shortText));
    // A pet's Shards stated as 2 bytes (skipped, the rest read in place), and equipped pet ids whose count
    // disagrees with their stated length (the decode fails).
    const game::PetProgressData& pet = *populated.PetData->Pets->front();
    std::vector<uint8_t> petRecord = game::Encode(pet);
    petRecord[2] = 2;
    petRecord.erase(petRecord.begin() + 10, petRecord.begin() + 12);
    WriteSeed(folder, "pet_odd_member_lengths.dat",
              WithRecordBytes(game::EncodePlayerData(populated), pet, petRecord));
    game::PlayerData shortIds = populated;
    shortIds.PetData->EquippedPetIds->push_back(9);
    std::vector<std::vector<uint8_t>> petMembers = game::testing::EncodeMembers(*shortIds.PetData);
    petMembers[1][0] = 3;
    game::ByteWriter petsOut;
    petsOut.WriteByte(static_cast<uint8_t>(petMembers.size()));
    for (const auto& member : petMembers) petsOut.WriteVarInt(static_cast<int32_t>(member.size()));
    for (const auto& member : petMembers) petsOut.WriteBytes(member.data(), member.size());
    const std::vector<uint8_t> petsRecord = petsOut.Take();
    WriteSeed(folder, "pet_ids_count_mismatch.dat",
              WithRecordBytes(game::EncodePlayerData(shortIds), *shortIds.PetData, petsRecord));
    return 0;
}
