// Plays a hero's figure at the beer contest table: takes a sausage, bites, chews (tiredly when asked),
// reaches for the beer, drinks, puts the mug down, and at the end cheers or sulks. It decides nothing:
// the hero's track raises request flags and the contest sets the result; the director turns them into
// clips at the right moments, empties the board sausage by sausage and brings a full one when it is
// empty. Clip names are a prefix followed by the figure's `player` suffix.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"

namespace eng {
class GameObject;
class SpriteAnimator;
class TextMesh;
class Transform;
struct SpriteClip;
}  // namespace eng

namespace zot {

class MGBeerBoccale;

class MGBeerAnimDirector : public eng::Component {
public:
    enum class MGAnimation : std::int32_t {
        IDLE = 0,
        TAKE_SAUSAGE = 1,
        FIRST_BITE = 2,
        CHEW = 3,
        LAST_CHEW = 4,
        BITE = 5,
        LAST_BITE = 6,
        TAKE_BEER = 7,
        DRINK_BEER = 8,
        LEAVE_BEER = 9,
        SUCCESS = 10,
        FAIL = 11,
        EXIT = 12
    };

    eng::Ref<eng::SpriteAnimator> animator;     // the body
    eng::Ref<eng::SpriteAnimator> animatorArm;  // drawn over the body while a sausage is taken
    std::string player = "Quab";
    MGAnimation status = MGAnimation::IDLE;
    int numSausageBites = 4;                                 // bites per sausage after the first
    std::vector<eng::Ref<eng::GameObject>> spadiniSalsicce;  // the sausages on skewers, in eating order
    std::vector<eng::Ref<eng::GameObject>> spadini;          // empty skewers, shown as sausages go
    std::vector<eng::Ref<eng::GameObject>> salsicce;
    eng::Ref<eng::Transform> tagliere;      // the board
    eng::Ref<MGBeerBoccale> boccaleStatic;  // may be missing
    eng::Ref<eng::TextMesh> dialogueText;   // may be missing
    std::string sentenceWinID;
    std::string soundCounter;
    int numSausages = 0;  // taken from the current board
    int numSpadini = 0;   // taken since Initialize
    int currentBite = 0;
    bool lastBite = false;  // the last drink began after a sausage's final bite
    eng::Vec3 tagliereStartPosition;
    bool D_eatOk = false, D_drink = false, D_stopDrink = false;
    bool D_fatigue = false;  // cleared at the end of every frame

    void Awake() override;
    void Update() override;

    void Initialize();
    void ResetTagliere();
    void Mangia();
    void TakeSausage();
    void EatSausage();
    void UpdateFatigue(bool ultima);
    void FineBevuta();
    void HideShowBeerEvent(eng::SpriteAnimator* a, const eng::SpriteClip* clip, int frame);
    void EndAnimation();
    void ResetStanchezza() {}

    // The clip name for a prefix: the prefix with the figure's suffix.
    std::string Clip(const char* prefix) const { return prefix + player; }

private:
    void Play(const char* prefix);
    bool Playing(const char* prefix) const;
    void ClearRequests() { D_eatOk = D_drink = D_stopDrink = false; }
    eng::Routine ChangeTagliereRoutine();
    eng::Routine InitDrinkRoutine();
    eng::Routine EndDrinkRoutine();
    eng::Routine FinalAnimationRoutine(bool success);
    eng::Routine ShowWinSencenteRoutine();
    std::uint64_t _eventToken = 0;
    eng::Ref<eng::SpriteAnimator> _subscribed;
};

}  // namespace zot
