// The first jukebox scene "JUKEBOX": the two heroes, computer-driven and kept at full health, fight an
// endless trickle of enemies in front of a jukebox cabinet that zooms between a resting view and a close
// view. Nothing in the menus leads here; the scene sets its own view.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/math/Curve.h"

namespace eng {
class Renderer;
class SpriteRendererBase;
class Transform;
}  // namespace eng

namespace zot {

class Character;

class Jukebox : public eng::Component {
public:
    enum class STATE { DEFAULT = 0, GAME = 1 };

    eng::Ref<eng::Component> switcher;
    eng::Ref<Character> quab, orvanel;
    std::vector<eng::TemplateRef> enemiesPrefabs;
    std::vector<eng::Ref<eng::Transform>> spawnPoints;
    // Seconds since the start, from 3: the crowd allowed grows from 2 to 4 as it runs from 20 to 40.
    float time = 3.0f;
    STATE state = STATE::DEFAULT;
    eng::Ref<eng::Renderer> background;
    float fadeOut = 0.0f;
    eng::Ref<eng::Transform> bgRoot;
    eng::Ref<eng::Transform> disk;
    std::vector<eng::Ref<eng::SpriteRendererBase>> jukeLight;
    std::vector<eng::Ref<eng::SpriteRendererBase>> arcadeLight;
    eng::Curve jukeLightCA;
    eng::Curve arcadeLightCA;

    // Active evil characters that may be fought.
    int CountEnemies() const;
    void hMusicChanged();
    void hSfxChanged();
    void MoveDisk();
    void BackToMainMenu();
    void SpawnEnemy();

    void Start() override;
    void Update() override;
};

}  // namespace zot
