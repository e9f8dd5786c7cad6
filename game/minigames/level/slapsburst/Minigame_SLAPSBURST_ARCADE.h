// The funfair arcade's slap burst: the heroes step up and fade out of sight while the arcade's mini-boss
// walks in, stands a while and leaves, and a queue of enemies files in and out; then the brawl begins.
// Each knock-out flings a figure out of one of the arcade's windows, breaking it the first time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/minigames/level/slapsburst/Minigame_SLAPSBURST.h"

namespace eng {
class ParticleSystem;
}

namespace zot {

class CharacterDrawer;
class SoundEmitter;

class Minigame_SLAPSBURST_ARCADE : public SlapsburstBrawl {
public:
    static constexpr const char* FIGHT_LOOP = "event:/LEVELS/LUNAPARK/ENVIROMENT/Game_Fight_EXP";

    std::vector<eng::Ref<CharacterDrawer>> throwedEnemies;
    eng::Ref<eng::GameObject> minigameEnemy;
    eng::Ref<Character> Miniboss;  // the scene's "Miniboss", found by the intro
    eng::Ref<eng::ParticleSystem> windowParticle;
    std::vector<eng::Ref<eng::GameObject>>
        WindowsList;  // each with a sprite that breaks; the throw points are not used
    eng::Ref<MinigameTrigger> quabTrigger, orvanelTrigger;
    std::vector<eng::Ref<Character>> enemyQueue;  // front first; may be empty
    bool _startAnimationOrvanelAlreadyPerformed = false;
    bool _startAnimationQuabAlreadyPerformed = false;
    std::unique_ptr<Minigame_SLAPSBURST_SoundFX> slapburstSound;
    eng::Ref<SoundEmitter> eventEmitter;
    int difficulty = 0;
    float difficultyMultiplier = 1.0f;

    void ProcessInput(Character* sender, InputState& inputState) override;
    void OnEnter(Character*, MinigameTrigger*) override {}
    void OnLeave(Character*) override {}
    void OnStart(Character* hero) override;
    void OnEnd(Character* hero) override;
    void MinigameUpdate() override {}
    void QuabInputEvent(InputState& inputState) override;
    void OrvanelInputEvent(InputState& inputState) override;
    void Update() override;

    void HitEnemy() override;
    void ThrowEnemy() override;
    void Win() override;
    void Fail() override;
    void VisibilityToggle(bool toggle);

private:
    eng::Routine OnStartAnimation(eng::Ref<Character> hero);
    eng::Routine Intro();
    eng::Routine OnEndAnimation(eng::Ref<Character> hero);
};

}  // namespace zot
