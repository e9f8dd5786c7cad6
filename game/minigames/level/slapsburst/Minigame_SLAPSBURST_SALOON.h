// The western's saloon brawl: the heroes vanish into the saloon the moment the level logic reaches the
// item, knocked-out enemies fly out through its windows and swinging door, and a lost brawl throws both
// heroes out onto the street, hurt, before they walk back in.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/minigames/level/slapsburst/Minigame_SLAPSBURST.h"

namespace eng {
class ParticleSystem;
class SpriteAnimator;
}  // namespace eng

namespace zot {

class CharacterDrawer;

class Minigame_SLAPSBURST_SALOON : public SlapsburstBrawl {
public:
    std::vector<eng::Ref<CharacterDrawer>> throwedEnemies;  // this game's, removed after a win
    eng::Ref<eng::GameObject> minigameEnemy;
    eng::Ref<eng::ParticleSystem> windowParticle;
    // The throw points: 0 and 1 the windows, 2 the door, 3 a short push.
    std::vector<eng::Ref<eng::GameObject>> WindowsList;  // the broken panes of points 0 and 1
    std::unique_ptr<Minigame_SLAPSBURST_SoundFX> slapburstSound;
    int difficulty = 0;
    float difficultyMultiplier = 1.0f;
    eng::Ref<eng::SpriteAnimator> saloonDoor;  // may be none
    std::string doorSound;

    static constexpr const char* BRAWL = "event:/LEVELS/WESTERN/ENVIROMENT/SaloonMINIGAME";
    static constexpr const char* DOOR_CLIP = "LevWstern_Saloon_DoorOpenClose";

    void Execute() override;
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
    eng::Routine OnEndAnimation(eng::Ref<Character> hero);
    void Slaps(InputState& input, int& counter, float& points, bool quab);
};

}  // namespace zot
