/*
 * Collects the images or texts under an object into editable records and writes those records back
 * on request. RefreshReferences rebuilds the list from the components' present state; the setters
 * change records alone, and the components follow only when an Apply method runs. Selection is a
 * flag in each record that narrows setters and Apply calls to a subset. Small templates hold the
 * loops that both managers share.
 */
#include "ui/text/reference_managers.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace game::utilities {

namespace {

// Runs change over every record, or every selected one.
template <class Record, class Change>
void ForEach(std::vector<Record>& records, bool selectedOnly, Change change) {
    // Walks the live vector, so change may edit a record but must not add or remove any, which
    // would invalidate the loop.
    for (Record& record : records) {
        if (!selectedOnly || record.isSelected) change(record);
    }
}

// The member pointer chooses the field, so one loop serves all the setters. Value is deduced from
// both the pointer and the argument, so the argument's type must match the field's exactly.
template <class Record, class Value>
void SetField(std::vector<Record>& records, bool selectedOnly, Value Record::*field, const Value& value) {
    ForEach(records, selectedOnly, [&](Record& record) { record.*field = value; });
}

template <class Record>
int32_t CountSelected(const std::vector<Record>& records) {
    return static_cast<int32_t>(std::count_if(records.begin(), records.end(),
                                              [](const Record& record) { return record.isSelected; }));
}

// Writes one record to its image and skips a record whose image is null. An empty newSprite leaves
// the current sprite in place, so applying a record cannot clear it. The two flags have no such
// "unset" state and are written as they are.
void ApplyImage(const ImageReferenceData& data, bool spriteOnly) {
    engine::Image* image = data.image.Get();
    if (image == nullptr) return;
    if (!data.newSprite.empty()) image->SetSprite(data.newSprite);
    if (spriteOnly) return;
    image->SetRaycastTarget(data.newRaycastTarget);
    image->SetMaskable(data.newMaskable);
}

}  // namespace

// Walks up from the object, putting each parent's name in front, and stops below the manager: Icon
// inside Panel under the manager gives Panel/Icon. When the manager is not among the ancestors the
// path runs to the root; this includes the manager's own object, since the walk starts at its
// parent.
std::string ReferencePath(const engine::GameObject& object, const engine::GameObject& manager) {
    std::string path = object.name();
    for (const engine::Transform* at = object.transform()->parent(); at != nullptr; at = at->parent()) {
        if (at == manager.transform()) break;
        path = at->gameObject()->name() + "/" + path;
    }
    return path;
}

// Discards the old records together with their selection and any edits not yet applied. Each new
// record starts with its image's present values, so applying straight afterwards changes nothing.
void ImageReferenceManager::RefreshReferences() {
    imageReferences.clear();
    for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(true)) {
        // This reference holds only until the next emplace_back may move the records, so each one
        // is filled within its own turn.
        ImageReferenceData& data = imageReferences.emplace_back();
        data.image = image;
        data.newSprite = image->sprite();
        data.path = ReferencePath(*image->gameObject(), *gameObject());
        data.newRaycastTarget = image->raycastTarget();
        data.newMaskable = image->maskable();
    }
}

// Leaves edits to the raycast and maskable flags waiting in the records; the two property methods
// below write those along with the sprite.
void ImageReferenceManager::ApplyAllSprites() {
    ForEach(imageReferences, false, [](const ImageReferenceData& data) { ApplyImage(data, true); });
}

void ImageReferenceManager::ApplyAllProperties() {
    ForEach(imageReferences, false, [](const ImageReferenceData& data) { ApplyImage(data, false); });
}

void ImageReferenceManager::ApplySelectedProperties() {
    ForEach(imageReferences, true, [](const ImageReferenceData& data) { ApplyImage(data, false); });
}

// The filter has to be off here: with it on, only records already selected would be reached, and
// selecting could never add one.
void ImageReferenceManager::SelectAll(bool selected) {
    SetField(imageReferences, false, &ImageReferenceData::isSelected, selected);
}

int32_t ImageReferenceManager::GetSelectedCount() const {
    return CountSelected(imageReferences);
}

void ImageReferenceManager::SetAllRaycastTarget(bool value) {
    SetField(imageReferences, false, &ImageReferenceData::newRaycastTarget, value);
}

void ImageReferenceManager::SetAllMaskable(bool value) {
    SetField(imageReferences, false, &ImageReferenceData::newMaskable, value);
}

// The two passes touch different fields, so their order does not matter.
void ImageReferenceManager::SetAllBoth(bool raycast, bool maskable) {
    SetAllRaycastTarget(raycast);
    SetAllMaskable(maskable);
}

void ImageReferenceManager::SetSelectedRaycastTarget(bool value) {
    SetField(imageReferences, true, &ImageReferenceData::newRaycastTarget, value);
}

void ImageReferenceManager::SetSelectedMaskable(bool value) {
    SetField(imageReferences, true, &ImageReferenceData::newMaskable, value);
}

void ImageReferenceManager::SetSelectedBoth(bool raycast, bool maskable) {
    SetSelectedRaycastTarget(raycast);
    SetSelectedMaskable(maskable);
}

// An empty string makes the next apply keep the selected images' sprites, because ApplyImage skips
// it.
void ImageReferenceManager::SetSelectedSprite(std::string sprite) {
    SetField(imageReferences, true, &ImageReferenceData::newSprite, sprite);
}

// As with the images, a refresh drops pending edits and selection, then reads each text's present
// settings so that an unedited record is harmless to apply.
void TMPTextReferenceManager::RefreshReferences() {
    textReferences.clear();
    for (engine::Text* text : gameObject()->GetComponentsInChildren<engine::Text>(true)) {
        TMPTextReferenceData& data = textReferences.emplace_back();
        data.text = text;
        data.path = ReferencePath(*text->gameObject(), *gameObject());
        data.newTextContent = text->text();
        data.newFont = text->font();
        data.newFontSize = text->fontSize();
        data.newEnableAutoSizing = text->enableAutoSizing();
        data.newFontSizeMin = text->fontSizeMin();
        data.newFontSizeMax = text->fontSizeMax();
        data.newEnableWordWrapping = text->wrap();
        data.newRichText = text->richText();
        data.newParseEscapeCharacters = text->parseCtrlCharacters();
        data.newEnableKerning = text->enableKerning();
        data.newRaycastTarget = text->raycastTarget();
        data.newMaskable = text->maskable();
    }
}

// Skips a record whose text is null, and keeps the current font when the record has none. The
// other settings are written unconditionally, so a change made directly on the text after the last
// refresh is overwritten by the recorded value.
void TMPTextReferenceManager::ApplyDataToText(const TMPTextReferenceData& data) {
    engine::Text* text = data.text.Get();
    if (text == nullptr) return;
    if (data.newFont) text->SetFont(data.newFont);
    text->SetFontSize(data.newFontSize);
    text->SetEnableAutoSizing(data.newEnableAutoSizing);
    // The limits are written even with auto sizing off, so they are in place if it is switched on
    // later.
    text->SetFontSizeMin(data.newFontSizeMin);
    text->SetFontSizeMax(data.newFontSizeMax);
    text->SetWrap(data.newEnableWordWrapping);
    text->SetRichText(data.newRichText);
    text->SetParseCtrlCharacters(data.newParseEscapeCharacters);
    text->SetEnableKerning(data.newEnableKerning);
    text->SetRaycastTarget(data.newRaycastTarget);
    text->SetMaskable(data.newMaskable);
}

void TMPTextReferenceManager::ApplyAllProperties() {
    // Passed as a plain function pointer, which works because the method is static and needs
    // nothing but the record.
    ForEach(textReferences, false, &ApplyDataToText);
}

// Does nothing when no record is selected.
void TMPTextReferenceManager::ApplySelectedProperties() {
    ForEach(textReferences, true, &ApplyDataToText);
}

// Reaches records whatever their flag, so passing false clears the selection and GetSelectedCount
// then returns 0.
void TMPTextReferenceManager::SelectAll(bool selected) {
    SetField(textReferences, false, &TMPTextReferenceData::isSelected, selected);
}

int32_t TMPTextReferenceManager::GetSelectedCount() const {
    return CountSelected(textReferences);
}

// The paired setters from here on differ only in field and filter: the All form passes false, the
// Selected form true. A further property needs a record field, a read in RefreshReferences and a
// write in ApplyDataToText besides its pair of setters.
void TMPTextReferenceManager::SetAllRaycastTarget(bool value) {
    SetField(textReferences, false, &TMPTextReferenceData::newRaycastTarget, value);
}

void TMPTextReferenceManager::SetSelectedRaycastTarget(bool value) {
    SetField(textReferences, true, &TMPTextReferenceData::newRaycastTarget, value);
}

void TMPTextReferenceManager::SetAllMaskable(bool value) {
    SetField(textReferences, false, &TMPTextReferenceData::newMaskable, value);
}

void TMPTextReferenceManager::SetSelectedMaskable(bool value) {
    SetField(textReferences, true, &TMPTextReferenceData::newMaskable, value);
}

// Only the switch changes; the recorded font size and its limits stay as they were.
void TMPTextReferenceManager::SetAllAutoSizing(bool value) {
    SetField(textReferences, false, &TMPTextReferenceData::newEnableAutoSizing, value);
}

void TMPTextReferenceManager::SetSelectedAutoSizing(bool value) {
    SetField(textReferences, true, &TMPTextReferenceData::newEnableAutoSizing, value);
}

void TMPTextReferenceManager::SetAllWordWrapping(bool value) {
    SetField(textReferences, false, &TMPTextReferenceData::newEnableWordWrapping, value);
}

void TMPTextReferenceManager::SetSelectedWordWrapping(bool value) {
    SetField(textReferences, true, &TMPTextReferenceData::newEnableWordWrapping, value);
}

void TMPTextReferenceManager::SetAllRichText(bool value) {
    SetField(textReferences, false, &TMPTextReferenceData::newRichText, value);
}

void TMPTextReferenceManager::SetSelectedRichText(bool value) {
    SetField(textReferences, true, &TMPTextReferenceData::newRichText, value);
}

void TMPTextReferenceManager::SetAllParseEscapeCharacters(bool value) {
    SetField(textReferences, false, &TMPTextReferenceData::newParseEscapeCharacters, value);
}

void TMPTextReferenceManager::SetSelectedParseEscapeCharacters(bool value) {
    SetField(textReferences, true, &TMPTextReferenceData::newParseEscapeCharacters, value);
}

void TMPTextReferenceManager::SetAllKerning(bool value) {
    SetField(textReferences, false, &TMPTextReferenceData::newEnableKerning, value);
}

void TMPTextReferenceManager::SetSelectedKerning(bool value) {
    SetField(textReferences, true, &TMPTextReferenceData::newEnableKerning, value);
}

void TMPTextReferenceManager::SetAllUIProperties(bool raycast, bool maskable) {
    SetAllRaycastTarget(raycast);
    SetAllMaskable(maskable);
}

// Both passes use the same selection, since neither setter touches isSelected.
void TMPTextReferenceManager::SetSelectedUIProperties(bool raycast, bool maskable) {
    SetSelectedRaycastTarget(raycast);
    SetSelectedMaskable(maskable);
}

// A null font makes the next apply keep the selected texts' fonts. Otherwise each selected record
// shares ownership of the font until another is set or a refresh clears the list.
void TMPTextReferenceManager::SetSelectedFont(std::shared_ptr<engine::Font> font) {
    SetField(textReferences, true, &TMPTextReferenceData::newFont, font);
}

}  // namespace game::utilities
