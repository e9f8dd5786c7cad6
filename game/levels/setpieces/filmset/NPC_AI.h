// A passer-by, without the flowchart AI: he looks towards the middle of the screen and runs off it once an
// enemy fight starts near him, for good.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace zot {

class Character;
class LevelLogic;

class NPC_AI : public eng::Component {
public:
    enum class Direction : std::int32_t { NONE = 0, LEFT = 1, RIGHT = 2 };
    static constexpr float kMiddle = 300.0f, kNear = 600.0f;  // game-camera pixels
    static constexpr float kRunDistance = 40.0f, kRunSeconds = 4.5f;

    Direction forceEscapeDirection = Direction::NONE;
    eng::Ref<Character> _character;
    eng::Ref<LevelLogic> _logic;
    bool _escaping = false;

    void Start() override;
    void Update() override;
    // +1 (towards +x) or -1: the way he runs from screen x `sx`.
    static float EscapeSign(Direction forced, float sx);
    // A fight under way and he on the screen's near part: time to go.
    static bool ShouldEscape(bool fightOn, float sx) { return fightOn && sx > 0.0f && sx < kNear; }

private:
    // His x in pixels of the game camera's picture; false without a game camera.
    bool ScreenX(float& sx) const;
    static eng::Routine EscapeCR(eng::Ref<NPC_AI> self, float sx);
};

}  // namespace zot
