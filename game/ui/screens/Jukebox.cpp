/*
 * Drives the showcase fight in front of the jukebox cabinet. Start sets up the level through
 * ShowcaseLevel, and Update then does three things each frame: it eases the cabinet and backdrop
 * towards the view that `state` asks for, tops up the enemies, and sets the lights from their
 * curves. The fight part runs only while a LevelManager exists, whereas the view and the lights go
 * on without one. Nothing here changes `state`; it is only read.
 */
#include "game/ui/screens/Jukebox.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/characters/Character.h"
#include "game/core/StoryBoard.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/save/Options.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/screens/ShowcaseLevel.h"

namespace zot {

namespace {
// The cabinet's close view.
constexpr eng::Vec3 kClosePosition{-518, -720, -2268};
// The first factor is in radians and the second turns it into degrees, which gives about -51.4.
constexpr float kCloseYawDegrees = -0.89767516f * 57.29578f;  // about the vertical axis
constexpr float kCloseScale = 1.713542f;

// Share of the remaining distance to cover this frame. At 60 frames a second a rate of 12 gives
// 0.2, so movement is quick at first and then settles. The clamp keeps a long frame from
// overshooting.
float Step(float rate) { return std::clamp(eng::Time::Delta() * rate, 0.0f, 1.0f); }

}  // namespace

// If Begin returns false, the HUD is left as it is and the volumes are not synced.
void Jukebox::Start() {
    if (!ShowcaseLevel::Begin(switcher.Get(), quab, orvanel)) return;
    if (HUDManager* hud = HUDManager::instance()) hud->Hide();
    hMusicChanged();
    hSfxChanged();
}

void Jukebox::hMusicChanged() {
    if (Options* o = Options::instance()) o->SyncMusicVolume_JukeBox();
}
void Jukebox::hSfxChanged() {
    if (Options* o = Options::instance()) o->SyncSfxVolume_JukeBox();
}

void Jukebox::MoveDisk() {
    eng::Transform* d = disk.Get();
    if (!d) return;
    // The disk takes half a second to reach 2.8, and only then does the second tween take it to
    // 6.5. The callback holds a Ref and checks it, because the disk may be gone when the first
    // tween ends.
    eng::Tweens::LocalMoveY(d, 2.8f, 0.5f).OnComplete([d = eng::Ref<eng::Transform>(d)] {
        if (eng::Transform* t = d.Get()) eng::Tweens::LocalMoveY(t, 6.5f, 0.5f);
    });
}

void Jukebox::BackToMainMenu() { StoryBoard::BackToMainMenu(); }

// Picks a prefab and a spawn point independently of each other. Empty lists, or a pick that no
// longer resolves, spawn nothing; Update simply tries again on the next frame while there is room.
void Jukebox::SpawnEnemy() {
    if (enemiesPrefabs.empty() || spawnPoints.empty()) return;
    std::shared_ptr<const eng::Template> t =
        enemiesPrefabs[std::size_t(eng::Random::Int(0, int(enemiesPrefabs.size())))].Get();
    eng::Transform* at = spawnPoints[std::size_t(eng::Random::Int(0, int(spawnPoints.size())))].Get();
    if (!t || !at) return;
    if (eng::GameObject* enemy = eng::Instantiate(t, at->position(), eng::Quat{})) enemy->SetActive(true);
}

int Jukebox::CountEnemies() const {
    int count = 0;
    // Ignorable characters are left out, so such an enemy frees its place for a new one even while
    // its object is still in the scene.
    for (Character* c : eng::World::FindAll<Character>(false))
        if (c->faction == Character::Faction::EVIL && !c->IsIgnorable()) ++count;
    return count;
}

void Jukebox::Update() {
    eng::Transform* t = transform();
    if (state == STATE::GAME) {
        t->SetLocalPosition(eng::Vec3::Lerp(t->localPosition(), kClosePosition, Step(7)));
        t->SetLocalRotation(eng::Quat::Slerp(t->localRotation(),
                                             eng::Quat::AngleAxis(kCloseYawDegrees, eng::Vec3::up()),
                                             std::clamp(eng::Time::Delta() * 7.0f, 0.0f, 1.0f)));
        t->SetLocalScale(eng::Vec3::Lerp(t->localScale(), {kCloseScale, kCloseScale, kCloseScale}, Step(12)));
        // The fade creeps in at rate 1 but clears at rate 10 in the other branch, so leaving the
        // close view brings the background back much faster than entering it took it away.
        fadeOut += (1.0f - fadeOut) * Step(1);
        if (eng::Transform* bg = bgRoot.Get())
            bg->SetLocalPosition(eng::Vec3::Lerp(bg->localPosition(), {-20, 0, 0}, Step(10)));
    } else {
        t->SetLocalPosition(eng::Vec3::Lerp(t->localPosition(), {}, Step(12)));
        t->SetLocalRotation(eng::Quat::Slerp(t->localRotation(), eng::Quat{}, Step(12)));
        t->SetLocalScale(eng::Vec3::Lerp(t->localScale(), {1, 1, 1}, Step(12)));
        fadeOut += (0.0f - fadeOut) * Step(10);
        if (eng::Transform* bg = bgRoot.Get()) bg->SetLocalPosition(eng::Vec3::Lerp(bg->localPosition(), {}, Step(10)));
    }
    if (eng::Renderer* r = background.Get())
        if (eng::Material* m = r->material()) m->SetFloat("_FadeOut", fadeOut);

    if (LevelManager::instance()) {
        ShowcaseLevel::KeepHeroesWhole(quab, orvanel);
        time += eng::Time::Delta();
        // The comparison includes equality, so one more enemy comes while the count is at the
        // limit. Early on the limit is 2 and the crowd fills to 3; at 25 seconds it is 2.5, which
        // still stops at 3; from 40 seconds it is 4 and the crowd reaches 5. At most one enemy is
        // added per frame.
        if (std::clamp(time / 10.0f, 2.0f, 4.0f) >= float(CountEnemies())) SpawnEnemy();
    }
    const float now = static_cast<float>(eng::Time::Now());
    // All lights of a group read their curve at the same moment, so they flicker in step. Only the
    // alpha changes.
    for (const eng::Ref<eng::SpriteRendererBase>& l : jukeLight)
        if (eng::SpriteRendererBase* s = l.Get()) s->SetColor({1, 1, 1, jukeLightCA.Evaluate(now)});
    for (const eng::Ref<eng::SpriteRendererBase>& l : arcadeLight)
        if (eng::SpriteRendererBase* s = l.Get()) s->SetColor({1, 1, 1, arcadeLightCA.Evaluate(now)});
}

// The comma expression exists to run the registration during static initialisation. It stands
// above the class registration because initialisers in one source file run from top to bottom, and
// the `state` field there uses this enum.
static const bool kEnums = (eng::RegisterEnum<Jukebox::STATE>("Jukebox.STATE", {{"DEFAULT", Jukebox::STATE::DEFAULT},
                                                                                {"GAME", Jukebox::STATE::GAME}}),
                            true);

static const auto kReg = eng::Register<Jukebox, eng::Component>("Jukebox")
                             .Field("switcher", &Jukebox::switcher)
                             .Field("enemiesPrefabs", &Jukebox::enemiesPrefabs)
                             .Field("spawnPoints", &Jukebox::spawnPoints)
                             .Field("time", &Jukebox::time)
                             .Field("state", &Jukebox::state)
                             .Field("background", &Jukebox::background)
                             .Field("bgRoot", &Jukebox::bgRoot)
                             .Field("disk", &Jukebox::disk)
                             .Field("jukeLight", &Jukebox::jukeLight)
                             .Field("arcadeLight", &Jukebox::arcadeLight)
                             .Field("jukeLightCA", &Jukebox::jukeLightCA)
                             .Field("arcadeLightCA", &Jukebox::arcadeLightCA)
                             .Method("hMusicChanged", &Jukebox::hMusicChanged)
                             .Method("hSfxChanged", &Jukebox::hSfxChanged)
                             .Method("MoveDisk", &Jukebox::MoveDisk)
                             .Method("BackToMainMenu", &Jukebox::BackToMainMenu)
                             .Method("SpawnEnemy", &Jukebox::SpawnEnemy);

}  // namespace zot
