/*
 * Moves the battle's thrown items along computed arcs: a throw lets go of the item, then starts a
 * routine on Game that sets its position step by step and uses up its health at the end.
 * ThrowBattle_Item picks the flight by its holder, a low straight one for a human and a high lob
 * at `target` otherwise; ThrowBattle_ItemPlayer has only the straight one. The routines look the
 * item up again after waiting, since it can be gone before the arc ends.
 */
#include "game/minigames/level/throwbattle/ThrowBattle_Item.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/core/Game.h"
#include "game/save/Options.h"

namespace zot {

namespace {

eng::Vec3 Normalized(const eng::Vec3& v) {
    const float len = v.Length();
    return len > 0.00001f ? v / len : eng::Vec3{0, 0, 0};
}

bool Gone(PickableItem* item) { return !item || item->_destroyed; }

// Lets go of the item the way a throw does, then hands the flight to the drawn arc: no gravity, and no
// wear from the hits of the way, only from the end of the arc.
void Release(PickableItem* item, const eng::Vec3& force) {
    // The qualified call runs the base throw; a plain one could land in the override that called
    // here and go round without end.
    item->PickableItem::Throw(force);
    item->_damageMeOnGenericHit = false;
    if (eng::RigidBody* body = item->rigidBody()) {
        body->SetUseGravity(false);
        body->SetKinematic(false);
    }
}

// The straight low flight; T reads its own speed each step, as a throw may set it anew.
template <class T>
eng::Routine StraightFlight(eng::Ref<T> self) {
    T* item = self.Get();
    if (Gone(item)) co_return;
    const eng::Vec3 start = item->GetPosition();
    const eng::Vec3 end = ThrowBattle_Item::StraightEnd(start, item->direction);
    float t = 0.0f;
    while (true) {
        item = self.Get();
        if (Gone(item)) {
            // Worn out by its hits on the way: the last break is only heard.
            AudioManager::PlayOneShot(ThrowBattle_Item::SFX_IMPACT);
            co_return;
        }
        item->transform()->SetPosition(ThrowBattle_Item::ArcPoint(start, end, t, 1.0f));
        // Scaling by the frame time makes the length independent of the frame rate: at speed 0.6
        // the flight takes about 1.67 seconds.
        t += eng::Time::Delta() * item->speed;
        co_await Game::StopOnPause{};
        co_await eng::EndOfFrame;
        if (t >= 1.0f) {
            if (!Gone(item = self.Get())) item->SubtractHealth(item->health);
            co_return;
        }
    }
}

}  // namespace

eng::Routine ThrowBattle_Item::SimulateThrowEnemy(eng::Ref<ThrowBattle_Item> self) {
    ThrowBattle_Item* item = self.Get();
    if (Gone(item)) co_return;
    const eng::Vec3 start = item->GetPosition();
    // From here on target holds the landing point instead of the aim: an aim at x 10 becomes 7.
    item->target = LobEnd(item->target);
    float t = 0.0f;
    while (true) {
        item = self.Get();
        if (Gone(item)) co_return;
        item->transform()->SetPosition(ThrowBattle_Item::ArcPoint(start, item->target, t, 4.0f));
        t += eng::Time::Delta() * item->AimedSpeed();
        co_await Game::StopOnPause{};
        co_await eng::EndOfFrame;
        if (t >= 1.0f) {
            if (!Gone(item = self.Get())) item->SubtractHealth(item->health);
            co_return;
        }
    }
}

eng::Routine ThrowBattle_Item::SimulateThrowPlayer(eng::Ref<ThrowBattle_Item> self) {
    return StraightFlight(std::move(self));
}

eng::Routine ThrowBattle_ItemPlayer::SimulateThrow(eng::Ref<ThrowBattle_ItemPlayer> self) {
    return StraightFlight(std::move(self));
}

namespace {

template <class T>
void ThrowStraight(T* item, const eng::Vec3& force, eng::Routine (*flight)(eng::Ref<T>)) {
    Release(item, eng::Vec3{0, 0, 0});
    // Has to be set before the routine starts, because StraightFlight works out its end from it
    // once, at the beginning. A zero force gives a zero direction, and the end then has the same x
    // as the start.
    item->direction = Normalized(force);
    if (Game::exists()) Game::instance()->StartRoutine(flight(eng::Ref<T>(item)));
    AudioManager::PlayOneShot(ThrowBattle_Item::SFX_WOOSH);
}

}  // namespace

// The straight part is clamped but the sine is not, so t must stay within 0 to 1 for the bow to
// stay above the line; both flights stop before drawing 1. From y 1 to y 0 with height 4, halfway
// gives 0.5 + 4 = 4.5.
eng::Vec3 ThrowBattle_Item::ArcPoint(const eng::Vec3& start, const eng::Vec3& end, float t, float height) {
    return start + (end - start) * std::clamp(t, 0.0f, 1.0f) +
           eng::Vec3{0, height * std::sin(t * std::numbers::pi_v<float>), 0};
}

eng::Vec3 ThrowBattle_Item::LobEnd(const eng::Vec3& aim) { return {aim.x - 3.0f, aim.y, aim.z}; }

// Only the x part of the direction counts, and z stays that of the start. From x 2 with direction
// x -1, the end lies at x -38 and y 0.
eng::Vec3 ThrowBattle_Item::StraightEnd(const eng::Vec3& start, const eng::Vec3& dir) {
    return {start.x + 40.0f * dir.x, 0.0f, start.z};
}

float ThrowBattle_Item::AimedSpeed() const {
    // Without options level 1 is used. The clamp keeps the index within 0 to 2, so a level of 5
    // would read entry 2.
    const int level = Options::instance() ? Options::instance()->difficultyIndex() : 1;
    return speeds[static_cast<std::size_t>(std::clamp(level, 0, 2))];
}

void ThrowBattle_Item::Throw(const eng::Vec3& force) {
    Character* holder = picker();
    // The holder decides the flight, so without one the item is not let go at all. A holder
    // without a commander gets the lob.
    if (!holder) return;
    CharacterCommander* commander = holder->commander.Get();
    if (commander && commander->isHuman()) {
        speed = 0.6f;
        ThrowStraight(this, force, &ThrowBattle_Item::SimulateThrowPlayer);
        return;
    }
    speed = 0.4f;
    // The force passed in plays no part in a lob; the flight goes by target, which has to be set
    // before the throw.
    Release(this, eng::Vec3{-1, 0, 0});
    if (Game::exists()) Game::instance()->StartRoutine(SimulateThrowEnemy(eng::Ref<ThrowBattle_Item>(this)));
}

void ThrowBattle_Item::OnEnemyHit() { AudioManager::PlayOneShot(SFX_PUNCH); }
void ThrowBattle_Item::OnObjectHit() { AudioManager::PlayOneShot(SFX_IMPACT); }

void ThrowBattle_ItemPlayer::Throw(const eng::Vec3& force) {
    ThrowStraight(this, force, &ThrowBattle_ItemPlayer::SimulateThrow);
}
void ThrowBattle_ItemPlayer::OnEnemyHit() { AudioManager::PlayOneShot(ThrowBattle_Item::SFX_PUNCH); }
void ThrowBattle_ItemPlayer::OnObjectHit() { AudioManager::PlayOneShot(ThrowBattle_Item::SFX_IMPACT); }

static const auto kReg = eng::Register<ThrowBattle_Item, PickableItem>("ThrowBattle_Item")
                             .Field("speed", &ThrowBattle_Item::speed)
                             .Field("target", &ThrowBattle_Item::target)
                             .Field("direction", &ThrowBattle_Item::direction);
// This kind registers no target, as its flight goes by direction alone.
static const auto kRegPlayer = eng::Register<ThrowBattle_ItemPlayer, PickableItem>("ThrowBattle_ItemPlayer")
                                   .Field("speed", &ThrowBattle_ItemPlayer::speed)
                                   .Field("direction", &ThrowBattle_ItemPlayer::direction);

}  // namespace zot
