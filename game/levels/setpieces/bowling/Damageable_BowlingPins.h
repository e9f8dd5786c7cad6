// A pin set at a lane's end. It never breaks: every ball, item or enemy thrown into it plays the strike
// and its sounds, and now and then it throws a loose pin into the room for a hero to pick up. An enemy
// thrown into it at pin height unlocks an achievement; a hero's own blows leave it be.
#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/items/breakables/BreakableItem.h"

namespace eng {
class SpriteAnimator;
}

namespace zot {

class Damageable_BowlingPins : public BreakableItem {
public:
    static constexpr int kRestartFrame = 16;  // a strike clip this far on starts again on the next hit

    int maxBowlingPins = 4;
    // Loose pins out over every pin set; kept for the whole run, as the sets share one supply.
    static inline int currentBowlingPins = 0;
    eng::Ref<eng::SpriteAnimator> animator;  // clip "bowling_pins"
    eng::TemplateRef bowlingPin;
    eng::Ref<PickableItem> _currentPin;
    bool spawned = false;  // this set holds one place of the shared count
    std::string sfxStrike;
    std::string sfxReset;
    bool enableAudio = true;

    void ApplyDamage(float damage, const eng::Vec3& pushVector, Character* character) override;
    void SpawnBowlingPin();
    void PlaySfx();
    void DelayedSfx();
    void ToggleAudio(bool value) { enableAudio = value; }
};

}  // namespace zot
