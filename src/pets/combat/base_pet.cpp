/*
 * Moves, turns and animates one pet, either bobbing in the main menu or under orders from the
 * pets' combat. Update picks the mode from the game state: in the menu it runs the bob, and on the
 * first frame outside it calls BeginCombat. In a run it only sets the animator's speed, while
 * movement, turning and firing come from calls made by others. State and the frame of the last
 * shot together tell whether an attack is still showing, which keeps Follow from turning the pet
 * in the middle of it.
 */
#include "pets/combat/base_pet.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "config/pet_database_so.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/state_name_hash.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/game_object.h"
#include "engine/time.h"
#include "hero/player_control.h"
#include "pets/combat/pet_combat_runtime.h"
#include "pets/pet_system.h"
#include "run/gameplay_manager.h"

namespace game {

namespace {

// Playing a state takes its full path with the layer, while the animator's state info is compared
// by the short name, hence two hashes of one state.
constexpr int kAttackStateHash = engine::StateNameToId("Base Layer.Attack");
constexpr int kAttackShortHash = engine::StateNameToId("Attack");
// Compared with squared lengths, so it stands for a distance of 0.0001 units.
constexpr float kTinyStepSquared = 1e-8f;
constexpr float kTwoPi = 2.f * engine::Mathf::PI;
constexpr std::string_view kIdleClipSuffix = "_idle";

bool FiniteAndPositive(float value) {
    return std::isfinite(value) && value > 0.f;
}

bool EndsWithIdle(const std::string& name) {
    if (name.size() < kIdleClipSuffix.size()) return false;
    const std::string_view tail = std::string_view(name).substr(name.size() - kIdleClipSuffix.size());
    // Only the clip's side is lowered, so the suffix constant must stay lower case. The cast
    // matters because tolower is undefined for negative char values.
    return std::equal(tail.begin(), tail.end(), kIdleClipSuffix.begin(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// The angle between two rotations in degrees; 0 when they (nearly) agree.
float AngleBetween(const engine::Quaternion& a, const engine::Quaternion& b) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped. Without that, equal facings could read as 360 degrees apart.
    const float dot = std::abs(a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z);
    if (dot > 0.999999f) return 0.f;
    return 2.f * std::acos(std::min(dot, 1.f)) * engine::Mathf::Rad2Deg;
}

}  // namespace

void BasePet::Awake() {
    flightRotation_ = transform()->localRotation();
    engine::anim::Animator* model = animator.Get();
    if (model == nullptr) return;
    // Code places the pet, so motion baked into clips must not move it as well.
    model->SetApplyRootMotion(false);
    idleStateHash_ = 0;
    if (const engine::anim::AnimatorControllerPtr& controller = model->controller()) {
        // The first matching clip wins, and its state is taken to bear the clip's name: "Cat_Idle"
        // gives "Base Layer.Cat_Idle". PlayIdle checks that such a state exists before using it.
        for (const std::string& clip : controller->ClipNames()) {
            if (!EndsWithIdle(clip)) continue;
            idleStateHash_ = engine::StateNameToId("Base Layer." + clip);
            break;
        }
    }
}

// Leads the links to this copy's own muzzle and animator instead of those of the object it was
// cloned from.
void BasePet::OnCloned(const engine::CloneMap& clones) {
    muzzle.Remap(clones);
    animator.Remap(clones);
}

bool BasePet::IsAttackAnimationPlaying() const {
    const engine::anim::Animator* model = animator.Get();
    if (State != PetState::Attack || model == nullptr || !model->gameObject()->activeInHierarchy())
        return false;
    // The animator may not report the attack state right after Fire, so the frame of the shot and
    // the next one count regardless: fired on frame 200, frames 200 and 201 are true.
    if (engine::Time::frameCount() - fireFrame_ <= 1) return true;
    if (model->GetCurrentAnimatorStateInfo(0).shortNameHash == kAttackShortHash) return true;
    // Blending into the attack counts as playing it; blending out is covered above, since the
    // attack is then still the current state.
    return model->IsInTransition(0) && model->GetNextAnimatorStateInfo(0).shortNameHash == kAttackShortHash;
}

engine::Vector3 BasePet::ShotPosition() const {
    const engine::Transform* from = muzzle.Get();
    return from != nullptr ? from->position() : transform()->position();
}

void BasePet::Place(engine::Vector3 position) {
    transform()->SetPosition(position);
    inMenuBob_ = false;
    State = PetState::Idle;
}

void BasePet::SetMenuSlot(int slotIndex) {
    // Stored first because EnterMenuBob derives the bob's starting phase from it.
    menuSlot_ = slotIndex;
    const engine::Ref<GameplayManager>& gameplay = GameplayManager::Instance();
    if (!gameplay || gameplay->CurrentState() == GameplayState::MainMenu) EnterMenuBob();
}

void BasePet::BeginCombat() {
    inMenuBob_ = false;
    State = PetState::Idle;
    flightRotation_ = transform()->localRotation();
    IsCombatReady = true;
}

void BasePet::MoveBy(engine::Vector3 position, float factor, bool face) {
    engine::Transform* self = transform();
    const float t = std::clamp(factor, 0.f, 1.f);
    const engine::Vector3 from = self->position();
    const engine::Vector3 step = (position - from) * t;
    self->SetPosition(from + step);
    if (!face) return;
    // A tiny step has no dependable direction, so the pet keeps the facing it had.
    if (engine::VectorMath::Dot(step, step) > kTinyStepSquared) {
        FaceFlightDirection(step);
        self->SetLocalRotation(flightRotation_);
    }
}

void BasePet::Follow(engine::Vector3 position, float factor, bool faceMovement) {
    const bool face = faceMovement && !IsAttackAnimationPlaying();
    MoveBy(position, factor, face);
    // State is left alone during an attack. Setting Idle here would make IsAttackAnimationPlaying
    // false and let the next Follow turn the pet mid-attack.
    if (face) State = PetState::Idle;
}

void BasePet::MoveTo(engine::Vector3 position, float factor) {
    MoveBy(position, factor, true);
    // Unlike Follow, this replaces the Attack state, so an attack in progress no longer counts as
    // playing.
    State = PetState::Move;
}

void BasePet::FaceFlightDirection(engine::Vector3 direction) {
    if (engine::VectorMath::Dot(direction, direction) <= kTinyStepSquared) return;
    const float length = std::sqrt(engine::VectorMath::Dot(direction, direction));
    if (length <= 1e-5f) return;
    const engine::Vector3 unit = direction / length;
    // For a nearly vertical direction, world up is almost parallel to it and fixes no roll, so
    // forward serves as the up vector.
    const engine::Vector3 up = std::abs(engine::VectorMath::Dot(unit, engine::VectorMath::Up)) > 0.999f
                                   ? engine::VectorMath::Forward
                                   : engine::VectorMath::Up;
    const engine::Quaternion look = engine::VectorMath::LookRotation(unit, up);
    const engine::Transform* parent = transform()->parent();
    // The look is in world space but MoveBy sets a local rotation, so the parent's rotation is
    // taken out. This only stores the result; the caller applies it.
    flightRotation_ = parent != nullptr ? glm::inverse(parent->rotation()) * look : look;
}

bool BasePet::TurnTowardsEnemy(engine::Vector3 enemyPosition, float deltaTime) {
    if (!FiniteAndPositive(deltaTime)) return false;
    engine::Transform* self = transform();
    engine::Vector3 toEnemy = enemyPosition - self->position();
    toEnemy.y = 0.f;
    // An enemy straight above or below gives no heading to turn to, so the pet counts as facing it
    // and State stays as it was.
    if (engine::VectorMath::Dot(toEnemy, toEnemy) <= kTinyStepSquared) return true;
    const engine::Quaternion look = engine::VectorMath::LookRotation(toEnemy, engine::VectorMath::Up);
    // At a delta of 0.02 each call covers half of what is left: 90 degrees become 45, 22.5, 11.25
    // and then about 5.6, which is within tolerance and snaps. From 0.04 up, one call completes
    // the turn.
    const engine::Quaternion turned =
        engine::VectorMath::Slerp(self->rotation(), look, std::clamp(deltaTime * kTurnRate, 0.f, 1.f));
    self->SetRotation(turned);
    State = PetState::Turn;
    if (AngleBetween(turned, look) > kFacingToleranceDegrees) return false;
    self->SetRotation(look);
    return true;
}

void BasePet::Fire() {
    State = PetState::Attack;
    // Starts the two-frame allowance in IsAttackAnimationPlaying. Without an animator the state
    // still becomes Attack, but that method answers false.
    fireFrame_ = engine::Time::frameCount();
    if (engine::anim::Animator* model = animator.Get())
        model->PlayFromNormalizedTime(kAttackStateHash, 0, 0.f);
}

void BasePet::ResetActor() {
    State = PetState::Idle;
    PlayIdle();
}

void BasePet::PlayIdle() {
    engine::anim::Animator* model = animator.Get();
    if (model == nullptr) return;
    // Update may have left the speed at 0 for a pause, which would hold the idle still.
    model->SetSpeed(1.f);
    if (idleStateHash_ != 0 && model->HasState(0, idleStateHash_))
        model->PlayFromNormalizedTime(idleStateHash_, 0, 0.f);
    else
        model->Rebind();
    // Applies the pose at once, so the old one is not shown until the animator's next update.
    model->Evaluate();
}

void BasePet::EnterMenuBob() {
    engine::Transform* self = transform();
    inMenuBob_ = true;
    menuParent_ = self->parent();
    // The current position becomes the bob's resting point, so the pet must already stand on its
    // slot. Calling this in mid-bob would take the raised or lowered position as the new rest.
    menuLocalBase_ = self->localPosition();
    menuWorldBase_ = self->position();
    IsCombatReady = false;
    // Slots 0, 1 and 2 start at 0, 120 and 240 degrees; slot 3 would move in step with slot 0.
    bobPhase_ = static_cast<float>(menuSlot_) * kTwoPi / 3.f;
    State = PetState::Idle;
    PlayIdle();
    const engine::Ref<GameplayManager>& gameplay = GameplayManager::Instance();
    FaceMenuHero(gameplay ? gameplay->CurrentPlayer() : nullptr);
}

void BasePet::UpdateMenuBob(const PetDatabaseSO* database, float deltaTime) {
    if (!inMenuBob_) EnterMenuBob();
    std::string error;
    if (database == nullptr || !database->TryValidateMenuBob(error) || !FiniteAndPositive(deltaTime)) return;
    // Wrapping keeps the phase small, so a long stay in the menu does not wear down float
    // precision.
    bobPhase_ = engine::Mathf::Repeat(bobPhase_ + database->MenuBobSpeed * deltaTime, kTwoPi);
    const engine::Transform* parent = menuParent_.Get();
    // Worked out anew each frame so the pet follows a moving parent; the stored world position
    // serves when there is none. The offset is added to this base and not to the last position, so
    // it cannot accumulate.
    const engine::Vector3 base = parent != nullptr ? parent->TransformPoint(menuLocalBase_) : menuWorldBase_;
    transform()->SetPosition(base +
                             engine::VectorMath::Up * (database->MenuBobAmplitude * std::sin(bobPhase_)));
    State = PetState::Idle;
}

void BasePet::FaceMenuHero(const PlayerControl* hero) {
    engine::Vector3 facing{0.f, 0.f, -1.f};
    if (hero != nullptr) {
        const engine::Transform* visual = hero->visual.Get();
        const engine::Transform* from = visual != nullptr ? visual : hero->transform();
        engine::Vector3 forward = from->rotation() * engine::VectorMath::Forward;
        forward.y = 0.f;
        // A hero looking straight up or down has no heading on the ground, and the default facing
        // stays.
        if (engine::VectorMath::Dot(forward, forward) > kTinyStepSquared) facing = forward;
    }
    transform()->SetRotation(engine::VectorMath::LookRotation(facing, engine::VectorMath::Up));
}

void BasePet::SetAnimatorSpeed(float speed) {
    engine::anim::Animator* model = animator.Get();
    if (model != nullptr && !engine::Mathf::Approximately(model->speed(), speed)) model->SetSpeed(speed);
}

void BasePet::Update() {
    const engine::Ref<GameplayManager>& gameplay = GameplayManager::Instance();
    if (!gameplay) return;
    const bool menu = gameplay->CurrentState() == GameplayState::MainMenu;
    if (animator.Get() != nullptr)
        SetAnimatorSpeed(gameplay->IsGameplayPaused() ? 0.f : menu ? 1.f : gameplay->TimeMulti());
    if (menu) {
        UpdateMenuBob(PetSystem::Database().get(), engine::Time::deltaTime());
    } else if (inMenuBob_) {
        // Clears inMenuBob_, so this happens once on leaving the menu and not on every frame of
        // the run.
        BeginCombat();
    }
}

// Done after the frame's Update calls, so a hero turned in one of them is matched in the same
// frame.
void BasePet::LateUpdate() {
    const engine::Ref<GameplayManager>& gameplay = GameplayManager::Instance();
    if (gameplay && gameplay->CurrentState() == GameplayState::MainMenu)
        FaceMenuHero(gameplay->CurrentPlayer());
}

void BasePet::OnAttackProjectileAnimationEvent() {
    PetCombatRuntime::OnAttackProjectileAnimationEvent(this);
}

}  // namespace game
