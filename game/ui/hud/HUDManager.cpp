/*
 * Runs the HUD container: it slides the bars in and out, creates tutorial cards and puts a marker
 * over each hero when the player setup changes. PlayerManager's change event reaches
 * hPlayersChanged, which leaves the markers to a running minigame or else creates one per player
 * slot. Each marker then looks after itself: SetTarget replaces an older marker on the same hero,
 * LateUpdate follows the hero, and a timed routine removes it. The map of markers by target is
 * shared by all indicators.
 */
#include "game/ui/hud/HUDManager.h"

#include <cmath>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/core/Game.h"
#include "game/devtools/Cheats.h"
#include "game/fx/ZotGFXS.h"
#include "game/levels/logic/LMinigame.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/ui/hud/HUDComboCounter.h"
#include "game/ui/hud/tutorials/HUDTutorialSplash.h"

namespace zot {

HUDManager* HUDManager::instance() { return instance_.Get(); }

void HUDManager::Awake() {
    instance_ = this;
    IsVisible = true;
}

void HUDManager::Start() {
    // With no player manager nothing is subscribed, and markers appear only when
    // ShowPlayerIndicatorsOnCharacters is called directly.
    if (PlayerManager* pm = PlayerManager::gameInstance()) pm->OnChanged.Add(this, &HUDManager::hPlayersChanged);
}

// The developer chord only hides: whoever shows the HUD next brings it back.
void HUDManager::Update() {
    if (Cheats::OnHideHUD()) Hide();
}

HUDTutorialSplash* HUDManager::ShowTutorial(std::string_view titleID, std::string_view descriptionID, int player,
                                            float showDelay, std::string_view templatePath,
                                            std::string_view animationName) {
    const std::string path(templatePath);
    // Created under this transform, so the card belongs to the HUD's hierarchy. The caller gets
    // null if the template or its component is missing.
    eng::GameObject* go = eng::Instantiate(eng::Resources::Load<eng::Template>(path), transform());
    if (!go) {
        eng::Log::Error("HUD: no tutorial card template " + path);
        return nullptr;
    }
    go->transform()->SetLocalPosition({0, 0, 0});
    auto* card = go->GetComponent<HUDTutorialSplash>();
    if (!card) {
        eng::Log::Error("HUD: the template " + path + " has no HUDTutorialSplash");
        // Without its component nothing would drive the card, so the instance is removed rather
        // than left under the HUD.
        eng::Destroy(go);
        return nullptr;
    }
    card->Initialize(titleID, descriptionID, player, showDelay, animationName);
    return card;
}

// A running slide is not stopped: a quick Show after Hide simply starts a second tween.
void HUDManager::Slide(float barsY, float extraY) {
    if (eng::Transform* b = bars.Get()) eng::Tweens::LocalMoveY(b, barsY, SLIDE_TIME).SetSnap(true);
    if (eng::Transform* e = extraHud.Get()) eng::Tweens::LocalMoveY(e, extraY, SLIDE_TIME).SetSnap(true);
}

void HUDManager::Show() {
    Slide(0.0f, 0.0f);
    // Set at once, while the slide still runs: the flag tells which state was asked for, not where
    // the bars are.
    IsVisible = true;
}

void HUDManager::Hide() {
    // The two groups get opposite offsets, so they leave in opposite directions.
    Slide(HIDDEN_BARS_Y, -HIDDEN_BARS_Y);
    IsVisible = false;
}

void HUDManager::hPlayersChanged(PlayerManager::MODE newMode) {
    // A running minigame places its own indicators (on its vehicles or mounts), or none.
    if (LMinigame* minigame = LMinigame::current()) {
        minigame->hPlayersChanged(static_cast<int>(newMode));
        return;
    }
    ShowPlayerIndicatorsOnCharacters();
}

void HUDManager::ShowPlayerIndicatorsOnCharacters() {
    LevelManager* lm = LevelManager::exists() ? LevelManager::instance() : nullptr;
    for (int slot = 0; slot < 2; ++slot) {
        const Player& p = PlayerManager::player(slot);
        // Slot 0 with a human player gives "HUD/HUDP1Indicator"; a slot not held by a human uses
        // the shared CPU template.
        const std::string path =
            p.isHuman() ? "HUD/HUDP" + std::to_string(slot + 1) + "Indicator" : std::string("HUD/HUDCPUIndicator");
        eng::GameObject* go = eng::Instantiate(eng::Resources::Load<eng::Template>(path));
        if (!go) continue;
        auto* indicator = go->GetComponent<HUDPlayerIndicator>();
        if (!indicator) {
            eng::Log::Warning("HUD: the template " + path + " has no HUDPlayerIndicator");
            eng::Destroy(go);
            continue;
        }
        Character* hero = nullptr;
        // Any character other than QUAB is taken as Orvanel. Without a level there is no hero, and
        // the new marker is destroyed again.
        if (lm) hero = p.character == Player::CHARACTER::QUAB ? lm->quab.Get() : lm->orvanel.Get();
        if (!hero) {
            eng::Destroy(go);
            continue;
        }
        indicator->SetTarget(hero->transform());
    }
}

// ---- HUDPlayerIndicator ----

std::map<std::uint64_t, eng::Ref<eng::GameObject>>& HUDPlayerIndicator::existing() {
    // Created on first use and kept between calls, which lets a new marker find the one it
    // replaces.
    static std::map<std::uint64_t, eng::Ref<eng::GameObject>> map;
    return map;
}

HUDPlayerIndicator* HUDPlayerIndicator::SetTarget(eng::Transform* t) {
    auto& map = existing();
    const std::uint64_t key = eng::Ref<eng::Transform>(t).Key();
    if (auto it = map.find(key); it != map.end()) {
        // The reference reads null if the old marker has already ended. The second test keeps a
        // marker that is given the same target again from destroying itself.
        if (eng::GameObject* old = it->second.Get(); old && old != gameObject()) eng::Destroy(old);
        map.erase(it);
    }
    _target = t;
    map[key] = gameObject();
    return this;
}

void HUDPlayerIndicator::Start() { ZotGFXS::PutUnderScreenCamera(gameObject()); }

void HUDPlayerIndicator::LateUpdate() {
    // The countdown starts with the first LateUpdate, not when the marker is created.
    if (!_initialized) {
        _initialized = true;
        // Run by the game controller: the indicator's own end must not cut the sequence short.
        if (Game* game = Game::exists() ? Game::instance() : nullptr) game->StartRoutine(FadeOut());
        else StartRoutine(FadeOut());
    }
    // The pause menu stands alone over the level: a marker waits the pause out unseen (its time is held
    // with the pause's) rather than floating by the menu over the heroes.
    const bool shown = !(Game::exists() && Game::instance() && Game::isPaused());
    // Only the children are switched: the marker's own object stays active so that this method
    // keeps running and can show them again.
    for (eng::Transform* child : transform()->children())
        if (child->gameObject()->activeSelf() != shown) child->gameObject()->SetActive(shown);
    eng::Transform* target = _target.Get();
    // With the target gone the marker stays where it was until its countdown ends.
    if (!target) return;
    // The absolute value keeps the hop above the hero: for a height of 720 it moves between 0 and
    // 72 units, about every 0.8 s.
    const float bob = CameraManager::SCREEN_RESOLUTION.y * 0.1f * std::fabs(std::cos(4.0f * float(eng::Time::Now())));
    eng::Vec3 p = ZotGFXS::GameWorldToScreenCamera(target->position()) + eng::Vec3{0.0f, bob, 0.0f} + offset;
    transform()->SetPosition(p);
}

eng::Routine HUDPlayerIndicator::FadeOut() {
    // Taken before the first wait, because the game controller may run this after the marker has
    // been replaced. Past this point the routine uses only the reference, not the members.
    eng::Ref<eng::GameObject> self(gameObject());
    // Four one-second waits rather than one long one, so a pause can hold the countdown between
    // them. After the fourth the marker is removed without that check; it is destroyed, not
    // dimmed.
    for (int i = 0; i < 4; ++i) {
        co_await eng::Seconds(1.0f);
        if (i < 3) co_await Game::StopOnPause{};
    }
    if (eng::GameObject* go = self.Get()) eng::Destroy(go);
}

static const auto kReg = eng::Register<HUDManager, eng::Component>("HUDManager")
                             .Field("bars", &HUDManager::bars)
                             .Field("combo", &HUDManager::combo)
                             .Field("subTitlesBG", &HUDManager::subTitlesBG)
                             .Field("extraHud", &HUDManager::extraHud)
                             .Method("Show", &HUDManager::Show)
                             .Method("Hide", &HUDManager::Hide)
                             .Method("ShowPlayerIndicatorsOnCharacters", &HUDManager::ShowPlayerIndicatorsOnCharacters);

static const auto kRegIndicator = eng::Register<HUDPlayerIndicator, eng::Component>("HUDPlayerIndicator")
                                      .Field("offset", &HUDPlayerIndicator::offset);

}  // namespace zot
