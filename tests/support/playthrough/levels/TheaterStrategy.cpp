// The theatre's stage elevator, which the driver's general play does not know: once the backstage is
// clear, the scenery flat stands in the way until both cranks are turned together. Each hero goes to his
// crank (the heavy one to the left, the agile one to the right; a single player's hero to the left, and the
// computer partner comes to the other by himself), and the players press the button of the crank on the
// same frames, a press every few frames, until the flat is down. The fights, the sandbags and the pulley
// are the general play's.
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/ai/AIArea.h"
#include "game/characters/Character.h"
#include "game/items/devices/CrankItem.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/levels/setpieces/theater/LVL08_THEATER_Cranks.h"
#include "tests/support/playthrough/PlaythroughStrategy.h"

namespace playthrough {
namespace {

constexpr const char* kScene = "LVL08_THEATER";
constexpr long kTurnGap = 12;      // frames between two turns: each opens a window of a few frames
constexpr float kAreaHalf = 7.0f;  // well inside the half width of the cranks' area, which is 8

class TheaterStrategy : public PlaythroughStrategy {
public:
    std::string name() const override { return "theatre"; }

    bool Applies(const Situation& s) const override { return Cranks(s) != nullptr; }

    void Decide(const Situation& s, const Seat& seat, Rng&, Keys& keys) override {
        zot::LVL08_THEATER_Cranks* cranks = Cranks(s);
        const Fighter& me = seat.hero;
        if (!cranks || !me.character) return;
        const bool left = s.seats.size() == 1 || me.character->gameObject()->name() == "Quab";
        zot::CrankItem* crank = (left ? cranks->crankL : cranks->crankR).Get();
        const eng::Transform* point =
            crank && !crank->interactionPoints.empty() ? crank->interactionPoints[0].Get() : nullptr;
        if (!point) return;
        if (me.state.find("INTERACT") != std::string::npos) return;  // mid-turn
        // The computer partner takes his crank once the cranks' area has him. Left standing short of it at
        // the cutscene's end, he follows his hero in: the hero goes to the area's far end until it has him.
        // Once it has, he stands waiting for the hero to man his own crank, wherever in the area he is.
        if (const eng::Transform* area = cranks->crankAI ? cranks->crankAI->transform() : nullptr;
            s.seats.size() == 1 && area && !PartnerIn(s, me, *cranks->crankAI)) {
            Toward(me.position, {area->position().x + kAreaHalf, 0, crank->transform()->position().z}, keys);
            return;
        }
        if (!Toward(me.position, point->position(), keys, 0.35f)) return;
        // Together: both players press on the same frames, once both stand at their cranks.
        for (const Seat& other : s.seats) {
            if (other.hero.character == me.character) continue;
            zot::CrankItem* theirs = (left ? cranks->crankR : cranks->crankL).Get();
            const eng::Transform* p =
                theirs && !theirs->interactionPoints.empty() ? theirs->interactionPoints[0].Get() : nullptr;
            if (!p) return;
            eng::Vec3 d = other.hero.position - p->position();
            d.y = 0;
            if (d.Length() > 0.9f) return;
        }
        keys.grab = s.frame % kTurnGap == 0;
    }

private:
    // The area's own account, not a guess at its bounds: a partner it holds stands still until the hero
    // is at his crank, and a hero waiting on a guess that says otherwise waits for ever.
    static bool PartnerIn(const Situation& s, const Fighter& me, zot::AIArea& area) {
        for (const Fighter& other : s.heroes)
            if (other.character != me.character) {
                for (zot::AIAreaRule& rule : area.rules)
                    if (rule._previousFlowcharts.Contains(other.character)) return true;
                return false;
            }
        return true;
    }
    // The cranks while the flat still stands in the way and nobody is left to fight.
    static zot::LVL08_THEATER_Cranks* Cranks(const Situation& s) {
        if (s.scene != kScene || s.gameState != "BEATEMUP" || !s.enemies.empty()) return nullptr;
        if (!s.item || s.item->gameObject()->name() != "TR_STALLS") return nullptr;
        eng::GameObject* go = eng::World::FindByName("CRANKS");
        auto* cranks = go ? go->GetComponent<zot::LVL08_THEATER_Cranks>() : nullptr;
        return cranks && cranks->enabled() ? cranks : nullptr;
    }
};

const StrategyRegistration kRegistration([] { return std::make_unique<TheaterStrategy>(); });

}  // namespace
}  // namespace playthrough
