// What the slap-burst games share: the heroes and who drives them, the slap count of a frame's input,
// the button prompts, a thrown enemy figure with its flash before it goes, the camera shakes and the
// punch-out that throws a losing hero out of the brawl and walks him back in.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/characters/input/InputState.h"
#include "game/minigames/level/slapsburst/MinigameSlapsBurstSlider.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace zot {

class Character;
class CharacterDrawer;
class HUDButtonMG;
class InGameMinigame;
class LMinigame;

namespace slapsburst {

Character* QuabHero();
Character* OrvanelHero();
// A human player's hero, or one the computer drives; a hero may be neither (no commander yet).
bool IsHuman(const Character* hero);
bool IsCpu(const Character* hero);
bool EitherHeroCpu();

// A one-shot where the sound comes from.
void PlayAt(std::string_view event, const eng::Vec3& position);
void Play(Character* hero, std::int32_t animation);
void MoveLinear(eng::Transform* t, const eng::Vec3& to, float duration);
// The hero stays in the game: its input goes to `game` from now on.
void LockIntoGame(Character* hero, LMinigame* game);
// A hero put into a brawl far from the camera is not held at the edge of the view meanwhile.
void KeepInView(Character* hero, bool keep);
// The game camera's shake in place: `strength` units, 0.5 s, vibrato 10, randomness 90; then the
// camera is put back where it sits under its handler, and `after` runs.
void ShakeGameCamera(float strength, bool snap, std::function<void()> after = {});
// The zone a hero came in by, else his partner's; none when neither walked in.
eng::Transform* ZoneOrPartnersZone(const InGameMinigame& game, Character* hero);

// One frame of a hero's slaps: each attack button that went down this frame is a slap (`onSlap` with
// the button, 0 or 1) that adds 1 or 2 to `counter`; once it passes `threshold` the enemy in front is
// knocked out: the counter goes to `points`, `onKnockOut` runs, the counter starts over. Returns the
// number of slaps.
template <class OnSlap, class OnKnockOut>
int CountSlaps(const InputState& input, int& counter, float& points, int threshold, OnSlap onSlap,
               OnKnockOut onKnockOut) {
    int slaps = 0;
    for (int button = 0; button < 2; ++button) {
        if ((button == 0 ? input.attack0 : input.attack1) != InputState::ButtonState::DOWN) continue;
        ++slaps;
        onSlap(button);
        counter += eng::Random::Int(1, 3);
    }
    if (counter > threshold) {
        points += static_cast<float>(counter);
        onKnockOut();
        counter = 0;
    }
    return slaps;
}

// A frame of one hero's slaps in a game of the family: each slap hits the enemy in front (`onSlap` runs
// first) and counts on the hero's bar; a knock-out throws the enemy out and counts there too.
template <class Game, class OnSlap>
int SlapFrame(Game& g, const InputState& input, bool quab, OnSlap onSlap) {
    auto* bar = g.slapsSlider.Get();
    return CountSlaps(
        input, quab ? g.iQuabHit : g.iOrvanelHit, quab ? g.pointsQuab : g.pointsOrvanel, g.hitToKillAnEnemy,
        [&](int button) {
            onSlap(button);
            g.HitEnemy();
            if (bar) quab ? bar->QuabHit() : bar->OrvanelHit();
        },
        [&] {
            g.ThrowEnemy();
            if (bar) quab ? bar->QuabKill() : bar->OrvanelKill();
        });
}

// The four pad prompts of the two attack buttons and the touch layout.
struct SlapPrompts {
    HUDButtonMG* a1 = nullptr;  // the heavy hero's Attack0 and Attack1
    HUDButtonMG* b1 = nullptr;
    HUDButtonMG* a2 = nullptr;  // the agile hero's
    HUDButtonMG* b2 = nullptr;
    eng::GameObject* mobile = nullptr;
    eng::Transform* green = nullptr;  // where "Fire3" goes
    eng::Transform* blue = nullptr;   // where "Fire1" goes
};
template <class Game>
SlapPrompts PromptsOf(const Game& g) {
    return {g.btnAplayer1.Get(), g.btnBplayer1.Get(),    g.btnAplayer2.Get(),  g.btnBplayer2.Get(),
            g.btnMobile.Get(),   g.btnMobileGreen.Get(), g.btnMobileBlue.Get()};
}
// Two human players see the pad prompts; otherwise the touch buttons move onto the slap spots.
void ShowSlapPrompts(const SlapPrompts& p);
// `padBack`: the touch pad and buttons come back too.
void HideSlapPrompts(const SlapPrompts& p, bool padBack);
void TouchIgnoresHud(bool ignore);

// A copy of `figure` under `parent` at `at` plus a random point in the unit sphere, facing either way,
// playing one of `clips` and pushed by `impulse`. Returns its drawer (none without one).
CharacterDrawer* ThrowFigure(eng::GameObject* figure, eng::Transform* parent, const eng::Vec3& at,
                             const std::vector<std::string>& clips, const eng::Vec3& impulse);
// Two seconds after a win the thrown figures blink and go: the object of each drawer, or its parent's.
eng::Routine FlashAndRemove(std::vector<eng::Ref<CharacterDrawer>> figures, bool parentObject);
void ToggleFigures(const std::vector<eng::Ref<CharacterDrawer>>& figures, bool on);
// A won attempt's points to the heroes' scores; nothing for 0.
void PayPoints(float pointsQuab, float pointsOrvanel);

// The brawl throws a losing hero out: stunned and punched, a quarter of his health gone, three seconds
// on the floor, then he walks back in and the game takes him again.
struct PunchOut {
    std::array<std::string, 3> punches;              // heard one after another; the last blow plays [1] and [0]
    std::function<eng::Vec3()> soundAt;              // where the punches are heard
    std::function<eng::Vec3(Character*)> knockedTo;  // none: a random spot in front of him
    std::function<eng::Vec3(Character*)> walkTo;     // where the walk back in ends
    bool fades = true;                               // he shows for the punch-out and fades away again
    bool hides = false;                              // his sprite is hidden while in the brawl (a direct start)
    std::function<void(Character*)> onMove;          // each time he is moved
    std::function<void(Character*)> onBegin;
    std::function<void(Character*)> onBack;  // he is back in the game
};
eng::Routine PunchOutRoutine(eng::Ref<eng::Object> game, eng::Ref<Character> hero, PunchOut steps);
// The usual walk back: at most 2 units from where he lies towards the zone plus 4 in depth.
eng::Vec3 StepBackTowards(Character* hero, eng::Transform* zone);
// The punch-out of both heroes, needed by the game or not, each with steps of its own.
void PunchBothOut(eng::Object* game, const std::function<PunchOut()>& steps);

// What a game of the family does with a hero once it is over: normal play again.
void BackToPlay(Character* hero);
// The hero steps up to the brawl: out of the others' way, walking to `to` in a second.
void StepUp(Character* hero, const eng::Vec3& to);
// A slap heard as a grunt at `at`; one in ten also shakes the camera, and the grunt comes again after.
void GruntHit(const eng::Vec3& at);
void ShowHud(bool show);
// The sequence `run` for each hero the game needs, the heavy hero first.
void ForNeededHeroes(const InGameMinigame& game, const std::function<eng::Routine(Character*)>& run);

inline constexpr const char* FIST_L = "event:/ENEMIES/GENERAL GUYS/PUGNI/FistL";
inline constexpr const char* FIST_M = "event:/ENEMIES/GENERAL GUYS/PUGNI/FistM";
inline constexpr const char* FIST_H = "event:/ENEMIES/GENERAL GUYS/PUGNI/FistH";

// The bar decides: full wins, empty loses.
template <class Game>
void CheckBar(Game& g) {
    auto* bar = g.slapsSlider.Get();
    if (!bar) return;
    const float p = bar->Percentage();
    if (p >= 100.0f) g.Win();
    else if (p <= 0.0f) g.Fail();
}

// A won attempt: input off, the end sequences of the needed heroes, bar and prompts away, points paid.
template <class Game, class End>
void WinAttempt(Game& g, End endSequence) {
    g.canProcessInput = false;
    ForNeededHeroes(g, endSequence);
    if (auto* bar = g.slapsSlider.Get()) bar->Show(false);
    g.HideButtons();
    PayPoints(g.pointsQuab, g.pointsOrvanel);
    g.pointsQuab = g.pointsOrvanel = 0.0f;  // paid once
}

// A lost attempt: its points gone, the HUD back, input off, prompts away (the zones are the game's).
template <class Game>
void LoseAttempt(Game& g) {
    g.pointsQuab = g.pointsOrvanel = 0.0f;
    ShowHud(true);
    g.canProcessInput = false;
    g.HideButtons();
}

// The punch-out of the family's later games: fists heard at the game, the hero walked back towards his
// zone, the game taking him again with its bar started over for the knock-outs in `start`.
template <class Game>
PunchOut FistsPunchOut(Game& g, int Game::*start) {
    eng::Ref<Game> self(&g);
    PunchOut steps;
    steps.punches = {FIST_L, FIST_M, FIST_H};
    steps.soundAt = [self] { return self ? self->transform()->position() : eng::Vec3{}; };
    steps.onBegin = [self](Character*) {
        if (!self) return;
        self->totalEndAnimationTimer = 1.0f;
        if (auto* bar = self->slapsSlider.Get()) bar->Show(false);
    };
    steps.walkTo = [self](Character* h) {
        return StepBackTowards(h, self ? ZoneOrPartnersZone(*self.Get(), h) : nullptr);
    };
    steps.onBack = [self, start](Character* h) {
        if (!self) return;
        LockIntoGame(h, self.Get());
        if (auto* bar = self->slapsSlider.Get()) bar->Init(self.Get()->*start);
        ShowHud(false);
        self->canProcessInput = true;
        self->ShowButtons();
    };
    return steps;
}

// The prompts' fields, named alike in every game of the family.
template <class Game, class Builder>
auto& PromptFields(Builder&& b) {
    return b.Field("btnAplayer1", &Game::btnAplayer1)
        .Field("btnBplayer1", &Game::btnBplayer1)
        .Field("btnAplayer2", &Game::btnAplayer2)
        .Field("btnBplayer2", &Game::btnBplayer2)
        .Field("btnMobile", &Game::btnMobile)
        .Field("btnMobileGreen", &Game::btnMobileGreen)
        .Field("btnMobileBlue", &Game::btnMobileBlue);
}

}  // namespace slapsburst
}  // namespace zot
