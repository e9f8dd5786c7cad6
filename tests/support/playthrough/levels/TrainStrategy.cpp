// LVL_TRAIN_draft as players play it, from what they see:
//  - the roof fight: when the bell rings the heroes freeze and the roof asks each player's hero for a
//    press of Block; his player presses it at once (a press, not a hold) and lets the beam pass;
//  - the boss's shoot-out: each player raises his sight with the fire button, waits until it turns red
//    (on the gun) and fires, then raises it again, staying where the cutscene left him, behind the
//    crates. A lit dynamite close by is walked away from before it goes off.
// Everything else is the driver's general play.
#include <algorithm>
#include <cstdio>
#include <string>

#include "game/devtools/PlayerView.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

using View = zot::PlayerView;

constexpr const char* kScene = "LVL_TRAIN_draft";
constexpr float kStepToSpare = 1.0f;  // beyond a dynamite's blast

const View::Figure* HeroOf(const View& v, int player) {
    for (const View::Figure& f : v.figures)
        if (f.kind == View::Kind::HERO && f.player == player && !f.tied) return &f;
    return nullptr;
}

// The bell's press of Block, while the roof asks it of the player's own hero.
bool BlockAsked(const View& v, const View::Figure& hero) {
    return std::any_of(v.affordances.begin(), v.affordances.end(), [&](const View::Affordance& a) {
        return a.action == "Block" && !a.done && std::find(a.takes.begin(), a.takes.end(), hero.id) != a.takes.end();
    });
}

// The bell rings: the roof asks its press of someone.
bool BellRings(const View& v) {
    return std::any_of(v.affordances.begin(), v.affordances.end(),
                       [](const View::Affordance& a) { return a.action == "Block" && !a.done; });
}

const View::Sight* SightOf(const View& v, const View::Figure& hero) {
    for (const View::Sight& s : v.sights)
        if (s.user == hero.id) return &s;
    return nullptr;
}

const View::Bomb* DynamiteNear(const View& v, const eng::Vec3& at) {
    for (const View::Bomb& b : v.bombs) {
        eng::Vec3 d = b.position - at;
        d.y = 0.0f;
        if (d.Length() < b.blast + kStepToSpare) return &b;
    }
    return nullptr;
}

class TrainStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "train"; }

    bool Applies(const Situation& s) const override {
        if (!s.view || s.view->scene != kScene) return false;
        const View& v = *s.view;
        return !v.sights.empty() || BellRings(v);
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        const View& v = *s.view;
        const View::Figure* hero = HeroOf(v, seat.playerId);
        if (!hero) return;
        if (v.sights.empty()) {
            if (!BlockAsked(v, *hero)) return;
            if (s.frame > lastBellFrame_ + 60)
                std::printf("zot_playthrough: train: a bell on the roof at frame %ld\n", s.frame);
            lastBellFrame_ = s.frame;
            // One press: a button held from the frame before is no new press.
            bool& held = block_[seat.playerId & 1];
            keys.block = !held;
            held = keys.block;
            return;
        }
        if (const View::Bomb* b = DynamiteNear(v, hero->position)) {
            const eng::Vec3 away = hero->position - b->position;
            keys.x = away.x >= 0.0f ? 1.0f : -1.0f;
            keys.z = away.z >= 0.0f ? 0.6f : -0.6f;
            return;
        }
        const View::Sight* sight = SightOf(v, *hero);
        if (!sight) return;
        if (!shooting_) std::printf("zot_playthrough: train: the shoot-out at frame %ld\n", s.frame);
        shooting_ = true;
        bool& held = fire_[seat.playerId & 1];
        const bool want = !sight->raised || sight->onTheMark;
        keys.attack0 = want && !held;
        held = keys.attack0;
    }

private:
    bool block_[2] = {false, false};
    long lastBellFrame_ = -1000;
    bool shooting_ = false;
    bool fire_[2] = {false, false};
};

const StrategyRegistration kTrain([] { return std::make_unique<TrainStrategy>(); });

}  // namespace
}  // namespace playthrough
