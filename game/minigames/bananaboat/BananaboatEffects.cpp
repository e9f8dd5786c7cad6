/*
 * Shows and sounds what happens around the boat. The danger sign beeps and flashes in a loop from
 * the moment it is enabled. Particle collisions are turned into splash copies and sinking bananas,
 * each set to be destroyed after a fixed time. Three small components copy another sprite's
 * visibility or hold a rotation still. The progress marker polls its boat each frame, slides along
 * the bar with the distance covered and repaints its sprites when the banana count changes.
 */
#include "game/minigames/bananaboat/BananaboatEffects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/CosmeticRandom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/minigames/bananaboat/Bananaboat.h"
#include "game/minigames/bananaboat/MGBananaboat.h"

namespace zot {

// ---- danger sign ----

float BananaboatDanger::SfxVolume() const { return std::clamp(1.0f - consecutivePulse / 7.0f, 0.2f, 1.0f); }

void BananaboatDanger::OnEnable() {
    // Each new warning starts loud again: the volume falls by a seventh per beep, 1, 0.86, 0.71,
    // and stays at 0.2 from the seventh beep on.
    consecutivePulse = 0.0f;
    StartRoutine(Pulse_CR());
}

eng::Routine BananaboatDanger::Pulse_CR() {
    // The loop runs across many frames, so the sign may be destroyed during a wait. This reference
    // reads null then, and it is checked after each wait before a member is touched.
    eng::Ref<BananaboatDanger> self(this);
    for (;;) {
        eng::AudioInstance beep =
            AudioManager::PlayEvent("event:/Minigames/BananaBoat/Allert", transform()->position(), SfxVolume());
        beep.Release();
        consecutivePulse += 1.0f;
        if (eng::ToolkitSprite* s = pulseSprite.Get()) {
            // The last pulse left the sprite enlarged and faded out, so both are reset before it
            // is shown again.
            s->transform()->SetLocalScale(eng::Vec3(1, 1, 1));
            s->SetColor(eng::Color(1, 0, 0, 1));
            s->gameObject()->SetActive(true);
            eng::Tweens::MemberAlpha(s, &eng::ToolkitSprite::color, &eng::ToolkitSprite::SetColor, 0.0f, 0.333f);
            eng::Tweens::Scale(s->transform(), 3.333f, 0.333f);
        }
        // As long as the two tweens, so the sprite is hidden just when its fade ends. A full pulse
        // takes 0.666 seconds.
        co_await eng::Seconds(0.333f);
        if (self == nullptr) co_return;
        if (eng::ToolkitSprite* s = pulseSprite.Get()) s->gameObject()->SetActive(false);
        co_await eng::Seconds(0.333f);
        if (self == nullptr) co_return;
    }
}

// ---- splashes ----

void BananaboatParticleHandler::Start() {
    if (part == nullptr) part = gameObject()->GetComponent<eng::ParticleSystem>();
    collisionEvents.clear();
}

void BananaboatParticleHandler::OnParticleCollision(eng::GameObject* other) {
    eng::ParticleSystem* ps = part.Get();
    if (!ps) return;
    ps->GetCollisionEvents(other, collisionEvents);
    // Where a splash lands is for the eye alone: it draws from the cosmetic stream, so how the drops fall
    // never moves a draw of the race.
    eng::Rng& fx = eng::CosmeticRandom::Stream();
    for (const eng::ParticleCollisionEvent& e : collisionEvents) {
        // Spreads the hits up to 1.666 above or below the contact point, so splashes do not line
        // up.
        eng::Vec3 at = e.intersection + eng::Vec3::up() * fx.Float(-1.666f, 1.666f);
        if (eng::GameObject* tpl = splash.Get()) {
            if (eng::GameObject* s =
                    eng::Instantiate(tpl, at, tpl->transform()->rotation(), tpl->transform()->parent())) {
                s->SetActive(true);
                eng::Destroy(s, 0.666f);
            }
        }
        if (eng::GameObject* tpl = underWaterBanana.Get()) {
            const eng::Quat turn =
                eng::Quat::Euler(static_cast<float>(fx.Int(-180, 181)), static_cast<float>(fx.Int(-180, 181)),
                                 static_cast<float>(fx.Int(-180, 181)));
            if (eng::GameObject* b =
                    eng::Instantiate(tpl, at + eng::Vec3(0, -1, 0), turn, tpl->transform()->parent())) {
                b->SetActive(true);
                if (auto* sprite = b->GetComponent<eng::ToolkitSprite>())
                    eng::Tweens::MemberAlpha(sprite, &eng::ToolkitSprite::color, &eng::ToolkitSprite::SetColor, 0.0f,
                                             2.666f);
                // The banana drifts left and down, slowly at first, while it fades and shrinks.
                // The three tweens and the removal share 2.666 seconds, so they have to be changed
                // together.
                eng::Tweens::Move(b->transform(), b->transform()->position() + eng::Vec3(-19.998f, -6.666f, 0), 2.666f)
                    .SetEase(eng::Ease::InQuad);
                const eng::Vec3 sc = b->transform()->localScale();
                // Takes a fixed 1 off width and height, not a share: scale 1 ends at 0, scale 1.5
                // at 0.5.
                eng::Tweens::Scale(b->transform(), eng::Vec3(sc.x - 1, sc.y - 1, sc.z), 2.666f);
                eng::Destroy(b, 2.666f);
            }
        }
        AudioManager::PlayOneShot("event:/Minigames/BananaBoat/BananaWaterSplash");
    }
}

// ---- sprite syncs ----

void BananaboatCroccoMask::Update() {
    eng::ToolkitSprite* mine = mySprite.Get();
    const eng::ToolkitSprite* other = syncSprite.Get();
    // Writes only on a difference, so the sprite is not set again every frame. With either
    // reference empty, nothing changes.
    if (mine && other && mine->enabled() != other->enabled()) mine->SetEnabled(other->enabled());
}

void BananaboatCrocodileFoam::Update() {
    eng::ToolkitSprite* mine = spriteRenderer.Get();
    const eng::ToolkitSprite* other = crocodileToFollow.Get();
    if (mine && other && mine->enabled() != other->enabled()) mine->SetEnabled(other->enabled());
}

// Runs after the frame's Update calls, so a tilt inherited from a parent is undone before drawing
// and the object stays upright.
void Bananaboat_Hambrisk::LateUpdate() { transform()->SetRotation(eng::Quat::identity()); }

// ---- progress display ----

eng::Color MGBananaboat_UI_Boat::ColorOf(float f) {
    // Green at 1, red at 0: 0.75 gives red 0.5 and green 1, while 0.25 gives red 1 and green 0.25.
    const float r = f > 0.5f ? 2.0f * (1.0f - f) : 1.0f;
    const float g = f <= 0.5f ? f : 1.0f;
    return eng::Color(r, g, 0, 1);
}

void MGBananaboat_UI_Boat::Start() {
    const Bananaboat* boat = myBoat.Get();
    cachedBananaQuantity = boat ? boat->totalBananas : 0;
    const int n = static_cast<int>(bananaQuantitySprites.size());
    // Integer division: 6 sprites stand for 16 percent each, 5 for 20. More than 100 sprites would
    // give 0, which makes ShowBananas skip the row.
    percentageOfBananasForEachSprite = n > 0 ? static_cast<float>(100 / n) : 0.0f;
    barLeght = myBar != nullptr ? myBar->localBounds().size().x - 1.0f : 0.0f;
    myLocalPos = transform()->localPosition();
    transform()->SetLocalPosition(eng::Vec3(-barLeght / 2, myLocalPos.y, myLocalPos.z));
    totalDistance = boat ? boat->totalDistance : 0.0f;
    // Bar units per unit of distance. A boat with no distance set gives 0, and the marker then
    // stays at the left end.
    distanceToBar = totalDistance > 0.0f ? barLeght / totalDistance : 0.0f;
}

void MGBananaboat_UI_Boat::Update() {
    const MGBananaboat* m = MGBananaboat::instance.Get();
    if (!m || !m->IsBaseMinigameInitialized()) return;
    const Bananaboat* boat = myBoat.Get();
    if (!boat || !boat->gameObject()->activeInHierarchy() || !boat->enabled()) {
        // Switching itself off also ends these updates, so nothing here brings the marker back.
        gameObject()->SetActive(false);
        return;
    }
    const eng::Vec3 p = transform()->localPosition();
    // Runs from minus half the bar to plus half: at half the distance x is 0.
    transform()->SetLocalPosition(
        eng::Vec3((totalDistance - boat->totalDistance) * distanceToBar - barLeght / 2, p.y, p.z));
    // The sprites and the text keep their first look until the count differs from the one Start
    // read.
    if (boat->totalBananas == cachedBananaQuantity) return;
    cachedBananaQuantity = boat->totalBananas;
    ShowBananas(boat->totalBananas, boat->startingBananas);
}

void MGBananaboat_UI_Boat::ShowBananas(int total, int starting) {
    const eng::Color grey(0.5f, 0.5f, 0.5f, 1);
    const int n = static_cast<int>(bananaQuantitySprites.size());
    if (total <= 0) {
        for (auto& s : bananaQuantitySprites)
            if (s.Get()) s->SetColor(grey);
        return;
    }
    const float p = starting > 0 ? static_cast<float>(total) / static_cast<float>(starting) * 100.0f : 0.0f;
    if (n > 0 && percentageOfBananasForEachSprite > 0.0f) {
        // When 100 is no multiple of the sprite count, a full row reaches one past its end: keep to the last.
        const int k = std::min(static_cast<int>(p / percentageOfBananasForEachSprite), n - 1);
        // With 5 sprites and 50 percent left, k is 2: sprites 3 and 4 turn grey, sprite 2 gets the
        // colour for 0.5, and 0 and 1 keep theirs.
        for (int i = k + 1; i < n; ++i)
            if (auto* s = bananaQuantitySprites[static_cast<std::size_t>(i)].Get()) s->SetColor(grey);
        const float f = std::fmod(p, percentageOfBananasForEachSprite) / percentageOfBananasForEachSprite;
        if (auto* s = bananaQuantitySprites[static_cast<std::size_t>(k)].Get()) s->SetColor(ColorOf(f));
    }
    if (eng::TextMesh* t = bananaPercentageText.Get()) {
        // Cut, not rounded: 99.9 shows as 99%.
        t->SetText(std::to_string(static_cast<int>(p)) + "%");
        t->SetColor(ColorOf(p / 100.0f));
    }
}

static const auto kRegDanger = eng::Register<BananaboatDanger, eng::Component>("BananaboatDanger")
                                   .Field("pulseSprite", &BananaboatDanger::pulseSprite);
static const auto kRegHandler = eng::Register<BananaboatParticleHandler, eng::Component>("BananaboatParticleHandler")
                                    .Field("part", &BananaboatParticleHandler::part)
                                    .Field("splash", &BananaboatParticleHandler::splash)
                                    .Field("underWaterBanana", &BananaboatParticleHandler::underWaterBanana);
static const auto kRegMask = eng::Register<BananaboatCroccoMask, eng::Component>("BananaboatCroccoMask")
                                 .Field("syncSprite", &BananaboatCroccoMask::syncSprite)
                                 .Field("mySprite", &BananaboatCroccoMask::mySprite);
static const auto kRegFoam = eng::Register<BananaboatCrocodileFoam, eng::Component>("BananaboatCrocodileFoam")
                                 .Field("spriteRenderer", &BananaboatCrocodileFoam::spriteRenderer)
                                 .Field("crocodileToFollow", &BananaboatCrocodileFoam::crocodileToFollow);
static const auto kRegHambrisk = eng::Register<Bananaboat_Hambrisk, eng::Component>("Bananaboat_Hambrisk");
static const auto kRegUI = eng::Register<MGBananaboat_UI_Boat, eng::Component>("MGBananaboat_UI_Boat")
                               .Field("myBoat", &MGBananaboat_UI_Boat::myBoat)
                               .Field("bananaQuantitySprites", &MGBananaboat_UI_Boat::bananaQuantitySprites)
                               .Field("myBar", &MGBananaboat_UI_Boat::myBar)
                               .Field("bananaPercentageText", &MGBananaboat_UI_Boat::bananaPercentageText);

}  // namespace zot
