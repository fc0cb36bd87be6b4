/*
 * Writes the title of an inventory zone and gives up the sample card that sits inside it. The
 * overloads for type, rarity and set each work out a text and end in the string_view overload,
 * which alone touches the label. The sample card can be taken once, so that its owner may reuse it
 * as an ordinary card.
 */
#include "screens/equipment/equipment_type_zone_view.h"

#include <cctype>
#include <string>

#include "config/equipment_set_config_so.h"
#include "core/text/text_utility.h"
#include "engine/scene/game_object.h"
#include "equipment/equipment_item_view.h"

namespace game {
namespace {

std::string_view SetTypeName(EquipmentSetType setType) {
    switch (setType) {
        case EquipmentSetType::None:
            return "None";
        case EquipmentSetType::Undying:
            return "Undying";
        case EquipmentSetType::BloodReaper:
            return "BloodReaper";
        case EquipmentSetType::Fortune:
            return "Fortune";
    }
    // Reached only by a value outside the enumerators above.
    return "Unknown";
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

std::string Uppered(std::string_view text) {
    std::string uppered(text);
    for (char& c : uppered) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return uppered;
}

}  // namespace

EquipmentItemView* EquipmentTypeZoneView::TakeTemplateItem() {
    if (templateTaken_) return nullptr;
    // Set before the search, so a later call cannot take a card that has since been placed in this
    // zone, even if the first call found none.
    templateTaken_ = true;
    for (EquipmentItemView* card : gameObject()->GetComponentsInChildren<EquipmentItemView>(true)) {
        card->gameObject()->SetActive(false);
        return card;
    }
    return nullptr;
}

void EquipmentTypeZoneView::SetData(std::string_view title) {
    // Without a linked label the title is dropped silently.
    if (equipmentTypeTitle) equipmentTypeTitle->SetText(std::string(title));
}

void EquipmentTypeZoneView::SetData(EquipmentType type) {
    switch (type) {
        case EquipmentType::HeadArmor:
            return SetData(std::string_view("HEAD ARMOR"));
        case EquipmentType::BodyArmor:
            return SetData(std::string_view("BODY ARMOR"));
        case EquipmentType::HandArmor:
            return SetData(std::string_view("HAND ARMOR"));
        case EquipmentType::Boots:
            return SetData(std::string_view("BOOTS"));
        case EquipmentType::Ring:
            return SetData(std::string_view("RING"));
        case EquipmentType::Amulet:
            return SetData(std::string_view("AMULET"));
    }
    SetData(EquipmentTypeName(type));
}

void EquipmentTypeZoneView::SetData(RarityType rarity) {
    // A rarity named "Mythic" is looked up as "rarity_mythic".
    const std::string key = "rarity_" + Lowered(RarityTypeName(rarity));
    const std::string text = TextUtility::GetI2(key);
    SetData(text == key ? std::string(RarityTypeName(rarity)) : text);
}

void EquipmentTypeZoneView::SetData(EquipmentSetType setType, const EquipmentSetConfigSO* setConfig) {
    const EquipmentSetDefinition* definition = nullptr;
    // A missing config, an unknown set and an empty name key all lead to the fallback below.
    if (setConfig != nullptr && setConfig->TryGet(setType, definition) && definition != nullptr &&
        !definition->NameKey.empty()) {
        SetData(TextUtility::GetI2(definition->NameKey));
        return;
    }
    // BloodReaper gives "BLOODREAPER SET"; the words are not split.
    SetData(Uppered(SetTypeName(setType)) + " SET");
}

}  // namespace game
