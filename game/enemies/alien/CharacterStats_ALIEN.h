// The alien's stats: a shield that parries almost every blow, and the small mood machine behind it. A
// blow that gets through drives it mad (it rages while still parrying), the rage ends in an exhausted
// reset when it takes full damage, and then the shield is back. The mood also picks its chart, its
// shield and electricity looks and how the other computer characters treat it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/characters/stats/CharacterStats.h"

namespace zot {

class Character;
class CharacterAttack;
class CharacterDrawer_ALIEN;
class ClampInCameraArea;
class SoundEmitter;

class CharacterStats_ALIEN : public CharacterStats {
public:
    enum class MENTAL_STATE : std::int32_t { DEFAULT = 0, MAD = 1, RESET = 2 };
    enum class COMBAT_TYPE : std::int32_t { BOTH = 0, TELEKINETIC = 1, PSYCHIC = 2, ONLY_SLAPS = 3 };
    using MentalState = std::function<void(CharacterStats_ALIEN&)>;

    static constexpr float BACK_DAMAGE = 0.05f;      // what gets through the shield from behind
    static constexpr float INTERPHASE_RESET = 1.0f;  // the boss's pause between two phases

    MENTAL_STATE mentalState = MENTAL_STATE::DEFAULT;
    float preMadDuration = 2.0f;       // the "crazy" reel before the rage proper
    float madDuration = 4.0f;          // rage after the reel
    float resetDuration = 3.0f;        // exhausted, open to every blow
    float madAimingCharacters = 0.3f;  // a draw above it sends the rage to a free slot, else at a hero
    bool madDamageAlsoEVIL = true;     // the rage also hurts the other enemies
    COMBAT_TYPE combatType = COMBAT_TYPE::BOTH;
    bool interPhase = false;            // the boss between two phases: nothing hurts it
    eng::RoutineHandle _mentalStateCR;  // the one pending delayed change
    eng::Ref<ClampInCameraArea> _clampCamera;
    std::vector<std::string> madSentences{"GENERIC_13", "GENERIC_14", "GENERIC_15", "GENERIC_16",
                                          "GENERIC_18", "GENERIC_19", "GENERIC_20"};
    eng::Ref<SoundEmitter> madSfx;
    eng::Ref<SoundEmitter> resetSfx;

    // The character's stats when they are an alien's; none otherwise.
    static CharacterStats_ALIEN* Get(Character* character);

    void GoMad();
    void GoReset();
    void GoDefault();
    void GoWaitNextPhase();
    // Waits on the game clock (standing still in pause), then makes the change; nothing when the alien
    // is gone by then.
    static eng::Routine ChangeMentalStateDelay(eng::Ref<CharacterStats_ALIEN> self, MentalState goMental,
                                               float duration);
    void MadFx();
    void ClampInCamera(bool toggle);
    float FilterAttackDamage(CharacterAttack* attack, eng::Object* area, float damage) override;
    void ParryEffect(CharacterAttack* attack, bool bigParry);

    CharacterDrawer_ALIEN* alienDrawer() const;

private:
    void PlugChart(const char* name);
    void Delay(MentalState goMental, float duration);
};

}  // namespace zot
