#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/scene/behaviour.h"
#include "engine/text/font.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Authoring tools: review and edit a screen's widgets in bulk. Each manager keeps one record per widget
// under its object with the settings wanted; set operations change only the records, apply operations
// write them to the widgets. Records of widgets destroyed since the last refresh are skipped.
namespace game::utilities {

struct ImageReferenceData {
    engine::Ref<engine::Image> image;
    // Empty: keep the image's sprite.
    std::string newSprite;
    std::string path;
    bool newRaycastTarget = true;
    bool newMaskable = true;
    bool isSelected = false;
};

struct TMPTextReferenceData {
    engine::Ref<engine::Text> text;
    std::string path;
    bool isSelected = false;
    // Shown for review; never written back.
    std::string newTextContent;
    // nullptr: keep the label's font.
    std::shared_ptr<engine::Font> newFont;
    float newFontSize = 0;
    bool newEnableAutoSizing = false;
    float newFontSizeMin = 0;
    float newFontSizeMax = 0;
    bool newEnableWordWrapping = false;
    bool newRichText = false;
    bool newParseEscapeCharacters = false;
    bool newEnableKerning = false;
    bool newRaycastTarget = true;
    bool newMaskable = true;
};

// The path of the widget on object as the managers record it: the object's name after its ancestors'
// joined with "/", up to (not including) the manager's object, or up to the root when the manager's
// object is not above it (a widget on the manager's own object).
std::string ReferencePath(const engine::GameObject& object, const engine::GameObject& manager);

class ImageReferenceManager : public engine::Behaviour {
public:
    std::vector<ImageReferenceData> imageReferences;

    // Records every image on this object and below, inactive ones included, in depth-first order.
    void RefreshReferences();
    void ApplyAllSprites();
    void ApplyAllProperties();
    void ApplySelectedProperties();
    void SelectAll(bool selected);
    int32_t GetSelectedCount() const;
    void SetAllRaycastTarget(bool value);
    void SetAllMaskable(bool value);
    void SetAllBoth(bool raycast, bool maskable);
    void SetSelectedRaycastTarget(bool value);
    void SetSelectedMaskable(bool value);
    void SetSelectedBoth(bool raycast, bool maskable);
    void SetSelectedSprite(std::string sprite);
};

class TMPTextReferenceManager : public engine::Behaviour {
public:
    std::vector<TMPTextReferenceData> textReferences;

    // Records every label on this object and below, inactive ones included, in depth-first order.
    void RefreshReferences();
    void ApplyAllProperties();
    void ApplySelectedProperties();
    void SelectAll(bool selected);
    int32_t GetSelectedCount() const;
    void SetAllRaycastTarget(bool value);
    void SetAllMaskable(bool value);
    void SetAllUIProperties(bool raycast, bool maskable);
    void SetAllAutoSizing(bool value);
    void SetAllWordWrapping(bool value);
    void SetAllRichText(bool value);
    void SetAllParseEscapeCharacters(bool value);
    void SetAllKerning(bool value);
    void SetSelectedRaycastTarget(bool value);
    void SetSelectedMaskable(bool value);
    void SetSelectedUIProperties(bool raycast, bool maskable);
    void SetSelectedAutoSizing(bool value);
    void SetSelectedWordWrapping(bool value);
    void SetSelectedRichText(bool value);
    void SetSelectedParseEscapeCharacters(bool value);
    void SetSelectedKerning(bool value);
    void SetSelectedFont(std::shared_ptr<engine::Font> font);

    // Writes a record's settings to its label (the text excepted); nothing when the label is gone.
    static void ApplyDataToText(const TMPTextReferenceData& data);
};

}  // namespace game::utilities
