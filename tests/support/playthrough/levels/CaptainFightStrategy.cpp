// How players get through the crane phase of the captain fight: the agile hero takes the stick and the
// heavy hero the ball; they line up on Jospar's depth, the agile hero on the left facing right and the
// heavy hero a few steps to his right facing him; the heavy hero throws, and the agile hero bats the ball
// past him at Jospar at the lever; beside the computer's agile hero, the heavy hero stands where that hero's
// script takes its partner and throws from there. A partner knocked out is got up first; henchmen left
// over from the batting are the general play's. A hero the computer plays is left to the fight's own
// scripts.
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Registry.h"
#include "game/bosses/captain/BossFight_MINIBOSS00_CAPTAIN.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterInteractions.h"
#include "game/characters/CharacterState.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/heroes/orvanel/CharacterState_BLOCK_ORVANEL.h"
#include "game/items/devices/SwitchItem_CrateCrane.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "tests/support/playthrough/PlaythroughDriver.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

using Fight = zot::BossFight_MINIBOSS00_CAPTAIN;
using Item = zot::PickableItem;

constexpr float kBatFromJospar = 14.0f;        // how far left of Jospar the agile hero bats
constexpr float kThrowGap = 7.0f;              // how far right of him the heavy hero throws from
constexpr float kCpuBatterFromJospar = 28.0f;  // the computer's agile hero bats from farther off
constexpr float kCpuGap = 20.0f;               // as far from his partner as its script keeps him
constexpr float kLaneZ = 3.0f;                 // the lane keeps inside the crane's reach in depth
constexpr float kAnswerCaptainX = 5.0f;        // the captain this near is answered before anything else
constexpr float kAnswerCaptainZ = 2.0f;
constexpr int kChargeFrames = 24;  // the throw is held about as long as the computer holds it

bool Has(const std::string& text, const char* piece) { return text.find(piece) != std::string::npos; }

Fight* RunningCranePhase() {
    Fight* f = Fight::instance.Get();
    return f && f->isRunning() && f->IsCurrentPhase<Fight::Phase2>() ? f : nullptr;
}

// The stick towards `to`; true once within `slack` of it.
bool WalkTo(Keys& keys, const eng::Vec3& at, const eng::Vec3& to, float slack) {
    const float dx = to.x - at.x, dz = to.z - at.z;
    if (std::fabs(dx) <= slack && std::fabs(dz) <= slack * 0.5f) return true;
    keys.x = std::fabs(dx) > slack * 0.5f ? std::clamp(dx * 2.0f, -1.0f, 1.0f) : 0.0f;
    keys.z = std::fabs(dz) > slack * 0.25f ? std::clamp(dz * 2.0f, -1.0f, 1.0f) : 0.0f;
    return false;
}

// Goes up to an enemy at `e` and punches him, press by press, once the hero stands beside him facing him.
void Strike(Keys& keys, const Fighter& hero, const eng::Vec3& e, long frame) {
    constexpr float kStrikeX = 1.0f;  // a fist's reach
    const eng::Vec3 at = hero.position;
    const float side = at.x < e.x ? -1.0f : 1.0f;
    if (!WalkTo(keys, at, e + eng::Vec3{side * kStrikeX, 0, 0}, 0.35f)) return;
    // A hero whose last steps went in depth still faces that way, and his blow goes with him (up the street
    // it is the back jab, which lands behind him): he is turned along the street first.
    const eng::Vec3 way = hero.character ? hero.character->direction() : eng::Vec3{hero.facing, 0, 0};
    if (hero.facing != -side || std::fabs(way.z) > 0.3f * std::fabs(way.x)) {
        keys.x = -side * 0.5f;  // a touch of the stick towards him turns the hero
        return;
    }
    keys.attack0 = frame % 8 < 2;
}

// The way a character faces along the street (+1 right), as his throws and swings read it: a hero
// standing still without a way of his own counts as facing right.
float Facing(const zot::Character& c) { return c.direction().x < 0.0f ? -1.0f : 1.0f; }

class CaptainFightStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "captain crane"; }

    bool Applies(const Situation& s) const override {
        Fight* f = RunningCranePhase();
        if (!f || s.gameState != "BEATEMUP") return false;
        // Leftover henchmen are the general play's.
        return std::none_of(s.enemies.begin(), s.enemies.end(), [&](const Fighter& e) {
            return e.character != f->characterJospar.Get() && e.character != f->characterCaptain.Get();
        });
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        Fight* f = RunningCranePhase();
        zot::LevelManager* lm = zot::LevelManager::exists() ? zot::LevelManager::instance() : nullptr;
        zot::Character* me = seat.hero.character;
        zot::Character* jospar = f ? f->characterJospar.Get() : nullptr;
        if (!f || !lm || !me || !jospar) return;
        const Fighter& hero = seat.hero;
        const eng::Vec3 at = hero.position;
        const bool tap = s.frame % 2 == 0;  // a button pressed on every other frame makes fresh presses
        if (Has(hero.state, "THROW")) {
            keys.grab = ++charge_[seat.playerId] < kChargeFrames;  // held while the throw charges, then let go
            return;
        }
        charge_[seat.playerId] = 0;
        // A blow struck beside the crane lever takes it when Jospar is off it, and while a hero holds it no
        // landing brings a stick or a ball: the lever is let go, as its prompt asks, with the grab button.
        // The lever has his buttons whatever he looks to be doing (pushing the stick, he walks on the spot).
        const zot::SwitchItem_CrateCrane* lever = f->craneSwitch.Get();
        if (Has(hero.state, "INTERACT") || (lever && lever->user() == me)) {
            keys.grab = tap;
            return;
        }

        const bool agile = me == lm->orvanel.Get();
        zot::Character* partner = agile ? lm->quab.Get() : lm->orvanel.Get();
        if (hero.health <= 0.0f) return;
        // A partner knocked out is got up first: the grab button beside him, again and again.
        if (partner && partner->stats && partner->stats->health <= 0.0f) {
            const eng::Vec3 p = partner->GetPosition();
            if (WalkTo(keys, at, p + eng::Vec3{at.x < p.x ? -1.5f : 1.5f, 0, 0}, 0.6f)) keys.grab = tap;
            return;
        }
        // The captain back on his feet comes for the heroes, and the driver's general play does not see
        // him (his health stays at 0): one blow floors him again for a good while, so he is answered first.
        if (zot::Character* captain = f->characterCaptain.Get()) {
            const zot::CharacterState* cs = captain->currentState();
            const eng::Vec3 c = captain->GetPosition();
            if (cs && !Has(eng::Registry::TypeName(*cs), "STUNNED") && std::fabs(c.x - at.x) < kAnswerCaptainX &&
                std::fabs(c.z - at.z) < kAnswerCaptainZ) {
                Strike(keys, hero, c, s.frame);
                return;
            }
        }
        Item* mine = agile ? f->itemStick.Get() : f->itemThrow.Get();
        zot::CharacterInteractions* hands = me->interactions.Get();
        // Whatever else is in his hands (the other hero's item, a box) goes first.
        if (hands && hands->HasItemInHands() && !(mine && mine->IsPickedBy(me))) {
            keys.grab = tap;
            return;
        }
        if (!mine) return;  // the crane's next landing brings it
        if (!mine->IsPickedBy(me)) {
            if (mine->state == Item::STATE::DROPPING || mine->state == Item::STATE::PICKED) return;
            if (WalkTo(keys, at, mine->GetPosition(), 0.6f)) keys.grab = tap;
            return;
        }

        const eng::Vec3 j = jospar->GetPosition();
        const eng::Vec3 batAt{j.x - kBatFromJospar, 0, std::clamp(j.z, -kLaneZ, kLaneZ)};
        if (agile) {
            if (!StandFacing(keys, seat.playerId, *me, at, batAt, 1.0f)) return;
            Item* flying = nullptr;
            if (zot::CharacterState_BLOCK_ORVANEL::CheckBaseBallConditions(me, flying)) {
                zot::CharacterState_BLOCK_ORVANEL::BaseBall::autoaimTarget = jospar->gameObject();
                zot::CharacterState_BLOCK_ORVANEL::BaseBall::lockTarget = true;
                keys.block = true;
            }
            return;
        }
        // The heavy hero throws once his partner stands still at the plate with the stick, facing him along
        // the same line: a player's partner at the plate he took, the computer's a long way off, where its
        // script takes it.
        const bool partnerHuman = std::any_of(s.seats.begin(), s.seats.end(),
                                              [&](const Seat& other) { return other.hero.character == partner; });
        const eng::Vec3 throwAt = partnerHuman ? batAt + eng::Vec3{kThrowGap, 0, 0}
                                               : eng::Vec3{j.x - kCpuBatterFromJospar + kCpuGap, 0, batAt.z};
        if (!StandFacing(keys, seat.playerId, *me, at, throwAt, -1.0f)) return;
        Item* stick = f->itemStick.Get();
        if (!partner || !stick || !stick->IsPickedBy(partner)) return;
        const eng::Vec3 p = partner->GetPosition();
        const zot::CharacterState* ps = partner->currentState();
        const bool still = ps && Has(eng::Registry::TypeName(*ps), "IDLE");
        if (!still || p.x > at.x - kThrowGap + 1.0f || std::fabs(p.z - at.z) > 1.5f || Facing(*partner) < 0.0f) return;
        keys.grab = true;
    }

private:
    // Stands a hero on `spot` facing `side` (+1 right): he lines up in depth first, then comes in from the
    // far side so that his last steps turn him the right way, going round again when he walked past it;
    // true once he stands there so.
    bool StandFacing(Keys& keys, int playerId, const zot::Character& me, const eng::Vec3& at, const eng::Vec3& spot,
                     float side) {
        constexpr float kSlack = 0.5f;
        const float dz = spot.z - at.z;
        if (std::fabs(dz) > kSlack * 0.5f) {
            keys.z = std::clamp(dz * 2.0f, -1.0f, 1.0f);
            return false;
        }
        const float ahead = (at.x - spot.x) * side;  // > 0: past the spot on the side he is to face
        bool& rounding = rounding_[playerId];
        if (ahead > kSlack) rounding = true;
        if (ahead < -kSlack) rounding = false;
        if (rounding) keys.x = -side;
        else if (ahead < -kSlack * 0.5f || Facing(me) != side) keys.x = side;
        return keys.x == 0.0f;
    }

    std::map<int, bool> rounding_;  // per player: on the way round to the far side of his spot
    std::map<int, int> charge_;     // per player: frames the throw has been held
};

const StrategyRegistration kRegistration([] { return std::make_unique<CaptainFightStrategy>(); });

}  // namespace
}  // namespace playthrough
