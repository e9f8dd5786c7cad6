// The HUD's "go this way" arrow: on the screen layer, either at a screen edge or pointing at a target in
// the level, bobbing along its axis. It shows half a second after it is asked to, so a trigger that asks
// and at once takes it back never flashes it. HUDStunnedFriendHint floats over a knocked-out hero and
// bobs faster while the partner is close enough to revive it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"

namespace zot {

class Character;

class HUDArrowDirection : public eng::Component {
public:
    enum class DIRECTION { LEFT = 0, RIGHT = 1, UP = 2, DOWN = 3 };
    static constexpr float SHOW_DELAY = 0.5f;
    static constexpr float SOUND_DELAY = 7.0f;

    static HUDArrowDirection* Instance() { return instance_.Get(); }

    DIRECTION direction = DIRECTION::RIGHT;
    eng::Ref<eng::Transform> target;
    eng::Vec3 targetOffset{0, 0, 0};
    bool targetToggleSync = false;  // the sprite shows only while the target's object is active
    float len = 20.0f;              // bob amplitude, screen units
    float speed = 10.0f;            // bob phase speed, radians per second
    bool autoAddToHintManager = false;
    eng::Ref<eng::Camera> renderCam;
    eng::Ref<eng::GameObject> screenCamera;
    eng::Vec2 screenQuadScale{1280.0f, 720.0f};
    eng::Vec3 screenPos{0, 0, 0};
    eng::Ref<eng::SpriteRendererBase> sprite;
    float _t = 0.0f;
    eng::Vec3 _offset{0, 0, 0};

    virtual void Initialize();
    virtual void ArrowUpdate();

    void Show(bool enableSound);
    void Hide();
    bool IsVisible() const;

    // Called by the delayed timers.
    void EnableSprite();
    void PlayArrowSound();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void FixedUpdate() override;

protected:
    void TakeCameras();
    void Orient();

private:
    static inline eng::Ref<HUDArrowDirection> instance_;
};

class HUDStunnedFriendHint : public HUDArrowDirection {
public:
    eng::Ref<Character> stunnedCharacter;

    void Initialize() override;
    void ArrowUpdate() override;
};

}  // namespace zot
