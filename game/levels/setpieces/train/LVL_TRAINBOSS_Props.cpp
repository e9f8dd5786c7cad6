/*
 * Runs the moving parts of the shoot-out. Shots travel as pooled Bullet objects marked with the
 * side that fired them: CrossSight::Shoot sends out GOOD ones, Gatling::FireCycle EVIL ones. The
 * targets do the searching: the gun and the pile each sweep a sphere in their Update and take the
 * other side's bullets through LiveBullet. Results leave as events, OnShoot, OnHit and
 * OnDestroyEvent, for whoever has subscribed. The gun starts paused and with a zero direction, so
 * it must be both resumed and given an aim before it fires.
 */
#include "game/levels/setpieces/train/LVL_TRAINBOSS_Props.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Effects.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterState.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/drawer/CharacterDrawerUserDefinedSkinDecorator.h"
#include "game/characters/input/InputState.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/items/breakables/BreakableItem.h"
#include "game/levels/setpieces/train/Bullet.h"
#include "game/pools/PoolManager.h"

namespace zot::LVL_TRAINBOSS {

namespace {

constexpr const char* kGunShot = "event:/LEVELS/WESTERN/ENVIROMENT/GunShot";
constexpr const char* kGatlingShot = "event:/LEVELS/WESTERN/ENVIROMENT/Gatling_Shot";

// The shooter's drawer takes its colours from the clip while he aims and shoots.
void PrepareShooterLook(Character* c) {
    if (!c || !c->drawer) return;
    c->drawer->ToggleChangeMaterialByAnimator(true);
    if (auto* skin = c->gameObject()->GetComponentInChildren<CharacterDrawerUserDefinedSkinDecorator>()) skin->Sync();
}

// Clips go through the character's current state, so a null character or one without a state plays
// nothing.
void PlayCustom(Character* c, const std::string& clip) {
    if (CharacterState* s = c ? c->currentState() : nullptr)
        s->PlayAnimationByName(CharacterAnimation::CUSTOM, clip, 0.0f);
}

// The bullet a collider belongs to, when it is one that `faction` fired and is still flying.
Bullet* LiveBullet(eng::Collider* col, Character::Faction faction) {
    // The search climbs the parents, so the collider may sit on a child of the bullet's object.
    Bullet* b = col ? col->gameObject()->GetComponentInParent<Bullet>() : nullptr;
    return b && !b->exploded && b->faction == faction ? b : nullptr;
}

}  // namespace

// ---- the cross-hair ----

eng::Vec3 CrossSight::WanderOffset(float t) {
    // Each term holds a sine that is zero at t = 0, so the wander starts on the centre and swings
    // out from there.
    return eng::Vec3::right() * (2.0f * std::cos(t) * std::sin(0.25f * t) * std::sin(0.3f * t)) +
           eng::Vec3::up() * (2.0f * std::sin(1.2f * t + 10.0f) * std::sin(0.3f * t)) +
           eng::Vec3::left() * (std::sin(0.4f * t) * std::cos(0.2f * t));
}

// Moves the sight one step along its path and recolours it. The clock runs on unscaled time, five
// units a second, so slow motion does not slow the sight.
void CrossSight::Wander() {
    _time += 5.0f * eng::Time::UnscaledDelta();
    _offset = WanderOffset(_time);
    const eng::Vec3 centre = target ? target->position() : transform()->position();
    // The drawn swing is twice _offset, while isRed measures _offset itself: with an offset of 0.7
    // the sight is red though it stands 1.4 units from the centre.
    transform()->SetPosition(centre + _offset * 2.0f);
    Character* c = character.Get();
    // A hero who is gone, ignorable or out of health loses his sight; one without stats counts as
    // alive.
    if (!c || c->IsIgnorable() || (c->stats && c->stats->health <= 0.0f)) {
        Hide();
        return;
    }
    if (eng::ToolkitSprite* s = crossairSprite.Get())
        s->SetColor(isRed() ? eng::Color{1, 0, 0, 1} : eng::Color::white());
}

void CrossSight::Update() { Wander(); }

// One button does two jobs: the first press raises the sight, the next one fires and puts it away.
// It has to be called between presses too, since the aiming clip is started from here.
void CrossSight::ProcessInput(InputState& inputState) {
    const bool fire = inputState.attack0 == InputState::ButtonState::DOWN;
    if (_state == STATE::OFF) {
        if (fire) Show();
        return;
    }
    Character* c = character.Get();
    // Waiting for the idle clip lets this run each frame without restarting the aim or cutting the
    // shooting clip short.
    if (c && c->drawer && c->drawer->IsAnimationPlaying(CharacterAnimation::IDLE)) {
        PrepareShooterLook(c);
        const bool stealth = c->interactions && c->interactions->stealthMode;
        PlayCustom(c, stealth ? "stealth_gun_aim" : "gun_intro");
    }
    if (!fire) return;
    Shoot();
    gameObject()->SetActive(false);
    _state = STATE::OFF;
}

// Wander comes first so that the sight is already in place when it becomes visible.
void CrossSight::Show() {
    Wander();
    gameObject()->SetActive(true);
    Character* c = character.Get();
    // Player numbers on the sprites count from one: playerID 0 gets "commander_P1". For a hero
    // without a player's commander the sprite stays as it was.
    if (auto* human = c ? dynamic_cast<CharacterCommander_PLAYER*>(c->commander.Get()) : nullptr)
        if (eng::ToolkitSprite* s = playerSprite.Get())
            s->SetSprite("commander_P" + std::to_string(human->playerID + 1));
    _state = STATE::ON;
}

void CrossSight::Hide() {
    gameObject()->SetActive(false);
    _state = STATE::OFF;
}

void CrossSight::BackToIdle() {
    if (Character* c = character.Get(); c && c->stateMachine) c->stateMachine->ChangeState<CharacterState_IDLE>();
}

// Fires from the hand at the spot where the sight stands now, not at the target, so a shot taken
// far out in the wander can miss. If the pool yields no bullet the clip and the sound still play,
// but OnShoot is not raised.
void CrossSight::Shoot() {
    Character* c = character.Get();
    if (!c) return;
    PrepareShooterLook(c);
    PlayCustom(c, "gun_shoot");
    Bullet* b = PoolManager::instance() ? PoolManager::instance()->Get<Bullet>("GunPGBullet") : nullptr;
    if (b) {
        b->faction = Character::Faction::GOOD;
        b->maxTime = 10.0f;
        eng::Vec3 hand =
            c->GetPosition() + eng::Vec3::up() * 2.0f;  // a drawer without hand points fires from the chest
        if (c->drawer) c->drawer->GetHandPosition(0, hand);
        b->transform()->SetPosition(hand);
        const eng::Vec3 toSight = transform()->position() - hand;
        // A sight exactly on the hand gives no direction to normalize, so the shot goes right.
        b->direction = toSight.SqrLength() > 0.0f ? toSight.Normalized() : eng::Vec3::right();
        b->speed = static_cast<float>(eng::Random::Int(20, 34));
    }
    // The wait may outlast the sight, so the callback holds a Ref and looks again before it
    // touches anything.
    eng::Ref<CrossSight> self(this);
    eng::Tweens::Wait(1.0f).OnComplete([self] {
        if (CrossSight* s = self.Get()) s->BackToIdle();
    });
    AudioManager::PlayEvent(kGunShot, c->GetPosition());
    if (b) OnShoot.Raise(b);
}

// ---- the machine gun ----

eng::Transform* Gatling::mouth() const {
    // Null until Update has picked a first orientation, as _lastDir starts at -1; callers fall
    // back on the gun's own position.
    if (_lastDir < 0 || _lastDir >= static_cast<int>(orientations.size())) return nullptr;
    return orientations[static_cast<std::size_t>(_lastDir)].mouth.Get();
}

int Gatling::OrientationIndex(const eng::Vec3& lerpDirection, int count) {
    const float i = std::clamp(-40.0f * lerpDirection.z, 0.0f, static_cast<float>(std::max(count - 1, 0)));
    return static_cast<int>(i);
}

// The fire loop is started on the Game rather than on the gun; with no Game there is no loop. The
// position saved here is the one each finished shake returns to, so moving the gun later would not
// last.
void Gatling::Start() {
    _originalPosition = transform()->position();
    if (Game* game = Game::existing()) game->StartRoutine(FireLoop(this));
}

void Gatling::Update() {
    // The drawn aim closes a share of the gap equal to the frame time: at 0.02 seconds it covers
    // 2% of what is left. The clamp keeps a long frame from overshooting.
    const float f = std::clamp(eng::Time::Delta(), 0.0f, 1.0f);
    _lerpDirection = _lerpDirection + (direction - _lerpDirection) * f;
    const int count = static_cast<int>(orientations.size());
    const int dir = OrientationIndex(_lerpDirection, count);
    // Roots are switched on a change of index; the starting -1 makes the first pass count as a
    // change.
    if (count > 0 && dir != _lastDir) {
        for (int i = 0; i < count; ++i) SetActive(orientations[static_cast<std::size_t>(i)].root, i == dir);
        _lastDir = dir;
    }
    SetActive(bossArmF, !_paused);
    SetActive(bossArmB, !_paused);
    if (eng::SpriteAnimator* g = gear.Get(); g && !_paused && !g->IsPlaying("gear_loop")) g->Play("gear_loop");
    if (_lastDir >= 0 && _lastDir < count) {
        GatlingOrientation& o = orientations[static_cast<std::size_t>(_lastDir)];
        SetActive(o.handB, !_paused);
        SetActive(o.muzzle, !_paused);
        if (eng::SpriteAnimator* m = o.main.Get()) {
            if (_paused) m->Stop();
            else m->Play("gatling_P" + std::to_string(_lastDir));
        }
    }
    if (eng::ParticleSystem* p = shellsParticles.Get()) SetActive(p, !_paused);
    // This sweep does not look at _paused, so a paused gun still stops the heroes' bullets and
    // raises OnHit.
    const eng::Vec3 centre = hitBoxOrigin ? hitBoxOrigin->position() : transform()->position();
    std::vector<eng::Collider*> near;
    eng::Physics::OverlapSphere(near, centre, kHitReach, eng::Layers::kAll);
    for (eng::Collider* col : near) {
        // LiveBullet is asked anew for each collider, so a bullet marked exploded by an earlier
        // entry in the list is not counted again.
        if (Bullet* b = LiveBullet(col, Character::Faction::GOOD)) {
            b->Explode();
            OnHit.Raise(b);
        }
    }
}

// The shake comes with each cycle that gets past the first check, but a bullet and its sound only
// when the draw is 0, so the gun rattles more often than it fires.
bool Gatling::FireCycle() {
    if (direction.SqrLength() == 0.0f || _paused) return false;
    if (eng::Random::Int(0, 2) == 0) {
        Bullet* b = PoolManager::instance() ? PoolManager::instance()->Get<Bullet>("GatlingBullet") : nullptr;
        if (b) {
            b->faction = Character::Faction::EVIL;
            b->maxTime = 2.0f;
            eng::Transform* m = mouth();
            b->transform()->SetPosition(m ? m->position() : transform()->position());
            // The bullet takes the true aim, not the smoothed one, so it may leave at an angle to
            // the barrel while the drawing is still catching up.
            b->direction = direction;
            b->speed = static_cast<float>(eng::Random::Int(20, 24));
        }
        AudioManager::PlayEvent(kGatlingShot, transform()->position());
    }
    eng::Ref<Gatling> self(this);
    // Setting the saved position back keeps small leftovers of many short shakes from adding up to
    // a drift.
    eng::Tweens::ShakePosition(transform(), 0.05f, 0.05f, 10, 90.0f, false, true).OnComplete([self] {
        if (Gatling* g = self.Get()) g->transform()->SetPosition(g->_originalPosition);
    });
    return true;
}

// Static and holding a Ref because the routine belongs to the Game and can outlive the gun. The
// Ref is tested again after each wait, since the gun may have been destroyed meanwhile.
eng::Routine Gatling::FireLoop(eng::Ref<Gatling> self) {
    while (self) {
        co_await Game::StopOnPause{};
        if (!self) co_return;
        self->FireCycle();
        co_await eng::Seconds(eng::Random::Float(0.05f, 0.1f));
    }
}

// ---- the cover ----

void Pile::Start() {
    BreakableItem* bottom = items.empty() ? nullptr : items[0].Get();
    // The bottom piece's starting height is the base from which the others are stacked when the
    // pile sinks.
    _offsetY = bottom ? bottom->transform()->localPosition().y : 0.0f;
}

// An empty pile tells its listeners while it can still be passed to them, then destroys itself.
// The listeners are cleared so that they hear of it once.
void Pile::Update() {
    if (items.empty()) {
        OnDestroyEvent.Raise(this);
        eng::Destroy(gameObject());
        OnDestroyEvent.Clear();
        return;
    }
    // A destroyed bottom piece shows as an empty Ref. The rest then slide down one place: with
    // _offsetY at 0.5 they go to 0.5, 2.77 and 5.04, taking 0.2, 0.4 and 0.6 seconds, so the lower
    // ones land first. A piece lost higher up keeps its slot until it becomes the bottom one.
    if (!items[0]) {
        items.erase(items.begin());
        for (std::size_t i = 0; i < items.size(); ++i)
            if (BreakableItem* piece = items[i].Get())
                eng::Tweens::LocalMoveY(piece->transform(), static_cast<float>(i) * kPieceHeight + _offsetY,
                                        static_cast<float>(i + 1) * 0.2f);
    }
    if (items.empty()) return;
    std::vector<eng::Collider*> near;
    // The centre lies 2 units above the pile's origin, the same height that
    // LVL_TRAINBOSS_ShootOut::AimGun aims at; change both together.
    eng::Physics::OverlapSphere(near, transform()->position() + eng::Vec3::up() * 2.0f, 1.0f, eng::Layers::kAll);
    for (eng::Collider* col : near) {
        Bullet* b = LiveBullet(col, Character::Faction::EVIL);
        if (!b) continue;
        b->Explode();
        // The bottom is fetched again for each bullet, because the one before may have destroyed
        // it. The damage is kBulletDamage, not the bullet's own value.
        if (BreakableItem* bottom = items[0].Get())
            bottom->ApplyDamage(kBulletDamage, eng::Vec3::left() * 0.01f, nullptr);
    }
}

// Statics in one file are set up in order, so this record is registered before Gatling, whose
// orientations field is made of it.
static const auto kRegOrientation =
    eng::RegisterRecord<Gatling::GatlingOrientation>("ZOT.LVL_TRAINBOSS.Gatling.GatlingOrientation")
        .Field("root", &Gatling::GatlingOrientation::root)
        .Field("main", &Gatling::GatlingOrientation::main)
        .Field("mouth", &Gatling::GatlingOrientation::mouth)
        .Field("handB", &Gatling::GatlingOrientation::handB)
        .Field("muzzle", &Gatling::GatlingOrientation::muzzle);

static const auto kRegCrossSight = eng::Register<CrossSight, eng::Component>("ZOT.LVL_TRAINBOSS.CrossSight")
                                       .Field("character", &CrossSight::character)
                                       .Field("target", &CrossSight::target)
                                       .Field("playerSprite", &CrossSight::playerSprite)
                                       .Field("crossairSprite", &CrossSight::crossairSprite)
                                       .Method("Show", &CrossSight::Show)
                                       .Method("Hide", &CrossSight::Hide)
                                       .Method("BackToIdle", &CrossSight::BackToIdle);

static const auto kRegGatling = eng::Register<Gatling, eng::Component>("ZOT.LVL_TRAINBOSS.Gatling")
                                    .Field("direction", &Gatling::direction)
                                    .Field("orientations", &Gatling::orientations)
                                    .Field("bossArmF", &Gatling::bossArmF)
                                    .Field("bossArmB", &Gatling::bossArmB)
                                    .Field("gear", &Gatling::gear)
                                    .Field("shellsParticles", &Gatling::shellsParticles)
                                    .Field("hitBoxOrigin", &Gatling::hitBoxOrigin)
                                    .Method("Stop", &Gatling::Stop)
                                    .Method("Resume", &Gatling::Resume);

static const auto kRegPile = eng::Register<Pile, eng::Component>("ZOT.LVL_TRAINBOSS.Pile").Field("items", &Pile::items);

}  // namespace zot::LVL_TRAINBOSS
