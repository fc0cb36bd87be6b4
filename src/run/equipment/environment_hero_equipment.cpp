/*
 * Lets the current hero wear equipment meshes by rebuilding each source renderer's bone list on
 * his own skeleton. BindHero indexes his bones by name and the source model by mesh, then gives
 * his resolver the slot renderers and a callback that leads to BindRenderer. The callback
 * remembers the binding count, which both binding and unbinding raise, so an outdated one returns
 * false. LateUpdate keeps the source skeleton on the hero, or unbinds once he is destroyed or
 * inactive.
 */
#include "run/equipment/environment_hero_equipment.h"

#include <utility>

#include "engine/anim/animator.h"
#include "hero/player_control.h"
#include "run/equipment/equipment_visual_resolver.h"
#include "run/gameplay_manager.h"

namespace game {
namespace {

// The visual's world scale over the parent's, per axis; an axis where the parent's is 0 stays undivided.
engine::Vector3 ScaleUnderParent(engine::Vector3 wanted, const engine::Transform* parent) {
    if (parent == nullptr) return wanted;
    const engine::Vector3 parentScale = parent->lossyScale();
    // Dividing cancels what the parent will multiply in again: a wanted 2 under a parent scale of
    // 4 gives a local 0.5, which shows as 2.
    for (int axis = 0; axis < 3; ++axis) {
        if (parentScale[axis] != 0.0f) wanted[axis] /= parentScale[axis];
    }
    return wanted;
}

}  // namespace

// --- Lifecycle ---

void EnvironmentHeroEquipment::Awake() {
    engine::Transform* rig = sourceRig.Get();
    if (rig == nullptr) return;
    // The skeleton follows the hero; an animator of its own would fight that.
    if (auto* animator = rig->gameObject()->GetComponent<engine::anim::Animator>()) animator->SetSpeed(0.0f);
    HideSlotRenderers();
    rig->gameObject()->SetActive(true);
}

void EnvironmentHeroEquipment::Start() {
    const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
    if (gameplay) BindHero(gameplay->CurrentPlayer());
}

void EnvironmentHeroEquipment::LateUpdate() {
    // The flag is needed because a destroyed hero reads as null just like one never bound; it lets
    // the cleanup run once and then rest.
    if (!heroRemembered_) return;
    PlayerControl* hero = boundHero_.Get();
    if (hero != nullptr && hero->gameObject()->activeInHierarchy()) {
        AlignSourceRig();
    } else {
        UnbindHero();
    }
}

void EnvironmentHeroEquipment::OnDestroy() {
    UnbindHero();
}

// Points the copied links at the clone's own objects, so a copy does not drive the template's
// skeleton and renderers.
void EnvironmentHeroEquipment::OnCloned(const engine::CloneMap& clones) {
    sourceRig.Remap(clones);
    sourceEquipmentModel.Remap(clones);
    for (SourceSlot& slot : slots) {
        for (auto& renderer : slot.Renderers) renderer.Remap(clones);
    }
}

// --- Binding ---

void EnvironmentHeroEquipment::BindHero(PlayerControl* hero) {
    if (hero != nullptr && hero == boundHero_.Get() && boundResolver_) return;
    // Also runs for a null hero, so passing null simply releases the current one.
    UnbindHero();
    if (hero == nullptr || !sourceRig) return;
    EquipmentVisualResolver* resolver = hero->gameObject()->GetComponent<EquipmentVisualResolver>();
    engine::Transform* visual = hero->visual.Get();
    if (resolver == nullptr || visual == nullptr) return;

    heroBones_.clear();
    IndexHeroBones(*visual);
    IndexSourceModel();
    EquipmentVisualResolver::RenderersByType renderers;
    for (const SourceSlot& slot : slots) {
        auto& list = renderers[slot.EquipmentType];
        if (!list) list = std::make_shared<EquipmentVisualResolver::RendererList>();
        for (const auto& link : slot.Renderers) {
            // An unset link still adds a null entry, which keeps the list positions in line with
            // the slots.
            list->emplace_back(link.Get());
            if (link) link->gameObject()->SetActive(false);
        }
    }
    // The hero, visual and binding number are stored before the resolver gets the callback, which
    // would return false without them.
    boundHero_ = engine::Ref<PlayerControl>(hero);
    boundResolver_ = engine::Ref<EquipmentVisualResolver>(resolver);
    heroVisual_ = engine::Ref<engine::Transform>(visual);
    heroRemembered_ = true;
    AlignSourceRig();
    const uint32_t binding = ++binding_;
    resolver->SetRuntimeSkinnedRenderers(
        std::move(renderers),
        [self = engine::Ref<EnvironmentHeroEquipment>(this), binding](
            const std::shared_ptr<const engine::Mesh>& mesh, engine::SkinnedMeshRenderer& renderer) {
            return self && self->binding_ == binding && self->BindRenderer(mesh, renderer);
        });
}

void EnvironmentHeroEquipment::UnbindHero() {
    if (EquipmentVisualResolver* resolver = boundResolver_.Get())
        resolver->SetRuntimeSkinnedRenderers({}, nullptr);
    boundHero_ = {};
    boundResolver_ = {};
    heroVisual_ = {};
    heroRemembered_ = false;
    heroBones_.clear();
    ++binding_;
    HideSlotRenderers();
}

void EnvironmentHeroEquipment::IndexHeroBones(engine::Transform& bone) {
    const auto [entry, added] = heroBones_.try_emplace(bone.gameObject()->name(), &bone);
    // A name seen twice is kept with a null entry rather than removed, so a third bone of that
    // name cannot claim it and MapBone refuses it instead of guessing.
    if (!added) entry->second = {};
    for (int i = 0; i < bone.childCount(); ++i) IndexHeroBones(*bone.GetChild(i));
}

void EnvironmentHeroEquipment::IndexSourceModel() {
    if (modelIndexed_) return;
    // Set before the model is looked at, so a missing model is not searched for again. Where
    // renderers share a mesh, the first one found is kept.
    modelIndexed_ = true;
    const engine::GameObject* model = sourceEquipmentModel.Get();
    if (model == nullptr) return;
    for (engine::SkinnedMeshRenderer* renderer :
         model->GetComponentsInChildren<engine::SkinnedMeshRenderer>(/*includeInactive=*/true)) {
        if (renderer->sharedMesh()) modelRenderersByMesh_.try_emplace(renderer->sharedMesh().get(), renderer);
    }
}

void EnvironmentHeroEquipment::HideSlotRenderers() const {
    for (const SourceSlot& slot : slots) {
        for (const auto& renderer : slot.Renderers) {
            if (renderer) renderer->gameObject()->SetActive(false);
        }
    }
}

void EnvironmentHeroEquipment::AlignSourceRig() {
    engine::Transform* rig = sourceRig.Get();
    const engine::Transform* visual = heroVisual_.Get();
    if (rig == nullptr || visual == nullptr) return;
    rig->SetPosition(visual->position());
    rig->SetRotation(visual->rotation());
    rig->SetLocalScale(ScaleUnderParent(visual->lossyScale(), rig->parent()));
}

// --- The binder ---

bool EnvironmentHeroEquipment::BindRenderer(const std::shared_ptr<const engine::Mesh>& mesh,
                                            engine::SkinnedMeshRenderer& renderer) {
    if (mesh == nullptr || !heroVisual_) return false;
    const auto source = modelRenderersByMesh_.find(mesh.get());
    const engine::SkinnedMeshRenderer* model =
        source != modelRenderersByMesh_.end() ? source->second.Get() : nullptr;
    if (model == nullptr) return false;
    engine::Transform* root = MapBone(model->rootBone.Get());
    if (root == nullptr) return false;
    // Every bone is mapped before the renderer is touched, in the model's order, because the
    // mesh's skin weights refer to bones by index.
    std::vector<engine::Transform*> bones;
    bones.reserve(model->bones().size());
    for (const auto& bone : model->bones()) {
        engine::Transform* mapped = MapBone(bone.Get());
        if (mapped == nullptr) return false;
        bones.push_back(mapped);
    }
    renderer.SetBones(bones);
    renderer.rootBone = root;
    renderer.SetLocalBounds(model->localBounds());
    return true;
}

engine::Transform* EnvironmentHeroEquipment::MapBone(engine::Transform* sourceBone) {
    if (sourceBone == nullptr) return nullptr;
    // The source skeleton's root stands for the hero's visual whatever the two are called, and
    // this ends the climb through the parents.
    if (sourceBone == sourceRig.Get()) return heroVisual_.Get();
    const std::string& name = sourceBone->gameObject()->name();
    if (const auto found = heroBones_.find(name); found != heroBones_.end()) return found->second.Get();
    // Missing parents are made first. If the hero has A but lacks B and its child C, mapping C
    // makes B under A, then C under B. A bone outside the source skeleton with no matching
    // ancestor runs out of parents and gives null.
    engine::Transform* parent = MapBone(sourceBone->parent());
    if (parent == nullptr) return nullptr;
    engine::GameObject* added = engine::GameObject::Create(name, parent->gameObject()->scene());
    engine::Transform* bone = added->transform();
    bone->SetParent(parent, false);
    bone->SetLocalPosition(sourceBone->localPosition());
    bone->SetLocalRotation(sourceBone->localRotation());
    bone->SetLocalScale(sourceBone->localScale());
    // Recorded so that the next renderer using this bone shares it instead of making another.
    heroBones_.emplace(name, bone);
    return bone;
}

}  // namespace game
