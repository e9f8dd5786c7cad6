// The last fight, in the ballroom under a sky of falling balloons. Phase 1 is a minute's siege by
// henchmen; in phase 2 the black widow comes down into the arena and is beaten by tying balloon bunches to
// her until she floats away; in phase 3 the heroes' clones fight beside henchmen until both are down; in
// phase 4 Druvex comes with two summoners and a crowd of henchmen, can only be pushed about while both
// summoners live, and the fight ends with a scripted punch of both heroes. There is no failure path: the
// level's game over applies when the heroes are down.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "game/ai/AINode.h"
#include "game/bosses/fight/BossFight.h"
#include "game/bosses/fight/BossFightPhase.h"
#include "game/combat/rules/DirectorRule.h"
#include "game/devtools/ShownInTheView.h"

namespace eng {
class GameObject;
class ParticleSystem;
class SpriteRendererBase;
class Transform;
}  // namespace eng

namespace zot {

class BalloonSpawner;
class CameraArea;
class Character;
class CharacterAttack;
class CharacterStats_BLACKWIDOW;
class Cutscene;

class BossFight_BOSS06_CLONES : public BossFightOf<BossFight_BOSS06_CLONES>, public ShownInTheView {
public:
    static constexpr float CAMERA_HANDLER_Y = 11.0f;  // the entrances' camera handler, over the fight object
    static constexpr float CAMERA_HANDLER_Z = 11.0f;
    static constexpr float BALLOONS_FROZEN_SPEED = 1e-7f;
    static constexpr float BALLOONS_SPEED = 0.3f;
    static constexpr int DRUVEX_HENCHMEN = 15;
    static constexpr int DRUVEX_HENCHMEN_CAP = 40;

    // Bunches that make the widow fly; set from the difficulty when a fight begins and kept between fights.
    static inline int MAX_BALLOONS_TO_ATTACH = 2;

    eng::Ref<Character> quabClone, orvanelClone;
    eng::Ref<Character> blackWidow;
    eng::Ref<Character> fornaxi, tellumo;
    eng::Ref<Character> druvex;
    eng::Ref<eng::GameObject> druvexCutscene;
    std::vector<eng::Ref<eng::Transform>> henchmenSpawnPoints;
    std::vector<eng::TemplateRef> henchmanTemplates_phase1, henchmanTemplates_phase2, henchmanTemplates_phase3;
    int maxHenchemenQty_phase1 = 4;
    int maxHenchemenQty_phase2 = 1;
    int maxHenchemenQty_phase3 = 1;
    eng::Ref<eng::Transform> startPosition_quab, startPosition_orvanel;
    eng::Ref<eng::GameObject> mezzanineObstaclesContainer;
    eng::Ref<eng::Transform> blackWidowEndingTarget;  // Druvex runs there too
    eng::Ref<eng::Transform> druvexEndingTarget;
    eng::Ref<eng::SpriteRendererBase> balloonNet;  // may be none
    eng::Ref<eng::GameObject> staticEnemiesContainer;
    eng::Ref<eng::ParticleSystem> balloonsParticles;
    std::vector<eng::Ref<BalloonSpawner>> balloonSpawners;
    eng::Ref<Cutscene> csBlackWidowEnter, csClonesEnter, csDruvexEnter;
    std::vector<eng::Ref<eng::GameObject>> objectsToDisableOnRestart;
    eng::Ref<CameraArea> cameraArea1X, cameraArea2X;
    int _lastBalloonsCount = 10000;  // live balloons when the last burst sound played
    float _ballonSfxCooldown = 0.0f;
    bool enableSpawn = true;

    class BossFightPhase_Base;
    class Phase1;
    class Phase2;
    class Phase3;
    class Phase4;
    class DANCEROLL_ON_ATTACKED_WIDOW;
    class PUSH_ONLY_DRUVEX;
    class DO_RUNNING_ATTACKS;

    // The widow's bunch count for a difficulty: easy 1, medium 3, hard 4; any other keeps `current`.
    static int BalloonsForDifficulty(int difficulty, int current);

    void BeginFight() override;
    void UpdateFight() override;
    void SetupAfterRestart() override;
    void OnDestroyClear() override;

    void TurnOnFallingBallons();
    void ToggleBalloonSpawners(bool toggle);
    void FlashBalloonSpawners(bool toggle);
    Character* SpawnHenchman(const std::vector<eng::TemplateRef>& templates, int maxHenchemenQty, bool removeDisabled);
    int GetHenchemenQty() const { return static_cast<int>(_henchmens.size()); }
    void hOnPause();
    void hOnResume();
    // What a player sees of the fight: its part, its figures, the widow's moves, the stands and bunches.
    void ShowIn(PlayerView& view) override;

    // Forever a henchman of the phase's kind each second, up to the cap; the phase's end stops it.
    static eng::Routine SpawnHenchmenCR(eng::Ref<BossFight_BOSS06_CLONES> fight,
                                        const std::vector<eng::TemplateRef>* templates, const int* cap);

private:
    eng::EventToken _pauseToken = 0;
    eng::EventToken _resumeToken = 0;
};

class BossFight_BOSS06_CLONES::BossFightPhase_Base : public BossFightPhase {
public:
    BossFight_BOSS06_CLONES* bossFight() const { return static_cast<BossFight_BOSS06_CLONES*>(_bossFight); }

protected:
    void StopSpawning();
    eng::RoutineHandle _spawnEnemyCR;
};

class BossFight_BOSS06_CLONES::Phase1 : public BossFightPhase_Base {
public:
    float _time = 0.0f;
    float _maxTime = 60.0f;

    void Begin() override;
    void Update() override;
    void End() override;
};

class BossFight_BOSS06_CLONES::Phase2 : public BossFightPhase_Base {
public:
    std::shared_ptr<DirectorRule> _quabPushOnlyWidowRule, _orvanelPushOnlyWidowRule;
    eng::Ref<CharacterStats_BLACKWIDOW> _blackWidowStats;

    void Begin() override;
    void BeginAfterCutscene(Cutscene* cutscene) override;
    void Update() override;
    void End() override;

    static eng::Routine WidowMoveDownIntoArenaCR(Phase2* self, std::weak_ptr<void> life,
                                                 eng::Ref<BossFight_BOSS06_CLONES> fight);
};

class BossFight_BOSS06_CLONES::Phase3 : public BossFightPhase_Base {
public:
    void Begin() override;
    void BeginAfterCutscene(Cutscene* cutscene) override;
    void Update() override;
    void End() override;
};

class BossFight_BOSS06_CLONES::Phase4 : public BossFightPhase_Base {
public:
    std::shared_ptr<DirectorRule> _quabPushOnlyDruvexRule, _orvanelPushOnlyDruvexRule;
    bool _playingEndingCutscene = false;
    bool _pushOnlyRulesRemoved = false;
    int quabCount = 0;     // pushes the heavy hero landed on Druvex
    int orvanelCount = 0;  // the same for the agile hero

    void Begin() override;
    void BeginAfterCutscene(Cutscene* cutscene) override;
    void Update() override;
    void End() override;

    void hDruvexPushedBack_Quab(CharacterAttack* attack, Character* target);
    void hDruvexPushedBack_Orvanel(CharacterAttack* attack, Character* target);

    static eng::Routine DruvexIntoArenaCR(Phase4* self, std::weak_ptr<void> life,
                                          eng::Ref<BossFight_BOSS06_CLONES> fight);
    static eng::Routine EndingCutsceneCR(eng::Ref<BossFight_BOSS06_CLONES> fight);

private:
    void RemovePushOnlyRules();
    void UnsubscribePushes();
    eng::EventToken _quabHitToken = 0;
    eng::EventToken _orvanelHitToken = 0;
};

// A human hero attacking the widow from close in front is pulled into a dance roll with her instead.
class BossFight_BOSS06_CLONES::DANCEROLL_ON_ATTACKED_WIDOW : public DirectorRule {
public:
    static constexpr float DISTANCE = 4.0f;

    DANCEROLL_ON_ATTACKED_WIDOW(Character* character, const std::string& alias);
    void Begin() override;

    eng::Ref<Character> _character;
};

// With Druvex the first opposite character in reach of the hero's push, the hero's next attack is it.
class BossFight_BOSS06_CLONES::PUSH_ONLY_DRUVEX : public DirectorRule {
public:
    static constexpr const char* ATTACK_NAME = "Push";
    static constexpr const char* ENEMY_ALIAS = "Gorvat";
    static constexpr float AREA_RADIUS_MUL = 6.666f;

    PUSH_ONLY_DRUVEX(Character* character, const std::string& alias);
    void Begin() override;

    bool _isQuabOrOrvanel = false;
};

// A running clone dashes at a hero in front of it, no more than once every three seconds.
class BossFight_BOSS06_CLONES::DO_RUNNING_ATTACKS : public ZFC::YesNo {
public:
    static constexpr float INTERVAL = 3.0f;
    static constexpr float REACH = 10.0f;
    static constexpr float DEPTH = 2.0f;

    void Do() override;
    float timer() const { return _timer; }

private:
    float _timer = 0.0f;
};

}  // namespace zot
