/*
 * Checks the menu previews of CameraControl: the hero shown through a camera of its own, and the
 * equipped pets drawn one by one into cells of a shared atlas. A test usually selects a bottom-bar
 * tab, switches a preview on, and then reads the cameras, materials or recorded render requests
 * back. The hero tests work on the hero standing in the menu, while the pet tests supply their own
 * actors through the static EnvironmentControl::PetActors callbacks. Switching a preview off must
 * undo what it changed, so several tests also compare the state afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "config/hero_database.h"
#include "engine/fx/material.h"
#include "engine/fx/particle_system_renderer.h"
#include "engine/fx/renderer.h"
#include "preview_fixture.h"
#include "progression/hero_selection_service.h"
#include "run/environment_control.h"

namespace game::testing {
namespace {

// --- Hero panel ---

class HeroPanelTest : public PreviewFixture {
protected:
    // A playable shipped hero other than the selected one.
    const HeroConfig* OtherHero() const {
        // The selected hero can be null, in which case the first one with a prefab will do. The
        // result points into the hero database, which keeps ownership, and is null when no other
        // hero has a prefab.
        const HeroConfig* selected = HeroSelectionService::SelectedHeroConfig();
        for (const auto& hero : holder->HeroDatabase->HeroConfigs()) {
            if (holder->HeroDatabase->GetHeroPrefab(hero->HeroID()) != nullptr &&
                (selected == nullptr || hero->HeroID() != selected->HeroID()))
                return hero.get();
        }
        return nullptr;
    }
};

// Follows one preview from start to end. While it is on, the hero camera draws into the preview
// texture and the main camera is off; when it ends, the selected hero must stand in the menu
// again.
TEST_F(HeroPanelTest, AnotherHeroReplacesTheMenuHeroAndTheSelectedOneReturns) {
    const HeroConfig* selected = HeroSelectionService::SelectedHeroConfig();
    const HeroConfig* other = OtherHero();
    ASSERT_NE(selected, nullptr);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(Hero(), nullptr);
    SelectTab(BottomBarTabType::Hero);
    control->SetHeroLayerPreview(other, true);
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(Hero()->HeroId(), other->HeroID());
    EXPECT_TRUE(control->IsPreviewCameraActive());
    EXPECT_TRUE(heroCamera->enabled());
    EXPECT_EQ(heroCamera->targetTexture, control->heroPreviewTexture);
    EXPECT_FALSE(control->targetCamera->enabled()) << "the panel covers the main camera";
    // Starts as None so that the value checked below must have been written by the call.
    BottomBarTabType tab = BottomBarTabType::None;
    EXPECT_TRUE(control->TryGetActiveHeroPreviewTab(tab));
    EXPECT_EQ(tab, BottomBarTabType::Hero);

    // The other hero is passed again, but with false it is the selected hero that comes back.
    control->SetHeroLayerPreview(other, false);
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(Hero()->HeroId(), selected->HeroID());
    EXPECT_FALSE(control->IsPreviewCameraActive());
    EXPECT_FALSE(heroCamera->gameObject()->activeSelf());
}

TEST_F(HeroPanelTest, AnUnplayableHeroMeansNoPreview) {
    // Built from the hero data alone, so it has an id but no asset record to take a prefab from.
    HeroConfig unplayable(OtherHero()->Data());
    ASSERT_FALSE(unplayable.IsPlayable()) << "without an asset record";
    // Remembered to show that the refused request leaves the hero in the menu alone instead of
    // removing him first.
    const int standing = Hero()->HeroId();
    SelectTab(BottomBarTabType::Hero);
    control->SetHeroLayerPreview(&unplayable, true);
    EXPECT_FALSE(control->IsPreviewCameraActive());
    EXPECT_EQ(Hero()->HeroId(), standing);
    BottomBarTabType tab = BottomBarTabType::None;
    EXPECT_FALSE(control->TryGetActiveHeroPreviewTab(tab));
}

// Covers the two ways a material can carry an outline, by float properties and by a keyword,
// beside one with none. Only materials with an outline are swapped for a copy, and the originals
// have to come back when the preview ends.
TEST_F(HeroPanelTest, OneOutlineFreeCopyPerMaterialWhileThePanelShows) {
    auto outlined = std::make_shared<engine::Material>("body", "");
    outlined->SetFloat("_Outline", 1.0f);
    outlined->SetFloat("_OutlineWidth", 0.3f);
    outlined->SetColor("_BaseColor", {1, 0, 0, 1});
    auto keyworded = std::make_shared<engine::Material>("cape", "");
    keyworded->EnableKeyword("OUTLINE");
    auto plain = std::make_shared<engine::Material>("eyes", "");
    auto* body = Hero()->gameObject()->AddComponent<engine::MeshRenderer>();
    body->SetSharedMaterials({outlined, plain, keyworded});
    // An inactive child that shares the outlined material with the body. It shows that the search
    // includes inactive objects and that a shared source leads to a shared copy.
    engine::GameObject* hidden = engine::GameObject::Create("sword");
    hidden->SetParent(Hero()->gameObject());
    hidden->SetActive(false);
    auto* sword = hidden->AddComponent<engine::MeshRenderer>();
    sword->SetSharedMaterials({outlined});

    SelectTab(BottomBarTabType::Equipment);
    control->SetHeroEquipmentPreviewActive(true);
    ASSERT_TRUE(control->IsPreviewCameraActive());
    // Slot order is kept: 0 is the outlined material, 1 the plain one and 2 the keyworded one.
    const std::shared_ptr<engine::Material> copy = body->sharedMaterials()[0];
    ASSERT_NE(copy, outlined);
    EXPECT_EQ(sword->sharedMaterial(), copy) << "inactive renderers too, one copy per material";
    EXPECT_EQ(body->sharedMaterials()[1], plain) << "no outline: kept";
    EXPECT_EQ(copy->GetFloat("_Outline"), 0.0f);
    EXPECT_EQ(copy->GetFloat("_OutlineWidth"), 0.0f);
    EXPECT_EQ(copy->GetColor("_BaseColor"), (engine::Vector4{1, 0, 0, 1}));
    EXPECT_FALSE(body->sharedMaterials()[2]->IsKeywordEnabled("OUTLINE"));
    EXPECT_FALSE(copy->GetShaderPassEnabled("Outline"));
    EXPECT_EQ(outlined->GetFloat("_Outline"), 1.0f) << "the source is untouched";

    // The source changes while its copy is in use. The refresh has to bring over the new colour
    // and then clear the outline again, because the source still has _Outline at 1.
    outlined->SetColor("_BaseColor", {0, 1, 0, 1});
    control->RefreshHeroEquipmentPreviewVisual();
    EXPECT_EQ(body->sharedMaterials()[0], copy) << "the cached copy is refreshed, not remade";
    EXPECT_EQ(copy->GetColor("_BaseColor"), (engine::Vector4{0, 1, 0, 1}));
    EXPECT_EQ(copy->GetFloat("_Outline"), 0.0f);

    control->SetHeroEquipmentPreviewActive(false);
    EXPECT_EQ(body->sharedMaterials()[0], outlined) << "restored";
    EXPECT_EQ(sword->sharedMaterial(), outlined);
}

// Both previews are requested, so only the selected tab decides whose rotation counts. A turn sent
// for Equipment while Hero is selected is dropped, and the same turn sent for Hero is applied in
// full.
TEST_F(HeroPanelTest, RotatingFromAnotherTabThanTheSelectedOneDoesNothing) {
    SelectTab(BottomBarTabType::Hero);
    control->SetHeroEquipmentPreviewActive(true);
    control->SetHeroLayerPreview(HeroSelectionService::SelectedHeroConfig(), true);
    const float before = HeroYaw();
    control->RotateHeroPreviewYaw(30.0f, BottomBarTabType::Equipment);
    EXPECT_EQ(HeroYaw(), before);
    control->RotateHeroPreviewYaw(30.0f, BottomBarTabType::Hero);
    EXPECT_NEAR(Turn(before, HeroYaw()), 30.0f, 0.01f);
}

TEST_F(HeroPanelTest, ReturningHomeTurnsTheHeroBackToHisDefaultFacing) {
    SelectTab(BottomBarTabType::Equipment);
    control->SetHeroEquipmentPreviewActive(true);
    const float facing = HeroYaw();
    control->RotateHeroPreviewYaw(90.0f, BottomBarTabType::Equipment);
    ASSERT_NEAR(Turn(facing, HeroYaw()), 90.0f, 0.01f);
    SelectTab(BottomBarTabType::Home);
    EXPECT_FALSE(control->IsPreviewCameraActive());
    EXPECT_TRUE(control->targetCamera->enabled());
    host.Step(3);  // past the half second
    // Compares directions instead of yaw angles, since 180 and -180 degrees are the same facing
    // but different numbers.
    const engine::Vector3 forward = Hero()->visual->localRotation() * engine::VectorMath::Forward;
    EXPECT_NEAR(glm::length(forward - engine::Vector3(0, 0, -1)), 0.0f, 1e-3f) << "the default facing";
}

// --- Pet atlas ---

class PetAtlasTest : public PreviewFixture {
protected:
    // Puts the slots 3 units apart along x and routes the pet callbacks to this fixture. The
    // control's pet previews then see whatever wanted and makeBody say at the time of the sync.
    PetAtlasTest() {
        for (int slot = 0; slot < CameraControl::PetSlotCount; ++slot) {
            engine::GameObject* place = engine::GameObject::Create("PetSlot");
            place->transform()->SetPosition({static_cast<float>(slot) * 3.0f, 0.0f, 0.0f});
            arena->petSlots.emplace_back(place->transform());
        }
        EnvironmentControl::PetActors.wantedPetId = [this](int slot) { return wanted[slot]; };
        EnvironmentControl::PetActors.createActor = [this](int petId, engine::Transform& /*slot*/) {
            engine::GameObject* actor = engine::GameObject::Create("Pet");
            // The body is added before the actor is returned, so its renderers exist by the time
            // the slot uses it. An empty makeBody leaves a bare actor.
            if (makeBody) makeBody(*actor, petId);
            return actor;
        };
    }
    // The callbacks capture this fixture and PetActors is static, so they are dropped before the
    // fixture goes away.
    ~PetAtlasTest() override { EnvironmentControl::PetActors = {}; }

    // Only records the wish; the sync then asks for it through wantedPetId and creates the actor.
    // The slot indexes wanted directly and must be 0 to 2.
    void Equip(int slot, int petId) {
        wanted[slot] = petId;
        arena->SyncPetActors();
    }

    static void MeshBody(engine::GameObject& actor, int /*petId*/) {
        // Centre at height 1 and size 1 by 2 by 1, so the largest half-size is 1, which the
        // framing test counts on.
        actor.AddComponent<engine::MeshRenderer>()->SetLocalBounds(engine::Bounds({0, 1, 0}, {1, 2, 1}));
    }

    // Counts the draws requested from the pet camera since the test began, one for each pet drawn.
    int RenderCount() const { return static_cast<int>(petCamera->renderRequests().size()); }

    // 0 stands for no pet: with only slot 0 equipped, a forced render adds a single request.
    int wanted[3] = {0, 0, 0};
    std::function<void(engine::GameObject&, int)> makeBody = MeshBody;
};

// The atlas is 768 wide and split into three equal cells of 256. The rectangle a slot is drawn
// into and the one handed out for display have to agree, otherwise the menu would show a
// neighbour's pet.
TEST_F(PetAtlasTest, EachSlotHasItsCellAndOutOfRangeSlotsHaveNone) {
    for (int slot = 0; slot < 3; ++slot) Equip(slot, 10 + slot);
    control->SetPetEquipPreviewActive(true);
    ASSERT_TRUE(control->IsPetPreviewActive());
    ASSERT_NE(control->PetPreviewAtlas(), nullptr);
    EXPECT_EQ(control->PetPreviewAtlas()->width(), 768);
    EXPECT_EQ(control->PetPreviewAtlas()->name(), CameraControl::kPetPreviewAtlasName);
    EXPECT_EQ(petCamera->cullingMask, 1 << 7) << "no \"Pet\" layer: 7";
    EXPECT_FALSE(petCamera->enabled()) << "rendered by hand";

    std::shared_ptr<engine::RenderTexture> texture;
    // Starts with non-zero values so that a refused slot is seen to clear the output, not merely
    // to leave it alone.
    engine::Rect uv{1, 1, 1, 1};
    // The nearest invalid indexes on either side of 0 to 2.
    for (int slot : {-1, 3}) {
        EXPECT_FALSE(control->TryGetPetEquipSlotPreview(slot, texture, uv)) << slot;
        EXPECT_EQ(texture, nullptr);
        EXPECT_EQ(uv, (engine::Rect{0, 0, 0, 0})) << slot;
    }
    for (int slot = 0; slot < 3; ++slot) {
        ASSERT_TRUE(control->TryGetPetEquipSlotPreview(slot, texture, uv)) << slot;
        EXPECT_EQ(texture, control->PetPreviewAtlas());
        EXPECT_EQ(uv, (engine::Rect{static_cast<float>(slot) / 3, 0, 1.0f / 3, 1})) << slot;
    }
    const auto& requests = petCamera->renderRequests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].viewport, (engine::Rect{1.0f / 3, 0, 1.0f / 3, 1}));
    EXPECT_EQ(petCamera->viewportRect, (engine::Rect{0, 0, 1, 1})) << "reset after the renders";
    const CameraControl::PetSlotPreviewState& state = control->PetSlotState(0);
    EXPECT_NEAR(state.OrthoSize, 1.22f, 1e-4f) << "largest half-size 1";
    EXPECT_NEAR(state.ClipDistance, 6.0f, 1e-4f);
    EXPECT_NEAR(requests[0].farClipPlane, 15.0f, 1e-4f);
}

// Turned by -90 degrees about x, the pet's forward points straight up and has no horizontal part
// to place the camera by. The view then falls back to looking along +z, with the usual tilt of 12
// and -15 degrees on top.
TEST_F(PetAtlasTest, APetFacingStraightUpIsFramedFromMinusZ) {
    makeBody = [](engine::GameObject& actor, int petId) {
        MeshBody(actor, petId);
        actor.transform()->SetRotation(engine::VectorMath::Euler(-90.0f, 0.0f, 0.0f));
    };
    Equip(0, 10);
    control->SetPetEquipPreviewActive(true);
    ASSERT_EQ(RenderCount(), 1);
    const engine::Quaternion expected = engine::VectorMath::LookRotation({0, 0, 1}, engine::VectorMath::Up) *
                                        engine::VectorMath::Euler(12.0f, -15.0f, 0.0f);
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(glm::dot(petCamera->renderRequests()[0].rotation, expected)), 1.0f, 1e-4f);
}

// Pet 10 has nothing but particles, which do not count as a body, so its slot has no picture. Pet
// 11 has a mesh renderer without bounds set; it is still drawn, with fixed framing values instead
// of ones computed from its size.
TEST_F(PetAtlasTest, OnlyParticlesMeanNoPictureAndSizelessRenderersGetTheDefaultFrame) {
    makeBody = [](engine::GameObject& actor, int petId) {
        if (petId == 10) actor.AddComponent<engine::ParticleSystemRenderer>();
        if (petId == 11) actor.AddComponent<engine::MeshRenderer>();
    };
    Equip(0, 10);
    Equip(1, 11);
    control->SetPetEquipPreviewActive(true);
    std::shared_ptr<engine::RenderTexture> texture;
    engine::Rect uv;
    EXPECT_FALSE(control->TryGetPetEquipSlotPreview(0, texture, uv)) << "particles only";
    ASSERT_TRUE(control->TryGetPetEquipSlotPreview(1, texture, uv));
    EXPECT_EQ(control->PetSlotState(1).OrthoSize, 0.85f);
    EXPECT_EQ(control->PetSlotState(1).ClipDistance, 6.0f);
}

TEST_F(PetAtlasTest, UnforcedRendersWaitForTheIntervalAndChangesRenderAtOnce) {
    Equip(0, 10);
    control->SetPetEquipPreviewActive(true);
    ASSERT_EQ(RenderCount(), 1) << "forced when it starts";
    // All ten calls fall within the same frame, so the interval since the forced render cannot
    // have passed.
    for (int i = 0; i < 10; ++i) control->RenderPetEquipPreview(false);
    EXPECT_EQ(RenderCount(), 1) << "no real time has passed";
    host.Step();
    EXPECT_EQ(RenderCount(), 2) << "a frame later, after all updates";
    control->NotifyPetEquipPreviewChanged();
    EXPECT_EQ(RenderCount(), 3) << "forced by the change";

    // Leaving the tab and switching the preview off ends it: the atlas is let go and the camera
    // object is deactivated.
    SelectTab(BottomBarTabType::Home);
    control->SetPetEquipPreviewActive(false);
    EXPECT_FALSE(control->IsPetPreviewActive());
    EXPECT_EQ(control->PetPreviewAtlas(), nullptr) << "released";
    EXPECT_FALSE(petCamera->gameObject()->activeSelf());
}

// While one pet is drawn the others are hidden, and afterwards each renderer must get back the
// flag it had. Simply enabling them all would switch on the second one, which was disabled before
// the preview. Both slots are drawn all the same.
TEST_F(PetAtlasTest, OtherPetsAreHiddenOnlyForTheirNeighboursDraw) {
    Equip(0, 10);
    Equip(1, 11);
    auto* first = arena->GetPetActor(0)->GetComponent<engine::MeshRenderer>();
    auto* second = arena->GetPetActor(1)->GetComponent<engine::MeshRenderer>();
    second->SetEnabled(false);
    control->SetPetEquipPreviewActive(true);
    EXPECT_TRUE(first->enabled());
    EXPECT_FALSE(second->enabled()) << "each keeps its own flag";
    EXPECT_EQ(RenderCount(), 2);
}

}  // namespace
}  // namespace game::testing
