/*
 * Runs Jospar's throw at the captain, his work at the crane lever and his fall onto the truck. The
 * throw writes its aim into the item and reads it back as the direction to throw. At the lever,
 * each update keeps the clip going and passes his input to the crane, while a hit that gets
 * through asks for the dead state. The fall is carried by tweens, and its sounds run in a routine
 * owned by the game.
 */
#include "game/bosses/captain/CharacterState_JOSPAR.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/bosses/captain/BossFight_MINIBOSS00_CAPTAIN.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/fx/ZotGFXS.h"
#include "game/items/devices/SwitchItem_CrateCrane.h"
#include "game/items/pickables/PickableItem.h"

namespace zot {

void CharacterState_THROW_JOSPAR::ThrowFirstItem() {
    const eng::Vec3 look = _inputState.lookVector.Normalized();
    eng::Log::Info("LOOOOOOOKKKKK AT 2: " + std::to_string(look.x) + "," + std::to_string(look.y) + "," +
                   std::to_string(look.z));
    Character* jospar = character();
    CharacterInteractions* hands = jospar ? jospar->interactions.Get() : nullptr;
    auto* item = hands ? dynamic_cast<PickableItem*>(hands->GetFirstItemInHands()) : nullptr;
    // Empty hands, or a first item that is not a PickableItem, end the throw here with nothing let
    // go.
    if (!item) return;
    BossFight_MINIBOSS00_CAPTAIN* fight = BossFight_MINIBOSS00_CAPTAIN::instance.Get();
    if (Character* captain = fight ? fight->characterCaptain.Get() : nullptr) {
        const eng::Vec3 aim = captain->GetPosition() + eng::Vec3::up() * AIM_ABOVE_CAPTAIN;
        // From an item at (4,1,0) to a captain at the origin the aim is (0,3,0), a difference of
        // (-4,2,0), or about (-0.89,0.45,0) once normalized.
        item->OverridePhysics(true, (aim - item->GetPosition()).Normalized());
    }
    const eng::Vec3 d = item->overrideDirection();
    // With no captain to aim at, the item may carry no direction. A squared length under 1e-10,
    // which is a length under 0.00001, counts as none and his look direction is used.
    hands->ThrowFirstItem(1.0f, d.SqrLength() < 1e-10f ? look : d);
}

void CharacterState_INTERACT_JOSPAR::Begin() {
    CharacterState_INTERACT::Begin();
    Character* jospar = character();
    if (!jospar) return;
    // His hands are emptied before he takes the lever, so nothing he carried stays with him while
    // he works it.
    if (jospar->interactions) jospar->interactions->DropAllItems(1.0f);
    if (CharacterDrawer* d = jospar->drawer.Get()) {
        // The clip is assigned to the CUSTOM slot before that slot is played, and Update restarts
        // the same slot.
        d->SetAnimationClipName(CharacterAnimation::CUSTOM, "use", true);
        d->PlayAnimation(CharacterAnimation::CUSTOM, 0.0f, 0.0f);
    }
    ForceDirection(eng::Vec3::left());
}

void CharacterState_INTERACT_JOSPAR::Update() {
    CharacterState_INTERACT::Update();
    Character* jospar = character();
    // The base update may have moved him to another state. Going on would play the lever clip over
    // that state's animation and keep driving the crane.
    if (!jospar || jospar->currentState() != this) return;
    // Loops the clip by hand, starting it again once it has run out.
    if (CharacterDrawer* d = jospar->drawer.Get(); d && !d->IsAnimationPlaying(CharacterAnimation::CUSTOM))
        d->PlayAnimation(CharacterAnimation::CUSTOM, 0.0f, 0.0f);
    // His AI keeps pressing grab to reach the lever; at the lever that must not let it go.
    _inputState.grab = InputState::ButtonState::OFF;
    if (auto* lever = dynamic_cast<SwitchItem_CrateCrane*>(item.Get())) lever->ProcessMoveInput(jospar, &_inputState);
}

void CharacterState_INTERACT_JOSPAR::ProcessHit(IDamagerItem* damager, const eng::Vec3& /*pushVector*/,
                                                DamagerHitType hitType) {
    if (!damager) return;
    const float damage = FilterHitDamage(damager, hitType);
    if (damage <= 0.0f) return;
    // At the lever only a ball batted back at him counts; a plain throw bounces off.
    if (auto* item = dynamic_cast<PickableItem*>(damager); item && !item->bouncedBack) return;
    Character* jospar = character();
    CharacterStats* stats = jospar ? jospar->stats.Get() : nullptr;
    // Without stats the hit counts as a success, so it can still finish him.
    const auto result = stats ? stats->ApplyDamage(damage, nullptr) : CharacterStats::APPLYDAMAGE_RESULTS::SUCCESS;
    // The effect comes before the result is tested, so a hit stopped by armour shows it too.
    if (auto* element = dynamic_cast<IGameElement*>(damager)) ZotGFXS::CreateHitFX(element->GetPosition());
    // Health is not looked at: a result other than ARMOR is enough, however little damage was
    // done. Clearing _autoChangeToHitted holds the change back.
    if (result != CharacterStats::APPLYDAMAGE_RESULTS::ARMOR && _autoChangeToHitted) ChangeState<CharacterState_DEAD>();
}

void CharacterState_DEAD_JOSPAR::Begin() {
    CharacterState_DEAD_ENEMY::Begin();
    Character* jospar = character();
    if (!jospar) return;
    PlayAnimationByName(CharacterAnimation::DEAD, "fall", 18.0f);
    // The agent must let go of him before the tweens move his transform, or it could hold him to
    // the mesh. Without a truck target he plays the fall where he stands.
    jospar->ToggleNavMeshAgent(false);
    if (eng::GameObject* truck = eng::World::FindByName(TRUCK_TARGET)) {
        const eng::Vec3 to = truck->transform()->position();
        eng::Transform* t = jospar->transform();
        eng::Tweens::MoveX(t, to.x, 1.0f);
        // The separate tweens bend the path. InQuart follows the fourth power of time, so halfway
        // through only 1/16 of the height is covered: 0.25 of a 4 unit drop. Most of the drop
        // comes at the end, while z is settled in the first 0.2 seconds.
        eng::Tweens::MoveY(t, to.y, 1.0f).SetEase(eng::Ease::InQuart);
        eng::Tweens::MoveZ(t, to.z, 0.2f);
    }
    // The game runs the routine, so it does not hang on this state living on. The position is
    // passed by value and is the place where he was hit.
    if (Game* game = Game::existing()) game->StartRoutine(HitSfxCR(jospar->GetPosition()));
}

eng::Routine CharacterState_DEAD_JOSPAR::HitSfxCR(eng::Vec3 position) {
    AudioManager::PlayEvent("event:/Items/Hits/Metal/Mid", position);
    AudioManager::PlayEvent("event:/Characters/Enemies/EnemieBase/Grunts/EnemyGrunt", position);
    AudioManager::PlayEvent("event:/Characters/Enemies/EnemieBase/Atk/Punch", position);
    // One second matches the length of the x and y tweens, so the body-fall sound comes as he
    // lands.
    co_await Game::WaitForSecondsWithPause(1.0f);
    AudioManager::PlayEvent("event:/Levels/01_Village/CS/CS04_INTRO/BodyFall", position);
}

static const auto kRegThrow =
    eng::Register<CharacterState_THROW_JOSPAR, CharacterState_THROW>("CharacterState_THROW_JOSPAR");
static const auto kRegInteract =
    eng::Register<CharacterState_INTERACT_JOSPAR, CharacterState_INTERACT>("CharacterState_INTERACT_JOSPAR");
static const auto kRegDead =
    eng::Register<CharacterState_DEAD_JOSPAR, CharacterState_DEAD_ENEMY>("CharacterState_DEAD_JOSPAR");

}  // namespace zot
