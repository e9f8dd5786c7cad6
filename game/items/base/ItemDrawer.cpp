// The standard item drawer: finds its sprite, makes the ground shadow, keeps it under the item while the
// item is on screen and has moved, and switches the highlight and telekinesis values of the item shader.
#include "game/items/base/ItemDrawer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/camera/CameraManager.h"
#include "game/core/Game.h"
#include "game/fx/ZotGFXS.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/RayCastManager.h"

namespace zot {

// Looks only at the direct parent for the item. Without one the item stays null, and the default
// drawer then does neither its on-screen test nor its shadow placement.
void ItemComponent::Initialize() {
    eng::Transform* parent = transform()->parent();
    _item = parent ? parent->gameObject()->GetComponent<Item>() : nullptr;
}

ItemDrawer_DEFAULT::ShadowPose ItemDrawer_DEFAULT::ShadowFor(float height, float shadowAlphaMult,
                                                             float shadowXZSyncOffset) {
    const float h = shadowAlphaMult * height;
    ShadowPose pose;
    // Drawn towards the left and a little behind, as if lit from the upper right.
    pose.offset = eng::Vec3{-1.0f, 0.0f, -0.3f} * (h * shadowXZSyncOffset);
    pose.alpha = std::clamp(1.0f - 1.5f * h, 0.0f, 0.15f);
    return pose;
}

eng::Renderer* ItemDrawer_DEFAULT::renderer() {
    InitializeIfNotAlreadyInitialized();
    return _sprite.Get();
}

void ItemDrawer_DEFAULT::Initialize() {
    ItemComponent::Initialize();
    _sprite = GetComponentInChildren<eng::ToolkitSprite>();
    _animator = GetComponentInChildren<eng::SpriteAnimator>();
    // SetShader goes through renderer(), which calls Initialize while this flag is false, so
    // setting it any later would recurse without end.
    _initialized = true;  // from here the renderer may be asked for
    SetShader(replaceShader);
    if (useShadow) {
        // A shadow placed by hand is only remembered here and switched on and off with the drawer;
        // Exec does not move it and Hide does not destroy it.
        if (eng::Transform* placed = overrideAutomaticShadow.Get()) {
            _shadowTransform = placed;
            _shadowRenderer = placed->gameObject()->GetComponentInChildren<eng::ToolkitSprite>();
        } else {
            eng::ToolkitSprite* shadow = nullptr;
            // The plain sprite is copied only when there is no animator. If copying from an
            // animator yields nothing, the item goes without a shadow.
            if (eng::SpriteAnimator* a = _animator.Get()) {
                if (eng::SpriteAnimator* sa = ZotGFXS::CreateShadowFromSprite(a)) {
                    _shadowAnimator = sa;
                    shadow = sa->GetComponent<eng::ToolkitSprite>();
                }
            } else if (_sprite) {
                shadow = ZotGFXS::CreateShadowFromSprite(_sprite.Get());
            }
            if (shadow) {
                // A sprite on the drawer's own object is copied with the drawer: the copy must not draw as one.
                for (ItemDrawer* copied : shadow->gameObject()->GetComponentsInChildren<ItemDrawer>(true))
                    eng::DestroyImmediate(copied);
                _shadowTransform = shadow->transform();
                if (eng::Transform* holder = shadow->transform()->parent()) {
                    const std::string owner = _item ? _item->gameObject()->name() : gameObject()->name();
                    holder->gameObject()->SetName(owner + "_SHADOW");
                    // Once detached, the shadow no longer belongs to the item's hierarchy, so this
                    // drawer has to move it, switch it and destroy it itself.
                    holder->SetParent(nullptr, true);
                }
                _shadowRenderer = shadow;
                shadow->transform()->SetLocalScale(shadowScale);
                // Scale and offset go on the sprite while Exec moves its holder, so the offset
                // survives each move.
                shadow->transform()->SetLocalPosition(shadowOffset);
                _shadowColor = shadow->color();
            }
        }
    }
    _initialized = true;
}

void ItemDrawer_DEFAULT::Exec() {
    Item* item = _item.Get();
    if (item) {
        const float r = eng::Random::Float(0.2f, 1.0f);
        // The threshold is drawn anew each frame, which spreads the viewport tests of many items
        // over different frames. No test happens within 0.2 s of the last, at 0.6 s a frame has an
        // even chance, and past 1 s it is certain. In between, the last answer stands.
        if (_visibilityCheckTime > r) {
            if (CameraManager* cm = CameraManager::existing())
                _visible = cm->IsInViewPort(item->transform()->position());
            _visibilityCheckTime = 0.0f;
        }
    }
    _visibilityCheckTime += Game::deltaTime();
    // Leaves before the last position is updated, so movement made off screen still counts as a
    // move on the first visible frame.
    if (!_visible) return;
    const eng::Vec3 position = transform()->position();
    const bool moved = (position - _lastPosition).SqrLength() >= 1e-10f;
    if (moved) _lastPosition = position;
    // A resting item skips the ground query below. The limit of 1e-10 is on the squared distance,
    // so it means a step of 0.00001 units.
    if (!useShadow || !moved || !item || overrideAutomaticShadow || !_shadowTransform) return;
    if (!LevelManager::exists()) return;
    const eng::Vec3 at = item->transform()->position();
    const eng::Vec3 ground = LevelManager::instance()->rayCastManager()->GetGroundPointFromPosition(at);
    const ShadowPose pose = ShadowFor(at.y - ground.y, shadowAlphaMult, shadowXZSyncOffset);
    eng::Transform* holder = _shadowTransform->parent() ? _shadowTransform->parent() : _shadowTransform.Get();
    holder->SetPosition(ground + pose.offset);
    // The 90 degrees about x lay the sprite flat, and the item's roll about z becomes a turn on
    // the ground.
    _shadowTransform->SetRotation(eng::Quat::Euler(90.0f, item->transform()->eulerAngles().z, 0.0f));
    // Stored even when the colour is not pushed to the sprite, so shadowAlpha() still reports the
    // computed value.
    _shadowColor.a = pose.alpha;
    if (updateShadowColor)
        if (eng::ToolkitSprite* s = _shadowRenderer.Get()) s->SetColor(_shadowColor);
}

void ItemDrawer_DEFAULT::OnEnable() {
    if (eng::ToolkitSprite* s = _shadowRenderer.Get()) s->gameObject()->SetActive(true);
}

void ItemDrawer_DEFAULT::OnDisable() {
    // The detached shadow would otherwise stay on the ground after its item is switched off.
    if (eng::ToolkitSprite* s = _shadowRenderer.Get()) s->gameObject()->SetActive(false);
}

void ItemDrawer_DEFAULT::SetFlipped(bool v) {
    if (v != _flipped)
        if (eng::ToolkitSprite* s = _sprite.Get()) s->SetFlipX(v);
    _flipped = v;
}

std::string ItemDrawer_DEFAULT::GetCurrentSpriteName() {
    if (eng::SpriteAnimator* a = _animator.Get()) {
        const eng::SpriteClip* clip = a->currentClip();
        // With an animator, a name is given only while its frame lies inside the current clip;
        // otherwise the answer is empty, even if the sprite shows something.
        if (clip && a->currentFrame() >= 0 && a->currentFrame() < clip->frameCount())
            if (eng::ToolkitSprite* s = _sprite.Get()) return s->CurrentSpriteName();
        return {};
    }
    return _sprite ? _sprite->CurrentSpriteName() : std::string();
}

std::string ItemDrawer_DEFAULT::GetCurrentClipName() {
    eng::SpriteAnimator* a = _animator.Get();
    // Does not set the drawer up, so before initialisation the answer is an empty name.
    const eng::SpriteClip* clip = a ? a->currentClip() : nullptr;
    return clip ? clip->name : std::string();
}

eng::Bounds ItemDrawer_DEFAULT::GetRendererBounds() {
    InitializeIfNotAlreadyInitialized();
    return _sprite ? _sprite->bounds() : eng::Bounds{};
}

void ItemDrawer_DEFAULT::Hide() {
    eng::Transform* t = _shadowTransform.Get();
    if (!t || overrideAutomaticShadow) return;
    // Destroys the holder rather than the sprite alone, so no empty object is left in the scene.
    eng::Transform* holder = t->parent() ? t->parent() : t;
    eng::Destroy(holder->gameObject());
}

void ItemDrawer_DEFAULT::PlayAnimation(const std::string& animName) {
    // An item may ask for an animation before the drawer's first frame, when the animator has not
    // been looked up yet.
    InitializeIfNotAlreadyInitialized();
    if (eng::SpriteAnimator* a = _animator.Get()) a->Play(animName);
}

bool ItemDrawer_DEFAULT::IsAnimationPlaying(const std::string& animName) {
    eng::SpriteAnimator* a = _animator.Get();
    return a && a->IsPlaying(animName);
}

void ItemDrawer_DEFAULT::Flash(bool toggle) {
    if (eng::Renderer* r = renderer())
        if (eng::Material* m = r->material()) m->SetFloat("_Pickable", toggle ? 1.0f : 0.0f);
}

void ItemDrawer_DEFAULT::TelekineticFX(bool toggle) {
    if (eng::Renderer* r = renderer())
        if (eng::Material* m = r->material()) m->SetFloat("_Telekinetic", toggle ? 1.0f : 0.0f);
}

bool ItemDrawer_DEFAULT::IsTelekinetic() {
    eng::Renderer* r = renderer();
    eng::Material* m = r ? r->material() : nullptr;
    // The property test comes first because a replaced shader may not have this value.
    return m && m->HasProperty("_Telekinetic") && m->GetFloat("_Telekinetic") > 0.0f;
}

void ItemDrawer_DEFAULT::VisibilityToggle(bool toggle) {
    // Affects the item's sprite only; the ground shadow has its own renderer and stays as it is.
    if (eng::Renderer* r = renderer()) r->SetEnabled(toggle);
}

void ItemDrawer_DEFAULT::SetShader(const std::string& shaderName) {
    // Stored before renderer() is called: if that call triggers the first setup, Initialize
    // already applies the new name instead of the old one.
    replaceShader = shaderName;
    if (eng::Renderer* r = renderer())
        if (eng::Material* m = r->material()) m->SetShader(eng::Shader::Resolve(shaderName));
}

namespace {
// Takes the reference by value and looks the drawer up again at each switch, so an item destroyed
// during the 0.7 s sequence is skipped.
eng::Routine BlinkSequence(eng::Ref<ItemDrawer_DEFAULT> drawer) {
    auto set = [&](bool on) {
        if (ItemDrawer_DEFAULT* d = drawer.Get()) d->VisibilityToggle(on);
    };
    set(false);
    co_await eng::Seconds(0.1f);
    set(true);
    co_await eng::Seconds(0.1f);
    for (int i = 0; i < 5; ++i) {
        set(false);
        co_await eng::Seconds(0.05f);
        set(true);
        co_await eng::Seconds(0.05f);
    }
    set(false);
}
}  // namespace

void ItemDrawer_DEFAULT::Blink() {
    // Run by the game object rather than the drawer, so the sequence does not depend on the item
    // staying active. Without a game nothing blinks and the sprite keeps its visibility.
    if (Game* g = Game::exists() ? Game::instance() : nullptr) g->StartRoutine(BlinkSequence(this));
}

static const auto kRegComponent = eng::Register<ItemComponent, eng::Component>("ItemComponent");
static const auto kRegDrawer = eng::Register<ItemDrawer, ItemComponent>("ItemDrawer");
// Only the settings are registered as fields; the sprite, shadow and visibility state is rebuilt
// at run time.
static const auto kRegDefault = eng::Register<ItemDrawer_DEFAULT, ItemDrawer>("ItemDrawer_DEFAULT")
                                    .Field("useShadow", &ItemDrawer_DEFAULT::useShadow)
                                    .Field("shadowOffset", &ItemDrawer_DEFAULT::shadowOffset)
                                    .Field("shadowScale", &ItemDrawer_DEFAULT::shadowScale)
                                    .Field("overrideAutomaticShadow", &ItemDrawer_DEFAULT::overrideAutomaticShadow)
                                    .Field("shadowAlphaMult", &ItemDrawer_DEFAULT::shadowAlphaMult)
                                    .Field("updateShadowColor", &ItemDrawer_DEFAULT::updateShadowColor)
                                    .Field("shadowXZSyncOffset", &ItemDrawer_DEFAULT::shadowXZSyncOffset)
                                    .Field("replaceShader", &ItemDrawer_DEFAULT::replaceShader);

}  // namespace zot
