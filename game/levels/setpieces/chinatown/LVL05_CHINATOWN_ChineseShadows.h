// The shadow-theatre fight of the Chinatown level. The heroes walk into its zones, fade out there and are
// seen again walking onto a lit stage behind a screen; the camera settles on the stage, the shadow music
// and a gong start, and over 25 s plain enemies and ninjas are dropped on the stage for the heroes to
// fight in normal play. Once the last drop is made and none of the dropped enemies is still active, the
// heroes walk off, reappear outside the building, the stage goes dark and the level goes on. It has no
// failure of its own: the level's ordinary game over stands.
#pragma once

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/minigames/base/InGameMinigame.h"

namespace eng {
class GameObject;
class Light;
class Transform;
}  // namespace eng

namespace zot {

class CameraArea;

class LVL05_CHINATOWN_ChineseShadows : public InGameMinigame {
public:
    static constexpr const char* MUSIC = "event:/Levels/05_Chinatown/Music/MusicShadow";
    static constexpr const char* GONG = "event:/CutScene/CS_CHINATOWN_Gong";
    static constexpr float DROP_INTERVAL = 5.0f;

    eng::Ref<eng::GameObject> renderingRoot;
    eng::Ref<eng::Transform> playersSpawnPoint;
    eng::Ref<eng::Transform> playersExitPoint;
    eng::Ref<eng::Transform> playersExitFromBuildingPoint;
    eng::Ref<eng::Light> backLight;         // may be absent
    eng::TemplateRef enemyTemplateToSpawn;  // kept for the scene; the drops use the two below
    eng::TemplateRef enemyBaseTemplate;
    eng::TemplateRef enemyNinjaTemplate;
    std::vector<eng::Ref<eng::Transform>> enemySpawnPoint;
    eng::Ref<CameraArea> camAreaIn;
    eng::Ref<CameraArea> camAreaFix;
    eng::Ref<CameraArea> camAreaEnding;
    bool _startAnimationOrvanelAlreadyPerformed = false;
    bool _startAnimationQuabAlreadyPerformed = false;
    bool _enemyHordeCompleted = false;
    eng::AudioInstance _music;
    bool _musicPlaying = false;
    std::vector<eng::Ref<Character>> _enemies;  // the dropped enemies; emptied by the win
    bool _gongDone = false;

    void OnStart(Character* character) override;
    void OnEnd(Character* character) override;
    void MinigameUpdate() override;

    void SpawnEnemy(const eng::TemplateRef& enemy);
    void Win();

    // How many enemies the show has dropped so far (for the level's tests and read-outs).
    std::size_t droppedCount() const { return _dropped; }

private:
    eng::Routine OnStartAnimation(eng::Ref<Character> hero);
    eng::Routine OnEndAnimation();
    eng::Routine OnEndAnimation(eng::Ref<Character> hero);
    std::size_t _dropped = 0;
};

}  // namespace zot
