/*
 * Places, turns and bobs a HUD arrow, and switches its sprite on after a delay. Awake calls the
 * virtual Initialize, which collects the sprite and cameras; after that LateUpdate calls the
 * virtual ArrowUpdate, which picks a base position, lets Orient set the flips and then adds the
 * bob. Visibility runs beside this path: Show and Hide work through named timers and the sprite's
 * enabled flag, so a hidden arrow still keeps its position up to date. The stunned-hero variant
 * overrides both virtuals and changes the bob through the inherited speed.
 */
#include "game/ui/hud/HUDArrowDirection.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Quat.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/core/Game.h"
#include "game/heroes/shared/CharacterState_STUNNED_PLAYER.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/prompts/HintManager.h"

namespace zot {
namespace {

constexpr int kScreenLayer = 6;

}  // namespace

void HUDArrowDirection::Awake() { Initialize(); }

void HUDArrowDirection::TakeCameras() {
    // Without a GameCamera object renderCam is left as it was; while it is null, ArrowUpdate
    // returns early and the arrow neither moves nor turns.
    if (eng::GameObject* g = eng::World::FindByTag("GameCamera")) renderCam = g->GetComponent<eng::Camera>();
    screenCamera = eng::World::FindByTag("MainCamera");
    screenQuadScale = {1280.0f, 720.0f};
    gameObject()->SetLayer(kScreenLayer);
    _t = 0.0f;
}

void HUDArrowDirection::Initialize() {
    // The override in HUDStunnedFriendHint does not call this, so a stunned-hero hint never
    // replaces the arrow that Instance() returns.
    instance_ = this;
    sprite = gameObject()->GetComponent<eng::SpriteRendererBase>();
    TakeCameras();
}

void HUDArrowDirection::Start() {
    if (autoAddToHintManager)
        if (HUDManager* hud = HUDManager::instance()) transform()->SetParent(hud->transform());
}

void HUDArrowDirection::Show(bool enableSound) {
    if (!HintManager::toggle || !sprite.Get()) return;
    // Cancelling first restarts the delay: a second Show 0.3 s after the first brings the sprite
    // up 0.8 s after the first call, not 0.5 s. The string is the name the method is registered
    // under below.
    eng::Timers::Cancel(this, "EnableSprite");
    eng::Timers::Schedule(this, "EnableSprite", SHOW_DELAY, 0.0f);
    if (enableSound) eng::Timers::Schedule(this, "PlayArrowSound", SOUND_DELAY, 0.0f);
}

void HUDArrowDirection::Hide() {
    // A sound already scheduled stays scheduled; it only plays if the arrow is showing by then.
    eng::Timers::Cancel(this, "EnableSprite");
    if (eng::SpriteRendererBase* s = sprite.Get()) s->SetEnabled(false);
}

bool HUDArrowDirection::IsVisible() const { return sprite.Get() && sprite->enabled(); }

void HUDArrowDirection::EnableSprite() {
    if (eng::SpriteRendererBase* s = sprite.Get()) s->SetEnabled(true);
}

void HUDArrowDirection::PlayArrowSound() {
    // Visibility is tested when the timer fires, seven seconds after Show, so an arrow hidden in
    // the meantime stays silent.
    if (IsVisible()) AudioManager::PlayOneShot("event:/UI/Hand");
}

void HUDArrowDirection::Orient() {
    eng::SpriteRendererBase* s = sprite.Get();
    if (!s) return;
    const bool vertical = direction == DIRECTION::UP || direction == DIRECTION::DOWN;
    // For an image that points right, the quarter turn makes it point up. The X flip acts before
    // the turn, so it gives left when horizontal and down when vertical.
    transform()->SetLocalRotation(vertical ? eng::Quat::AngleAxis(90.0f, {0, 0, 1}) : eng::Quat{});
    s->SetFlipX(direction == DIRECTION::LEFT || direction == DIRECTION::DOWN);
    // ArrowUpdate reads this flip back as its "vertical" flag, so the two have to change together.
    s->SetFlipY(vertical);
}

void HUDArrowDirection::ArrowUpdate() {
    eng::SpriteRendererBase* s = sprite.Get();
    eng::Camera* cam = renderCam.Get();
    if (!cam || !s) return;
    const float w = screenQuadScale.x, h = screenQuadScale.y;
    screenPos = {};
    if (eng::Transform* t = target.Get()) {
        // Viewport coordinates run from 0 to 1, while screenPos is measured from the screen
        // centre. With a 1280 x 720 quad, (0.75, 0.5) becomes (320, 0).
        const eng::Vec3 v = cam->WorldToViewportPoint(t->position() + targetOffset);
        screenPos = {v.x * w - w / 2.0f, v.y * h - h / 2.0f, -1.0f};
    } else {
        // Without a target the direction also picks the edge: LEFT is x = -512 and UP is y = 252
        // on a 1280 x 720 quad. With a target it only sets the facing and the bob axis.
        switch (direction) {
            case DIRECTION::LEFT: screenPos = {-0.4f * w, 0.0f, -1.0f}; break;
            case DIRECTION::RIGHT: screenPos = {0.4f * w, 0.0f, -1.0f}; break;
            case DIRECTION::UP: screenPos = {0.0f, 0.35f * h, -1.0f}; break;
            case DIRECTION::DOWN: screenPos = {0.0f, -0.4f * h, -1.0f}; break;
        }
    }
    // Has to come before the bob, which takes its axis from the flip set here.
    Orient();
    // The phase is accumulated rather than computed as time x speed, so a change of speed alters
    // the rate without making the arrow jump.
    _t += eng::Time::Delta() * speed;
    const float c = std::cos(_t);
    if (s->flipY()) screenPos.y += len * c;
    else screenPos.x += len * c;
    transform()->SetLocalPosition(screenPos + _offset);
}

void HUDArrowDirection::LateUpdate() {
    ArrowUpdate();
    // With the sync on, this write repeats every frame and overrides what EnableSprite or Hide
    // last set. Once the target is gone, the sprite keeps its last state.
    if (eng::Transform* t = target.Get(); t && targetToggleSync)
        if (eng::SpriteRendererBase* s = sprite.Get()) s->SetEnabled(t->gameObject()->activeInHierarchy());
}

void HUDArrowDirection::FixedUpdate() {
    // Hints switched off in the options take a showing arrow down with them.
    if (!Game::isPaused() && IsVisible() && !HintManager::toggle) gameObject()->SetActive(false);
}

// ---- HUDStunnedFriendHint ----

void HUDStunnedFriendHint::Initialize() {
    sprite = gameObject()->GetComponent<eng::SpriteRendererBase>();
    // Leaving here keeps renderCam null, so the base ArrowUpdate does nothing for this hint.
    if (!eng::World::FindByTag("GameCamera")) return;
    TakeCameras();
    direction = DIRECTION::DOWN;
    // A quarter of the 720-unit screen height: the hint floats 180 units above the projected
    // target.
    _offset = eng::Vec3{0, 1, 0} * (720.0f * 0.25f);
    if (eng::GameObject* screen = screenCamera.Get()) transform()->SetParent(screen->transform());
}

void HUDStunnedFriendHint::ArrowUpdate() {
    HUDArrowDirection::ArrowUpdate();
    Character* hero = stunnedCharacter.Get();
    auto* state = hero ? dynamic_cast<CharacterState_STUNNED_PLAYER*>(hero->currentState()) : nullptr;
    if (!state) return;
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    Character* partner = lm ? lm->GetFriend(hero) : nullptr;
    // Set after the base update, so it counts from the next frame. Over 2 pi, 30 is about 4.8 bobs
    // a second and 10 about 1.6. Outside the stunned state the last speed stays.
    speed = state->IsFriendNearEnough(partner) ? 30.0f : 10.0f;
}

// The comma expression only serves to run the registration during static initialization. Statics
// of one source file are initialized in order, so the enum is known before the class with a field
// of that type is registered.
static const bool kEnums = (eng::RegisterEnum<HUDArrowDirection::DIRECTION>(
                                "HUDArrowDirection.DIRECTION", {{"LEFT", HUDArrowDirection::DIRECTION::LEFT},
                                                                {"RIGHT", HUDArrowDirection::DIRECTION::RIGHT},
                                                                {"UP", HUDArrowDirection::DIRECTION::UP},
                                                                {"DOWN", HUDArrowDirection::DIRECTION::DOWN}}),
                            true);

static const auto kRegArrow = eng::Register<HUDArrowDirection, eng::Component>("HUDArrowDirection")
                                  .Field("direction", &HUDArrowDirection::direction)
                                  .Field("target", &HUDArrowDirection::target)
                                  .Field("targetOffset", &HUDArrowDirection::targetOffset)
                                  .Field("targetToggleSync", &HUDArrowDirection::targetToggleSync)
                                  .Field("len", &HUDArrowDirection::len)
                                  .Field("speed", &HUDArrowDirection::speed)
                                  .Field("autoAddToHintManager", &HUDArrowDirection::autoAddToHintManager)
                                  .Method("Show", &HUDArrowDirection::Show)
                                  .Method("Hide", &HUDArrowDirection::Hide)
                                  .Method("EnableSprite", &HUDArrowDirection::EnableSprite)
                                  .Method("PlayArrowSound", &HUDArrowDirection::PlayArrowSound);

static const auto kRegStunned = eng::Register<HUDStunnedFriendHint, HUDArrowDirection>("HUDStunnedFriendHint")
                                    .Field("stunnedCharacter", &HUDStunnedFriendHint::stunnedCharacter);

}  // namespace zot
