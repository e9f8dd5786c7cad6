// The military base opens with the two heroes tied together. Hitting the alien device untie them: the
// scene darkens under a spotlight, the untying plays, the tied character splits back into the two heroes
// side by side and the level logic jumps to the cutscene that follows; from then on the stealth alarm is
// frozen. Beside it: the seated pose the tied heroes hold while the opening plays.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/math/Curve.h"

namespace eng {
class GameObject;
class SpriteAnimator;
class SpriteRendererBase;
}  // namespace eng

namespace zot {

class ActivatorByAttack;
class Character;
class DoubleCharactersManager;
class LCutscene;
class SoundEmitter;

class LVL09_MILITARYBASE_UntiePlayers : public eng::Component {
public:
    static constexpr float kHeavyOffset = -0.2f;  // the heavy hero, along the tied one's facing
    static constexpr float kAgileOffset = 2.88f;  // the agile hero, from the heavy one
    static constexpr float kFadeTime = 5.0f;

    eng::Ref<LCutscene> CS;
    eng::Ref<DoubleCharactersManager> doubleCharacter;
    eng::Ref<Character> character;  // the tied one
    eng::Ref<eng::SpriteAnimator> animator;
    std::string sound;
    eng::Ref<eng::SpriteRendererBase> spotlight;
    eng::Curve spotlightAlphaCurve;
    eng::Ref<eng::SpriteRendererBase> dark;
    eng::Curve darkAlphaCurve;
    eng::Ref<eng::SpriteAnimator> aliendevice;
    eng::Ref<ActivatorByAttack> activator;
    eng::Ref<SoundEmitter> levelMusic;
    eng::Ref<eng::GameObject> trigger;  // the activator's object, kept after the activator goes
    eng::SceneEvent<> OnAfterSplit;
    eng::Ref<eng::SpriteRendererBase> area03Ground;
    bool _afterCutscene = false;  // the split came from the untying

    void Untie();
    void AfterSplit();
    void SetMusicParam(float value);

    // Where the heavy and the agile hero stand after the split, from the tied one's place and facing.
    static void SplitPlaces(const eng::Vec3& tiedAt, float facingX, eng::Vec3& heavy, eng::Vec3& agile);

private:
    static eng::Routine UntieCR(eng::Ref<LVL09_MILITARYBASE_UntiePlayers> self);
    static eng::Routine MusicCR(eng::Ref<LVL09_MILITARYBASE_UntiePlayers> self);
};

class LVL09_MILITARYBASE_SetTiedToCutsceneAtStart : public eng::Component {
public:
    eng::Ref<Character> TiedCharacter;
    void ForceToCutsceneState();
    void ForceToIdleState();
};

}  // namespace zot
