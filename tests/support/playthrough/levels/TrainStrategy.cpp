// LVL_TRAIN_draft as players play it:
//  - the roof fight: when the bell rings the heroes freeze and a Block prompt shows over each player's
//    hero; his player presses Block at once (a press, not a hold) and lets the beam pass;
//  - the boss's shoot-out: each player raises his sight with the fire button, waits until it turns red
//    (near the gun's centre) and fires, then raises it again, staying where the cutscene left him, behind
//    the crates. A lit dynamite landing close is walked away from before it goes off.
// Everything else is the driver's general play.
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/characters/Character.h"
#include "game/items/pickables/TNT.h"
#include "game/levels/setpieces/train/LVL_TRAINBOSS_Props.h"
#include "game/levels/setpieces/train/LVL_TRAINBOSS_ShootOut.h"
#include "game/minigames/level/train/Minigame_TRAINROOF.h"
#include "tests/support/playthrough/FindComponents.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

constexpr const char* kScene = "LVL_TRAIN_draft";
constexpr float kDynamiteReach = 4.0f;  // the blast's reach and a step to spare

zot::Minigame_TRAINROOF* Roof(const Situation& s) {
    if (s.itemName != "MG_TRAINROOF") return nullptr;
    return dynamic_cast<zot::Minigame_TRAINROOF*>(s.item);
}

zot::LVL_TRAINBOSS_ShootOut* ShootOut() {
    zot::LVL_TRAINBOSS_ShootOut* d = playthrough::FindFirst<zot::LVL_TRAINBOSS_ShootOut>();
    return d && d->started() && !d->done() ? d : nullptr;
}

zot::LVL_TRAINBOSS::CrossSight* SightOf(zot::Character* hero) {
    zot::LVL_TRAINBOSS_ShootOut* d = ShootOut();
    if (!d) return nullptr;
    for (auto& s : d->sights)
        if (s && s->character.Get() == hero) return s.Get();
    return nullptr;
}

zot::LVL_TRAINBOSS::TNT* DynamiteNear(const eng::Vec3& at) {
    for (zot::LVL_TRAINBOSS::TNT* t : playthrough::FindAll<zot::LVL_TRAINBOSS::TNT>()) {
        if (t->exploded()) continue;
        eng::Vec3 d = t->GetPosition() - at;
        d.y = 0.0f;
        if (d.Length() < kDynamiteReach) return t;
    }
    return nullptr;
}

class TrainStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "train"; }

    bool Applies(const Situation& s) const override {
        if (s.scene != kScene) return false;
        zot::Minigame_TRAINROOF* roof = Roof(s);
        if (roof && roof->state == zot::Minigame_TRAINROOF::TrainRoofPhase::QUICKTIME) return true;
        return ShootOut() != nullptr;
    }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        zot::Character* hero = seat.hero.character;
        if (!hero) return;
        if (Roof(s)) {
            if (s.frame > lastBellFrame_ + 60)
                std::printf("zot_playthrough: train: a bell on the roof at frame %ld\n", s.frame);
            lastBellFrame_ = s.frame;
            // One press: a button held from the frame before is no new press.
            bool& held = block_[seat.playerId & 1];
            keys.block = !held;
            held = keys.block;
            return;
        }
        if (zot::LVL_TRAINBOSS::TNT* t = DynamiteNear(hero->GetPosition())) {
            const eng::Vec3 away = hero->GetPosition() - t->GetPosition();
            keys.x = away.x >= 0.0f ? 1.0f : -1.0f;
            keys.z = away.z >= 0.0f ? 0.6f : -0.6f;
            return;
        }
        zot::LVL_TRAINBOSS::CrossSight* sight = SightOf(hero);
        if (!sight) return;
        if (!shooting_) std::printf("zot_playthrough: train: the shoot-out at frame %ld\n", s.frame);
        shooting_ = true;
        if (const int hits = ShootOut()->hits(); hits != hits_) {
            std::printf("zot_playthrough: train: the gun hit %d times at frame %ld\n", hits, s.frame);
            hits_ = hits;
        }
        bool& held = fire_[seat.playerId & 1];
        const bool want = !sight->isOn() || sight->isRed();
        keys.attack0 = want && !held;
        held = keys.attack0;
    }

private:
    bool block_[2] = {false, false};
    long lastBellFrame_ = -1000;
    bool shooting_ = false;
    int hits_ = 0;
    bool fire_[2] = {false, false};
};

const StrategyRegistration kTrain([] { return std::make_unique<TrainStrategy>(); });

}  // namespace
}  // namespace playthrough
