/*
 * Checks two managers that list the images and labels at and below their object as editable
 * records and write the records back on request. A refresh fills the records from the widgets, set
 * calls change only the records, and apply calls carry them over to the widgets. The order
 * therefore matters: a refresh has to come before any set, and a set shows nothing until an apply.
 * The fixture hides part of the tree before the refresh, so inactive widgets are covered as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "ui/text/reference_managers.h"

namespace game::utilities {
namespace {

using engine::GameObject;

GameObject* Child(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::Create(name);
    object->SetParent(parent, false);
    return object;
}

// root / screen (manager, image) / panel (inactive) / { icon (image), title (label) }
class ReferenceManagersTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* root = GameObject::Create("root");
        screen = Child("screen", root);
        screen->AddComponent<engine::Image>()->SetSprite("backdrop");
        GameObject* panel = Child("panel", screen);
        icon = Child("icon", panel)->AddComponent<engine::Image>();
        icon->SetSprite("coin");
        // Differs from the setting on the screen's image, so a record that held a fixed value
        // instead of the widget's would be noticed.
        icon->SetRaycastTarget(false);
        title = Child("title", panel)->AddComponent<engine::Text>();
        title->SetText("Shop");
        panel->SetActive(false);
        // The manager shares its object with an image, which makes that image the first record and
        // the icon the second; the tests index by this order.
        images = screen->AddComponent<ImageReferenceManager>();
        texts = screen->AddComponent<TMPTextReferenceManager>();
        images->RefreshReferences();
        texts->RefreshReferences();
    }

    std::vector<std::string> ImagePaths() const {
        std::vector<std::string> paths;
        for (const auto& data : images->imageReferences) paths.push_back(data.path);
        return paths;
    }

    engine::TestHost host;
    GameObject* screen = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* title = nullptr;
    ImageReferenceManager* images = nullptr;
    TMPTextReferenceManager* texts = nullptr;
};

TEST_F(ReferenceManagersTest, RecordsCarryPathsBelowTheManagerAndTheFullPathOnItsOwnObject) {
    EXPECT_EQ(ImagePaths(), (std::vector<std::string>{"root/screen", "panel/icon"}));
    // A second refresh has to replace the records; appending would leave four.
    images->RefreshReferences();
    EXPECT_EQ(ImagePaths(), (std::vector<std::string>{"root/screen", "panel/icon"}));
    EXPECT_EQ(images->imageReferences[1].newSprite, "coin");
    EXPECT_FALSE(images->imageReferences[1].newRaycastTarget);
    ASSERT_EQ(texts->textReferences.size(), 1u);
    EXPECT_EQ(texts->textReferences[0].path, "panel/title");
    EXPECT_EQ(texts->textReferences[0].newTextContent, "Shop");
}

TEST_F(ReferenceManagersTest, SetsChangeOnlyRecordsUntilApplied) {
    // Leaves false in both records, the unselected one included, which later shows that the apply
    // calls touch only what they are meant to.
    images->SetAllBoth(false, false);
    EXPECT_TRUE(icon->maskable());
    images->imageReferences[1].isSelected = true;
    EXPECT_EQ(images->GetSelectedCount(), 1);
    images->SetSelectedSprite("");
    // The arguments are raycast target and then maskable, and only the icon's record is selected
    // at this point.
    images->SetSelectedBoth(true, false);
    images->ApplySelectedProperties();
    EXPECT_EQ(icon->sprite(), "coin");  // no sprite wanted: kept
    EXPECT_TRUE(icon->raycastTarget());
    EXPECT_FALSE(icon->maskable());
    EXPECT_TRUE(screen->GetComponent<engine::Image>()->maskable());  // not selected
    images->imageReferences[0].newSprite = "night";
    images->ApplyAllSprites();
    EXPECT_EQ(screen->GetComponent<engine::Image>()->sprite(), "night");
    // This record still holds false from the first call, so a sprite apply that also wrote the
    // other settings would turn it off.
    EXPECT_TRUE(screen->GetComponent<engine::Image>()->raycastTarget());  // sprites only
}

TEST_F(ReferenceManagersTest, LabelsTakeTheirSettingsButNeverTheEditedText) {
    // Refers to an element inside the manager's vector, so it must not be used after another
    // refresh.
    TMPTextReferenceData& record = texts->textReferences[0];
    record.newTextContent = "Edited";
    record.newFontSize = 50;
    texts->SetAllRichText(false);
    texts->SetAllKerning(false);
    // Selection has to come before the selected-only call below, which would otherwise find no
    // record to change.
    texts->SelectAll(true);
    texts->SetSelectedUIProperties(false, false);
    texts->ApplyAllProperties();
    EXPECT_EQ(title->text(), "Shop");
    EXPECT_FLOAT_EQ(title->fontSize(), 50);
    EXPECT_FALSE(title->richText());
    EXPECT_FALSE(title->enableKerning());
    EXPECT_FALSE(title->raycastTarget());
    EXPECT_FALSE(title->maskable());
}

TEST_F(ReferenceManagersTest, AppliesSkipWidgetsDestroyedSinceTheRefresh) {
    // Destroys the widgets at once while their records stay, so the applies below meet records
    // whose widget is gone.
    engine::DestroyImmediate(icon->gameObject());
    engine::DestroyImmediate(title->gameObject());
    images->SetAllRaycastTarget(false);
    images->ApplyAllProperties();
    // The selected-only apply is a separate call, so it is run over the dead record too.
    images->SelectAll(true);
    images->ApplySelectedProperties();
    texts->ApplyAllProperties();
    // The surviving widget still gets its new setting, and applying does not remove the dead
    // record from the list.
    EXPECT_FALSE(screen->GetComponent<engine::Image>()->raycastTarget());
    EXPECT_EQ(images->imageReferences.size(), 2u);
}

}  // namespace
}  // namespace game::utilities
