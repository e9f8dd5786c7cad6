// Scatter of debris, shadows of loose pieces and the collapsing box stack.
#include "game/items/breakables/Fragments.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneLoader.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"
#include "game/fx/FlashDestroyer.h"
#include "game/fx/ZotGFXS.h"
#include "game/items/pickables/PickableItem.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/RayCastManager.h"
#include "game/pools/ShuffleList.h"

namespace zot {

namespace {
// The time is drawn anew for each piece, so that they do not all vanish together.
void Blink(eng::GameObject* go, const eng::Vec2& range) {
    go->AddComponent<FlashDestroyer>()->maxTime = eng::Random::Float(range.x, range.y);
}
}  // namespace

void FragmentSpawner::OnEnable() {
    if (RunOnEnable) Spawn();
}

// Runs in two modes. With oneshot the listed pieces themselves are scattered and used up. Without
// it they stay inactive as templates and copies are scattered, so the call can be repeated.
void FragmentSpawner::Spawn() {
    const int count = static_cast<int>(fragments.size());
    const int lo = static_cast<int>(rangeFragmentsToKeep.x), hi = static_cast<int>(rangeFragmentsToKeep.y);
    // The range is cut to whole numbers, and one that does not open upwards gives its lower end.
    // The clamp keeps the count within the list: a range of 4 to 4 with 3 fragments keeps 3.
    fragmentsToKeep = std::clamp(hi > lo ? eng::Random::Int(lo, hi) : lo, 0, count);
    // The first pieces in the list are the ones kept, so shuffling is what makes the choice
    // random. It reorders the member list itself.
    ShuffleList::Shuffle(fragments);
    for (const auto& ref : fragments) {
        eng::GameObject* piece = ref.Get();
        if (!piece) continue;
        if (Game::exists())
            if (Game* g = Game::instance()) g->AddToBeatEmUp(piece->transform());
        piece->SetActive(oneshot);
        if (eng::Transform* sp = spawnPoint.Get()) {
            const eng::Vec3 r = eng::Random::InSphere();
            const float d = eng::Random::Float(rangeSpawnArea.x, rangeSpawnArea.y);
            // Sideways the offset goes either way, but it is never downwards and at least 0.1
            // towards negative z. A point (0.5, -0.5, 0.2) at distance 2 gives (1, 1, -0.5).
            piece->transform()->SetPosition(sp->position() +
                                            eng::Vec3{r.x * d, std::abs(r.y * d), -0.1f - std::abs(r.z * d)});
        }
        Item* item = piece->GetComponent<Item>();
        if (fragmentsToKeep > 0) {
            // Counted only for pieces that exist, as empty entries were skipped before this.
            --fragmentsToKeep;
            if (oneshot) {
                FragmentSpawn(piece);
            } else if (eng::GameObject* copy =
                           eng::Instantiate(piece, piece->transform()->position(), piece->transform()->rotation())) {
                copy->SetActive(true);
                FragmentSpawn(copy);
            }
        } else if (oneshot) {
            // A surplus item is removed through its own Destroy. Other pieces vanish at once or
            // after their flash time.
            if (item) item->Destroy();
            else if (destroyImmediatly) eng::Destroy(piece);
            else Blink(piece, rangeDestroyTime);
        } else if (!destroyImmediatly && !item) {
            // The template must survive, so a copy does the flashing. Surplus items, and all
            // surplus pieces under destroyImmediatly, simply do not appear in this mode.
            if (eng::GameObject* copy =
                    eng::Instantiate(piece, piece->transform()->position(), piece->transform()->rotation())) {
                copy->SetActive(true);
                Blink(copy, rangeDestroyTime);
            }
        }
    }
    if (!sfxSpawnItem.empty()) AudioManager::PlayEvent(sfxSpawnItem, transform()->position());
}

// A pickable takes care of its own launch and gets no shadow here. Other items get a generated
// shadow, bare sprites a custom one, and a piece with none of these is left as it is.
void FragmentSpawner::FragmentSpawn(eng::GameObject* piece) {
    if (!piece) return;
    if (auto* p = piece->GetComponent<PickableItem>()) {
        p->Spawn(eng::Vec3{0, 1, 0}, false);
        return;
    }
    if (piece->GetComponent<Item>()) {
        piece->AddComponent<FragmentShadow>();
    } else if (auto* sprite = piece->GetComponent<eng::ToolkitSprite>()) {
        piece->AddComponent<FragmentShadow>()->AddCustomShadow({0.2f, 0, 0.1f}, sprite);
    } else if (auto* plain = piece->GetComponent<eng::PlainSprite>()) {
        piece->AddComponent<FragmentShadow>()->AddCustomShadow({0.1f, 0, 0.1f}, plain);
    }
}

// Only records the source, and the shadow itself is built in Start. It must therefore be called
// before Start runs, or the generated kind is made instead.
void FragmentShadow::AddCustomShadow(const eng::Vec3& offset, eng::ToolkitSprite* sprite) {
    shadowOffset = offset;
    _sourceToolkit = sprite;
    _customTexture = ZotGFXS::PictureOf(sprite);
    _custom = true;
}

void FragmentShadow::AddCustomShadow(const eng::Vec3& offset, eng::PlainSprite* sprite) {
    shadowOffset = offset;
    _sourcePlain = sprite;
    _customTexture = ZotGFXS::PictureOf(sprite);
    _custom = true;
}

void FragmentShadow::Start() {
    if (_custom) MakeCustomShadow();
    else MakeGeneratedShadow();
}

// A flat copy of the recorded sprite under the piece, drawn through the shadow shader; the piece then
// stands at the scene root, so that it no longer moves with whatever it broke out of.
void FragmentShadow::MakeCustomShadow() {
    eng::GameObject* go = eng::GameObject::Create(gameObject()->name() + "_SHADOW", transform());
    go->transform()->SetLocalRotation(eng::Quat::identity());
    // The new object is a child of the piece at this point, so the offset is relative to it.
    go->transform()->SetLocalPosition(shadowOffset);
    eng::MaterialPtr m = eng::Material::Create("Zot/ShadowShader");
    if (m) {
        m->SetMainTexture(_customTexture);
        m->SetFloat("_ZOffset", -0.5f);
    }
    eng::SpriteRendererBase* shadow = nullptr;
    if (eng::ToolkitSprite* source = _sourceToolkit.Get()) {
        auto* copy = go->AddComponent<eng::ToolkitSprite>();
        copy->SetSprite(source->collection(), source->spriteId());
        copy->ignoreMaterialChange = true;
        shadow = copy;
    } else if (eng::PlainSprite* plain = _sourcePlain.Get()) {
        auto* copy = go->AddComponent<eng::PlainSprite>();
        copy->SetSprite(plain->sprite());
        shadow = copy;
    }
    // If the shader's material could not be made, the copy keeps the one it has.
    if (shadow && m) shadow->SetSharedMaterial(m);
    _shadow = shadow;
    _shadowTransform = go->transform();
    _color = ZotCONSTS::Get().SHADOW_COLOR;
    transform()->SetParent(nullptr, true);
}

// A toolkit sprite is looked for in the children too, a plain one only on the piece itself, and
// only when no toolkit sprite was found.
void FragmentShadow::MakeGeneratedShadow() {
    eng::SpriteRendererBase* shadow = nullptr;
    if (eng::ToolkitSprite* source = GetComponentInChildren<eng::ToolkitSprite>()) {
        if (eng::ToolkitSprite* copy = ZotGFXS::CreateShadowFromSprite(source)) {
            _color = copy->color();
            shadow = copy;
        }
    } else if (eng::PlainSprite* plain = GetComponent<eng::PlainSprite>()) {
        if (eng::PlainSprite* copy = ZotGFXS::CreateShadowFromSprite(plain)) {
            _color = eng::Color{0, 0, 0, 1};
            shadow = copy;
        }
    }
    // Without a shadow _shadowTransform stays empty, and LateUpdate returns at once each frame.
    if (!shadow) return;
    _shadow = shadow;
    _shadowTransform = shadow->transform();
    if (eng::Transform* holder = shadow->transform()->parent()) {
        holder->gameObject()->SetName(gameObject()->name() + "_SHADOW");
        // Detached so that the piece's own movement and spin do not carry it along. LateUpdate
        // places it from then on.
        holder->SetParent(nullptr, true);
    }
    shadow->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    shadow->transform()->SetLocalPosition(shadowOffset);
}

void FragmentShadow::LateUpdate() {
    eng::Transform* t = _shadowTransform.Get();
    if (!t || !LevelManager::exists()) return;
    const eng::Vec3 p = transform()->position();
    const eng::Vec3 g = LevelManager::instance()->rayCastManager()->GetGroundPointFromPosition(p);
    // A scaled height, used for both the offset and the fading: 2 units above the ground give 0.6.
    const float h = (p.y - g.y) * 0.3f;
    if (_custom) {
        // This shadow is a child of the piece, so its world position is rewritten each frame to
        // hold it on the ground.
        t->SetPosition(g + shadowOffset);
    } else {
        eng::Transform* holder = t->parent() ? t->parent() : t;
        // The higher the piece, the further the shadow slides aside: at 2 units up it is moved by
        // (-0.6, 0, -0.18).
        holder->SetPosition(g + eng::Vec3{-h, 0, -0.3f * h});
        // Laid flat on the ground, and turned with the piece's roll.
        t->SetRotation(eng::Quat::Euler(90.0f, transform()->eulerAngles().z, 0.0f));
    }
    const float a = 1.0f - 1.5f * h;
    // The shadow fades with height but is never stronger than 0.15. At 1 unit up, 0.55 is cut to
    // 0.15. At 2 units it is 0.1, and from about 2.2 units it is gone.
    _color.a = a < 0.0f ? 0.0f : std::min(a, 0.15f);
    if (eng::SpriteRendererBase* s = _shadow.Get()) s->SetColor(_color);
}

// The running count fragmentsToKeep is not listed, since each Spawn works it out anew.
static const auto kRegSpawner = eng::Register<FragmentSpawner, eng::Component>("FragmentSpawner")
                                    .Field("RunOnEnable", &FragmentSpawner::RunOnEnable)
                                    .Field("oneshot", &FragmentSpawner::oneshot)
                                    .Field("fragments", &FragmentSpawner::fragments)
                                    .Field("rangeFragmentsToKeep", &FragmentSpawner::rangeFragmentsToKeep)
                                    .Field("destroyImmediatly", &FragmentSpawner::destroyImmediatly)
                                    .Field("rangeDestroyTime", &FragmentSpawner::rangeDestroyTime)
                                    .Field("spawnPoint", &FragmentSpawner::spawnPoint)
                                    .Field("rangeSpawnArea", &FragmentSpawner::rangeSpawnArea)
                                    .Field("sfxSpawnItem", &FragmentSpawner::sfxSpawnItem)
                                    .Method("Spawn", &FragmentSpawner::Spawn);
static const auto kRegShadow = eng::Register<FragmentShadow, eng::Component>("FragmentShadow")
                                   .Field("shadowOffset", &FragmentShadow::shadowOffset);

}  // namespace zot
