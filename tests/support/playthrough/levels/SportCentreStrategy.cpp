// The sport centre's two pieces the driver's general play does not know. After the gym's fight the heroes
// carry the long bench to its marks: the heavy hero takes the left end, the agile one the right (beside
// the computer partner, the player's hero takes his end and the partner comes to the other by himself),
// they walk it right and the heavy hero's player, or the only player, puts it down. At the turnstile's
// fight, a hero near a body lying a few steps right of the turnstile, on its lane, picks it up and throws
// it in to the left, until one went in, as a player trying the turnstile out would; everything else there
// is the general play's.
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/characters/Character.h"
#include "game/items/devices/CoopItem.h"
#include "game/items/devices/hazards/StadiumTurnstile.h"
#include "game/levels/logic/LevelLogic.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

constexpr const char* kScene = "LVL06_SPORTCENTER";
constexpr float kBenchMarksX = 62.0f;  // where the bench's marks are painted
constexpr float kThrowNear = 2.0f;     // a body is thrown in from this far right of the turnstile
constexpr float kThrowFar = 8.0f;      // to this far
constexpr float kLane = 1.5f;          // and as far from its line in depth
constexpr float kPickUpX = 1.0f;       // how far beside a lying body a hero stands to pick it up
constexpr float kGoForBody = 4.0f;     // how far a hero goes for a lying body
constexpr long kPressGap = 45;         // frames between two grab presses of one player

template <class T>
T* Find(const char* name) {
    eng::GameObject* go = eng::World::FindByName(name);
    return go ? go->GetComponent<T>() : nullptr;
}

std::string ItemName(const Situation& s) { return s.item ? s.item->gameObject()->name() : ""; }
bool IsQuab(const Fighter& f) { return f.character && f.character->gameObject()->name() == "Quab"; }
bool Carrying(const Fighter& f) { return f.state.find("COOPITEM") != std::string::npos; }

// The stick towards (x, z); true once within `slack` of it.
bool Towards(const Fighter& me, float x, float z, float slack, Keys& keys) {
    const float dx = x - me.position.x, dz = z - me.position.z;
    if (std::fabs(dx) <= slack && std::fabs(dz) <= slack) return true;
    keys.x = std::fabs(dx) > slack ? std::fmax(-1.0f, std::fmin(1.0f, dx * 2.0f)) : 0.0f;
    keys.z = std::fabs(dz) > slack ? std::fmax(-1.0f, std::fmin(1.0f, dz * 2.0f)) : 0.0f;
    return false;
}

class SportCentreStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "sport centre"; }

    bool Applies(const Situation& s) const override {
        if (s.scene != kScene || s.gameState != "BEATEMUP") return false;
        return BenchToCarry(s) || HeldOutOfTurn(s) || TurnstileToTry(s);
    }

    bool TakesSeat(const Situation& s, const Seat& seat) const override {
        if (BenchToCarry(s) || Carrying(seat.hero)) return true;
        if (!TurnstileToTry(s)) return false;
        const eng::Vec3 at = Find<zot::StadiumTurnstile>("TURNSTILE")->transform()->position();
        if (seat.hero.carrying) return InThrowingRange(seat.hero, at);
        const Fighter* body = Lying(s, at);
        return body && Within(seat.hero, *body);
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        if (zot::CoopItem* bench = BenchToCarry(s)) return CarryTheBench(s, seat, bench, keys);
        // Taken hold of in the middle of a fight (a grab press beside it): let go and fight.
        if (Carrying(seat.hero)) {
            keys.grab = Grab(s, seat);
            return;
        }
        if (TurnstileToTry(s)) ThrowIntoTheTurnstile(s, seat, keys);
    }

private:
    long lastGrab_[2] = {-1000, -1000};
    mutable bool swallowed_ = false;  // once seen whirling, the turnstile is left to the general play

    // The bench once the gym is clear, until it stands on its marks.
    static zot::CoopItem* BenchToCarry(const Situation& s) {
        if (ItemName(s) != "TR_STANDS" || !s.enemies.empty()) return nullptr;
        auto* bench = Find<zot::CoopItem>("BENCH");
        if (!bench || (bench->transform()->position().x >= kBenchMarksX && !bench->IsInteracting())) return nullptr;
        return bench;
    }
    static bool HeldOutOfTurn(const Situation& s) {
        for (const Seat& seat : s.seats)
            if (Carrying(seat.hero)) return true;
        return false;
    }
    // The turnstile's fight until an enemy went through: a body in the hands right of it, or one lying
    // there to be taken.
    zot::StadiumTurnstile* TurnstileToTry(const Situation& s) const {
        if (swallowed_ || ItemName(s) != "EG_TURNSTILE") return nullptr;
        auto* turnstile = Find<zot::StadiumTurnstile>("TURNSTILE");
        swallowed_ = turnstile && turnstile->spinning();
        if (!turnstile || swallowed_) return nullptr;
        const eng::Vec3 at = turnstile->transform()->position();
        for (const Seat& seat : s.seats)
            if (seat.hero.carrying && InThrowingRange(seat.hero, at)) return turnstile;
        return Lying(s, at) ? turnstile : nullptr;
    }
    // Right of the turnstile on its lane, near enough for a throw to the left to reach it.
    static bool InThrowingRange(const Fighter& f, const eng::Vec3& turnstile) {
        const float dx = f.position.x - turnstile.x;
        return dx > kThrowNear && dx < kThrowFar && std::fabs(f.position.z - turnstile.z) < kLane;
    }
    // An enemy lying in throwing range a few steps from a hero who has his hands free.
    static const Fighter* Lying(const Situation& s, const eng::Vec3& turnstile) {
        for (const Fighter& e : s.enemies) {
            if (e.state.find("STUNNED") == std::string::npos || !InThrowingRange(e, turnstile)) continue;
            for (const Seat& seat : s.seats)
                if (!seat.hero.carrying && Within(seat.hero, e)) return &e;
        }
        return nullptr;
    }
    static bool Within(const Fighter& hero, const Fighter& body) {
        return std::fabs(hero.position.x - body.position.x) < kGoForBody &&
               std::fabs(hero.position.z - body.position.z) < kGoForBody * 0.5f;
    }
    bool Grab(const Situation& s, const Seat& seat) {
        long& last = lastGrab_[seat.playerId & 1];
        if (s.frame - last < kPressGap) return false;
        last = s.frame;
        return true;
    }

    void CarryTheBench(const Situation& s, const Seat& seat, zot::CoopItem* bench, Keys& keys) {
        const Fighter& me = seat.hero;
        if (!me.character) return;
        const float x = bench->transform()->position().x;
        if (Carrying(me)) {
            if (!bench->AreBothCharacterAdded()) return;  // the other end is still to be taken
            if (x < kBenchMarksX) keys.x = 1.0f;
            else if ((IsQuab(me) || s.seats.size() == 1) && Grab(s, seat)) keys.grab = true;
            return;
        }
        if (x >= kBenchMarksX || me.state.find("INTERACT") != std::string::npos) return;
        const bool left = IsQuab(me);
        const eng::Transform* end = bench->interactionPoints[left ? 0 : 1].Get();
        if (end && Towards(me, end->position().x + (left ? -0.3f : 0.3f), end->position().z, 0.2f, keys) &&
            Grab(s, seat))
            keys.grab = true;
    }

    void ThrowIntoTheTurnstile(const Situation& s, const Seat& seat, Keys& keys) {
        auto* turnstile = Find<zot::StadiumTurnstile>("TURNSTILE");
        const Fighter& me = seat.hero;
        if (!turnstile || !me.character) return;
        const eng::Vec3 at = turnstile->transform()->position();
        if (!me.carrying) {
            // Beside the lying body, facing it, a press of grab picks it up.
            const Fighter* body = Lying(s, at);
            if (!body) return;
            const float side = me.position.x < body->position.x ? -1.0f : 1.0f;
            if (!Towards(me, body->position.x + side * kPickUpX, body->position.z, 0.25f, keys)) return;
            if (me.facing * side > 0.0f) keys.x = -side * 0.5f;
            else keys.grab = Grab(s, seat);
            return;
        }
        // Thrown from where he stands, to the left: a touch of the stick turns him to face it.
        if (me.facing > 0.0f) keys.x = -0.5f;
        else keys.grab = s.frame % 20 < 8;  // held a moment and let go: the throw
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<SportCentreStrategy>(); });

}  // namespace
}  // namespace playthrough
