#include <gtest/gtest.h>

#include "app/feature_links.h"

namespace {

// Every test sees the save holder and the configuration wired to the features, as the game's set-up
// leaves them.
class LinkedFeatures : public ::testing::Environment {
public:
    void SetUp() override { game::LinkFeatures(); }
};

const ::testing::Environment* const kLinkedFeatures = ::testing::AddGlobalTestEnvironment(new LinkedFeatures);

}  // namespace
