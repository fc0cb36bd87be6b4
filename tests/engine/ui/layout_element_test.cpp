/*
 * Checks that a LayoutElement's preferred width starts unset, that zero counts as a set size, and
 * that NaN or a negative value unsets a size.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/test_host.h"
#include "engine/ui/layout_element.h"

namespace engine::testing {
namespace {

TEST(LayoutElementTest, SizesStartUnsetAndBadValuesUnsetThem) {
    TestHost host;
    auto* element = GameObject::Create("cell")->AddComponent<LayoutElement>();
    EXPECT_FALSE(LayoutElement::IsSet(element->preferredWidth()));
    EXPECT_EQ(element->layoutPriority(), 1);
    element->SetPreferredWidth(120);
    element->SetFlexibleHeight(0);
    element->SetMinHeight(40);
    EXPECT_EQ(element->preferredWidth(), 120.0f);
    EXPECT_TRUE(LayoutElement::IsSet(element->flexibleHeight()));
    // Both sizes held valid values, 120 and 40, so the bad ones must clear them and not merely be
    // ignored.
    element->SetPreferredWidth(std::nanf(""));
    element->SetMinHeight(-3);
    EXPECT_EQ(element->preferredWidth(), LayoutElement::kUnset);
    EXPECT_EQ(element->minHeight(), LayoutElement::kUnset);
}

}  // namespace
}  // namespace engine::testing
