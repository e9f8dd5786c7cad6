// The shared presentation helpers: flashes, drop shadows, the screen-camera mapping, button icon names
// and grid snapping.
#include "game/fx/ZotGFXS.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Mat4.h"
#include "engine/core/math/VectorText.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/combat/CharacterAttack.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/pools/PoolManager.h"
#include "game/pools/TimePoolable.h"

namespace zot {
namespace {

// Builds sprite shadows, places pooled flashes, maps world points to the screen camera and formats
// icon names. All three shadow forms share one hierarchy, original then holder then shadow, and
// one material recipe; the two toolkit forms clone the original object, while the plain form
// builds a new one. Attack flashes go through a routine on the Game object that waits for the end
// of the frame, looks up the limb's position and then calls the same pool helpers that can be used
// directly. Managers, cameras and pool results are looked up on each call, and a missing one ends
// the work early or selects a fallback.
constexpr const char* kShadowShader = "Zot/ShadowShader";
constexpr float kShadowZOffset = -0.5f;
constexpr int kStaticShadowOrder = 3;
// The animated shadow's holder sits this much further back, so the shadow never fights its owner.
constexpr float kAnimatedShadowLift = 0.0666f;

// Each search resumes where the last piece was cut out, so repeated occurrences all go in one
// pass. The text to remove must not be empty: an empty match erases nothing and the loop would
// never end.
void RemoveAll(std::string& s, std::string_view what) {
    for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at)) s.erase(at, what.size());
}

// The holder "<name>_ShadowParent" under the original and the shadow object under it, both at the
// original's origin, with the flattening scale and the lying-down rotation.
eng::Transform* MakeHolder(eng::GameObject* original) {
    return eng::GameObject::Create(original->name() + "_ShadowParent")->transform();
}

void Arrange(eng::Transform* holder, eng::Transform* shadow, eng::Transform* original) {
    const auto& k = ZotCONSTS::Get();
    // Hung by local values: the shadow follows the sprite however the sprite itself is turned.
    holder->SetParent(original, false);
    shadow->SetParent(holder, false);
    holder->SetLocalPosition({});
    shadow->SetLocalPosition({});
    // The scale sits on the holder and the rotation on its child, so the picture is rotated first
    // and then flattened along the holder's axes.
    holder->SetLocalScale(k.SHADOW_PARENT_SCALE);
    shadow->SetLocalRotation(k.SHADOW_LOCAL_ROTATION);
}

// The shadow's own material: the original's picture through the shadow shader.
eng::MaterialPtr ShadowMaterial(eng::Renderer* source, bool withZOffset) {
    eng::MaterialPtr m = eng::Material::Create(kShadowShader);
    // Callers treat a null material as "keep the one the sprite already has", so a failure here
    // still leaves a shadow object.
    if (!m) return nullptr;
    m->SetMainTexture(ZotGFXS::PictureOf(source));
    if (withZOffset) m->SetFloat("_ZOffset", kShadowZOffset);
    return m;
}

// Steps 1 to 6 shared by the animated and the static toolkit forms; the copy's sprite, or none.
eng::ToolkitSprite* CopyAsShadow(eng::ToolkitSprite* source, eng::Transform*& holderOut) {
    eng::GameObject* original = source->gameObject();
    eng::Transform* holder = MakeHolder(original);
    // The clone is taken while the holder is still unparented. Were the holder already hung under
    // the original, it would be cloned along with it.
    eng::GameObject* copy = eng::Instantiate(original);
    if (!copy) {
        // Nothing refers to the holder yet, so it has to be removed here or it would stay behind
        // as an empty object.
        eng::Destroy(holder->gameObject());
        return nullptr;
    }
    copy->SetName(original->name() + "_Shadow");
    Arrange(holder, copy->transform(), original->transform());
    auto* sprite = copy->GetComponent<eng::ToolkitSprite>();
    if (!sprite) return nullptr;
    sprite->SetFlipY(true);
    sprite->SetColor(ZotCONSTS::Get().SHADOW_COLOR);
    if (eng::MaterialPtr m = ShadowMaterial(source, true)) sprite->SetSharedMaterial(m);
    // Frames from other sheets bring their picture, never their material: the shadow stays a shadow.
    sprite->ignoreMaterialChange = true;
    // Written only on success; callers must check the returned sprite before they use the holder.
    holderOut = holder;
    return sprite;
}

// The parameters are taken by value because the routine outlives the call that starts it: the
// reference is resolved again after the wait, and the name needs its own storage.
eng::Routine ShowAttackFx(eng::Ref<CharacterAttack> attack, bool parry, std::string templateName) {
    co_await ZotCONSTS::Get().WAIT_FOR_END_OF_FRAME;
    CharacterAttack* a = attack.Get();
    if (!a) co_return;
    Character* c = a->character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) co_return;
    eng::Vec3 at;
    d->GetHandPosition(ZotGFXS::HandIndexOf(*a), at);
    if (parry) ZotGFXS::CreateParryFX(at, templateName);
    else ZotGFXS::CreateHitFX(at);
}

}  // namespace

// Works out at about (0, 7.07, -7.07), a vector of length 10.
const eng::Vec3 ZotGFXS::SAFE_FRONT_OFFSET = (eng::Vec3{0, 1, 0} + eng::Vec3{0, 0, -1}).Normalized() * 10.0f;

eng::Vec3 ZotGFXS::GameWorldToScreenCamera(const eng::Vec3& gameWorldPosition, float normalizedBorderX,
                                           float normalizedBorderY, bool debug) {
    CameraManager* m = CameraManager::instance();
    if (!m) return gameWorldPosition;
    eng::Camera* game = m->gameCamera.Get();
    eng::Camera* screen = m->screenCamera.Get();
    // Without a dedicated screen camera the main camera serves; if either camera is still missing,
    // the input point is returned as it came.
    if (!screen) screen = eng::Camera::main();
    if (!game || !screen) return gameWorldPosition;
    if (m->shearView) {
        // The same view the game camera draws with (it rebuilds it before culling).
        eng::Mat4 v = game->worldToCameraMatrix();
        v(0, 0) = 2.0f;
        v(1, 1) = 2.0f;
        v(0, 2) = -1.0f;
        game->SetWorldToCameraMatrix(v);
    }
    const eng::Vec3 viewport = m->WorldToViewportPoint(gameWorldPosition);
    eng::Vec3 clamped = viewport;
    // One non-zero border switches on clamping for both axes. With borders 0.1 and 0, x stays
    // within 0.1 to 0.9 and y within 0 to 1. The lower limit is applied last, so it wins when a
    // border exceeds 0.5.
    if (normalizedBorderX != 0.0f || normalizedBorderY != 0.0f) {
        clamped.x = std::min(clamped.x, 1.0f - normalizedBorderX);
        clamped.x = std::max(clamped.x, normalizedBorderX);
        clamped.y = std::min(clamped.y, 1.0f - normalizedBorderY);
        clamped.y = std::max(clamped.y, normalizedBorderY);
    }
    eng::Vec3 out = screen->ViewportToWorldPoint(clamped);
    // Replaces whatever depth the unprojection gave, so results share one plane.
    out.z = -5.0f;
    if (debug) {
        eng::Log::Info("gameWorldPosition=" + eng::ToText(gameWorldPosition) + "   " +
                       eng::ToText(game->transform()->position()));
        eng::Log::Info("_tempVector[0]=" + eng::ToText(viewport));
        eng::Log::Info("_tempVector[1]=" + eng::ToText(clamped));
        eng::Log::Info("_tempVector[2]=" + eng::ToText(out));
    }
    return out;
}

void ZotGFXS::PutUnderScreenCamera(eng::GameObject* object) {
    if (!object) return;
    CameraManager* m = CameraManager::instance();
    eng::Camera* screen = m ? m->screenCamera.Get() : nullptr;
    if (!screen) screen = eng::Camera::main();
    if (!screen) return;
    object->transform()->SetParent(screen->transform());
}

std::string ZotGFXS::FilterButtonName(std::string_view elementIdentifierName) {
    std::string s(elementIdentifierName);
    // Both patterns start with a space: "X Button" becomes "X", while "Button X" stays as it is.
    RemoveAll(s, " button");
    RemoveAll(s, " Button");
    return s;
}

std::string ZotGFXS::GetButtonAnimationName(std::string_view elementIdentifierName) {
    return std::string(ZotCONSTS::BUTTON_ICON_PREFIX) + FilterButtonName(elementIdentifierName);
}

// snapValue is the number of cells per unit and must not be zero. With 4, 1.3 becomes floor(5.2) /
// 4 = 1.25, and -1.3 becomes floor(-5.2) / 4 = -1.5, since floor rounds towards negative infinity.
eng::Vec3 ZotGFXS::Snap(const eng::Vec3& p, float snapValue) {
    return {std::floor(p.x * snapValue) / snapValue, std::floor(p.y * snapValue) / snapValue,
            std::floor(p.z * snapValue) / snapValue};
}

eng::SpriteAnimator* ZotGFXS::CreateShadowFromSprite(eng::SpriteAnimator* sprite) {
    eng::ToolkitSprite* source = sprite ? sprite->GetComponent<eng::ToolkitSprite>() : nullptr;
    if (!source) return nullptr;
    eng::Transform* holder = nullptr;
    eng::ToolkitSprite* shadow = CopyAsShadow(source, holder);
    if (!shadow) return nullptr;
    // Without a level manager the shadow keeps the sorting order cloned from the original.
    if (LevelManager::exists())
        if (LevelManager* lm = LevelManager::instance()) shadow->SetSortingOrder(lm->defaultShadowsSortingOrder);
    // CopyAsShadow has just put the holder at the local origin, so its local z ends up as the lift
    // itself.
    eng::Vec3 p = holder->localPosition();
    p.z += kAnimatedShadowLift;
    holder->SetLocalPosition(p);
    // The animator came along with the cloned object; nothing is added here.
    return shadow->GetComponent<eng::SpriteAnimator>();
}

eng::ToolkitSprite* ZotGFXS::CreateShadowFromSprite(eng::ToolkitSprite* sprite) {
    if (!sprite) return nullptr;
    eng::Transform* holder = nullptr;
    eng::ToolkitSprite* shadow = CopyAsShadow(sprite, holder);
    if (shadow) shadow->SetSortingOrder(kStaticShadowOrder);
    return shadow;
}

eng::TexturePtr ZotGFXS::PictureOf(eng::Renderer* renderer) {
    const eng::Material* m = renderer ? renderer->activeMaterial() : nullptr;
    if (eng::TexturePtr tex = m ? m->mainTexture() : nullptr) return tex;
    // A null renderer also reaches this cast, which then yields null, so the result is no picture.
    auto* ts = dynamic_cast<eng::ToolkitSprite*>(renderer);
    return ts && ts->collection() ? ts->collection()->texture() : nullptr;
}

eng::PlainSprite* ZotGFXS::CreateShadowFromSprite(eng::PlainSprite* sprite) {
    if (!sprite) return nullptr;
    eng::GameObject* original = sprite->gameObject();
    eng::Transform* holder = MakeHolder(original);
    // A fresh object rather than a clone, so the original's other components and children are not
    // duplicated; the picture has to be copied over by hand.
    eng::GameObject* go = eng::GameObject::Create(original->name() + "_Shadow");
    Arrange(holder, go->transform(), original->transform());
    auto* shadow = go->AddComponent<eng::PlainSprite>();
    shadow->SetSprite(sprite->sprite());
    shadow->SetFlipY(true);
    shadow->SetColor(ZotCONSTS::Get().SHADOW_COLOR);
    if (eng::MaterialPtr m = ShadowMaterial(sprite, false)) shadow->SetSharedMaterial(m);
    return shadow;
}

TimePoolable* ZotGFXS::CreateHitFX(const eng::Vec3& position) {
    PoolManager* pools = PoolManager::instance();
    TimePoolable* fx = pools ? pools->Get<TimePoolable>(HIT_FX_TEMPLATE) : nullptr;
    if (!fx) return nullptr;
    // Set on every request, because a pooled object can come back with the time from an earlier
    // use.
    fx->maxTime = HIT_FX_TIME;
    fx->transform()->SetPosition(PutOnFront(position));
    return fx;
}

TimePoolable* ZotGFXS::CreateParryFX(const eng::Vec3& position, std::string_view templateName) {
    PoolManager* pools = PoolManager::instance();
    TimePoolable* fx = pools ? pools->Get<TimePoolable>(templateName) : nullptr;
    if (!fx) return nullptr;
    fx->maxTime = PARRY_FX_TIME;
    fx->transform()->SetPosition(PutOnFront(position));
    return fx;
}

void ZotGFXS::CreateAttackHitFX(CharacterAttack* attack) {
    if (!attack) return;
    // The attack is held by reference wrapper, not raw pointer, so the routine can notice that it
    // has gone. Without a Game no flash is made.
    if (Game* g = Game::instance()) g->StartRoutine(ShowAttackFx(eng::Ref<CharacterAttack>(attack), false, {}));
}

void ZotGFXS::CreateAttackParryFX(CharacterAttack* attack, std::string_view templateName) {
    if (!attack) return;
    // The view is copied into a string now, since the caller's text may be gone when the routine
    // resumes.
    if (Game* g = Game::instance())
        g->StartRoutine(ShowAttackFx(eng::Ref<CharacterAttack>(attack), true, std::string(templateName)));
}

int ZotGFXS::HandIndexOf(const CharacterAttack& attack) {
    switch (attack.limb) {
        case CharacterAttack::LIMB::FOOT_L: return 2;
        case CharacterAttack::LIMB::HAND_L: return 1;
        // Right-side limbs and any other value share index 0.
        default: return 0;
    }
}

}  // namespace zot
