#include "app/pet_options.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "config/pet_database_loading.h"
#include "config/pet_database_so.h"

namespace game {
namespace {

TEST(PetOptionsTest, TheShippedCatalogueIsOkAndABrokenPetIsNamed) {
    const std::shared_ptr<PetDatabaseSO> database =
        LoadPetDatabase(OSTIV_CONTENT_DIR, std::make_shared<HeartConfigSO>());
    ASSERT_NE(database, nullptr);
    std::ostringstream ok;
    EXPECT_EQ(app::ReportPetContent(database.get(), ok), 0);
    EXPECT_EQ(ok.str(), "content: pets ok\n");

    database->Pets.front()->BaseAttack = std::numeric_limits<float>::quiet_NaN();
    std::ostringstream broken;
    EXPECT_EQ(app::ReportPetContent(database.get(), broken), 1);
    EXPECT_NE(broken.str().find("content: error: Pet Pet_BirdPet: BaseAttack must be finite and positive.\n"),
              std::string::npos)
        << broken.str();
    EXPECT_EQ(broken.str().find("pets ok"), std::string::npos);

    std::ostringstream missing;
    EXPECT_EQ(app::ReportPetContent(nullptr, missing), 1);
}

}  // namespace
}  // namespace game
