// The fight on the roofs of the moving train: the heroes beat waves of enemies on each wagon; every 15 s
// a bell rings, everyone freezes and each person's hero has a moment to press Block before a beam sweeps
// the roof and knocks down everyone who did not duck. Two bells per wagon, then the camera moves on to
// the next one and the heroes run after it; after the fourth wagon the item leaves by its success exit.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/devtools/ShownInTheView.h"
#include "game/levels/logic/LMinigame.h"

namespace eng {
class GameObject;
class Material;
class TextMesh;
class ToolkitSprite;
class Transform;
}  // namespace eng

namespace zot {

class Character;
class CharacterDrawerUserDefinedSkinDecorator;
class HUDButtonHint;
class IDamagerItem;
class LVL_TRAIN_RoofDamager;

class Minigame_TRAINROOF : public LMinigame, public ShownInTheView {
public:
    enum class TrainRoofPhase : std::int32_t {
        WAIT = 0,
        SPAWN = 1,
        FIGHT = 2,
        WARNING = 3,  // kept for the level files; never entered
        QUICKTIME = 4,
        DAMAGER = 5,
        JUMP = 6,
        END = 7
    };

    static constexpr float kFightSeconds = 15.0f;
    static constexpr float kReinforcementSeconds = 4.0f;
    static constexpr float kSweepReach = 20.0f;
    static constexpr float kSweepSeconds = 1.5f;
    static constexpr float kTimeScaleAfterSweep = 1.4f;
    static constexpr int kLastWagon = 3;

    eng::Ref<LVL_TRAIN_RoofDamager> roofDamager;
    int carrozza = 0;  // the wagon the fight is on
    TrainRoofPhase state = TrainRoofPhase::WAIT;
    int quicktimePerRoof = 2;
    int iQuickTime = 0;  // bells rung on this wagon
    eng::Ref<eng::GameObject> cameraFollow;
    std::vector<eng::Ref<eng::Transform>> cameraPos;  // by wagon; entries 1 to 3 are used
    std::vector<eng::TemplateRef> enemyTemplates;
    std::vector<eng::Ref<Character>> SpawnedEnemiesList;
    eng::Ref<HUDButtonHint> quab_hint;
    eng::Ref<HUDButtonHint> orvanel_hint;
    eng::Ref<eng::GameObject> danger_text;
    std::vector<eng::Ref<CharacterDrawerUserDefinedSkinDecorator>> _drawersToUpdate;
    const eng::Material* _lastUpdatedMateria = nullptr;  // only compared, never used
    eng::Tween twTimeScale;
    float _deltaTime = 0.0f;  // the bell's window, unscaled seconds
    bool quabDodge = false;
    bool orvanelDodge = false;
    float _deltaTimeFight = 0.0f;
    float _deltaTimeFightSpawn = 0.0f;  // never reset by a new wave: reinforcements keep their rhythm

    void Execute() override;
    void ProcessInput(Character* sender, InputState& inputState) override;
    void Update() override;
    // While the bell rings: the press of Block it asks of each player's hero who has not ducked yet,
    // answered where he stands.
    void ShowIn(PlayerView& view) override;

    void UpdateDrawers(eng::ToolkitSprite* sprite);
    void QuabInputEvent(InputState& inputState);
    void OrvanelInputEvent(InputState& inputState);
    void OnCharacterHitted(Character* hittedCharacter, IDamagerItem* damager);
    // 3 s on easy, 2 on medium, 1 on hard.
    static float QuickTimeDuration();
    // 1 on easy, 2 on medium, 3 on hard.
    static int SpawnEnemiesBasedOnDifficulty();
    void EndMinigame();

    void SpawnEnemies();
    void SpawnEnemy();
    void UpdateFight();
    void StartQuicktime();
    void StopCharacters();
    void EndQuicktime();
    void Damager();
    void ResumeCharacters();
    void Jump();

private:
    eng::Vec3 FollowPosition() const;
    void SetHeroInputs(bool on);
    static void ShowPrompt(HUDButtonHint* hint, Character* hero);
    static void HidePrompt(const eng::Ref<HUDButtonHint>& hint);
    eng::Tween _cameraTween;
};

}  // namespace zot
