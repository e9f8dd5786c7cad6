// The stats of a biker: an enemy that rides in on a motorbike, runs over whoever is in its way, and drops
// its rider (an ordinary enemy) at the first blow. The spawn code leaves a biker where the level put it
// instead of bringing it in from beyond the screen. A biker counts as beaten once its rider is; a bike
// whose rider template gives nothing counts as beaten at the drop. While it rides (or turns to ride back) a
// player sees it as something that rides at the heroes, which a blow stops.
#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/math/Vector.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/devtools/ShownInTheView.h"

namespace zot {

class Character;
class SoundEmitter;

class CharacterStats_BIKER : public CharacterStats, public ShownInTheView {
public:
    int nTurns = 0;                          // since the ride began or was last put back at its start
    float damageOnHit = 35.0f;               // dealt to whoever the bike runs over
    eng::TemplateRef characterPrefabToDrop;  // the rider left behind when the bike is beaten
    bool friendlyFire = false;               // the bike runs over the evil faction too
    eng::Vec3 startPosition;                 // where the ride began
    eng::Ref<Character> droppedCharacter;
    eng::Ref<SoundEmitter> engineSoundEmitter;

    // The character's stats when they are biker stats; none otherwise (and for no character).
    static CharacterStats_BIKER* Get(const Character* character);

    void Initialize() override;
    // Not before the rider came off, and then only once he is down for good.
    bool IsDead() override;
    // The rider comes off: a new enemy in the bike's colours, where the bike was.
    void DropCharacter();
    bool dropped() const { return _dropped; }
    void ShowIn(PlayerView& view) override;

private:
    bool _dropped = false;
};

}  // namespace zot
