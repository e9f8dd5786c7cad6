/*
 * Begin and End switch a level stretch into its split state and back: level flags, the computer
 * partner's strength and the touch buttons' place. The saved strength and the button shift are
 * relative to what Begin found, so the two calls must alternate. The enemy figures fade in a
 * routine of their own, and End does not bring them back. While _splitArea is set, Update watches
 * the heroes' health in a game that is not single player.
 */
#include "game/levels/setpieces/filmset/TramSplitArea.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/PlayerManager.h"
#include "game/ui/prompts/MobileInputManager.h"
#include "game/ui/touch/MobileMultiTouchButtons.h"
#include "game/ui/touch/MultiTouchButton.h"

namespace zot {

namespace {
// Tested before PlayerManager is asked about the number of players or the heroes.
bool PlayerTable() { return PlayerManager::gameInstanceExists(); }

// A held strength boost would be saved as the partner's own strength: it goes first.
void RevertApplied(Character* hero) {
    CharacterStats* stats = hero ? hero->stats.Get() : nullptr;
    CharacterPowerupManager* p = stats ? stats->powerupsIfAny() : nullptr;
    if (Powerup* applied = p ? p->powerupApplied() : nullptr) applied->Revert(hero);
}
}  // namespace

Character* TramSplitArea::ComputerHero() { return PlayerManager::IsQuabHumanPlayer() ? Orvanel() : Quab(); }

void TramSplitArea::SetFlags(bool inside) {
    LevelManager* lm = LevelManager::instance();
    if (!lm) return;
    lm->canSwitchCharacters = !inside;
    lm->canPlayerJoinOrLeave = !inside;
    lm->canCPUAutoRes = inside;
}

void TramSplitArea::PartnerStrength(bool inside) {
    // With two human players there is no computer partner, so no strength is saved or changed.
    if (!PlayerTable() || !PlayerManager::IsSinglePlayer()) return;
    Character* cpu = ComputerHero();
    if (!cpu) return;
    // The order counts on the way out too: a boost taken inside is undone first, and the partner's
    // own strength is written last.
    RevertApplied(cpu);
    CharacterStats* s = cpu->stats.Get();
    if (!s) return;
    if (inside) {
        // A partner with strength 5 leaves 5 in _aiStrenght and fights with 16.66; End writes the
        // 5 back.
        _aiStrenght = s->strength;
        s->strength = kPartnerStrength;
    } else {
        s->strength = _aiStrenght;
    }
}

void TramSplitArea::Begin() {
    _splitArea = true;
    SetActive(tramObstacle, true);
    SetFlags(true);
    PartnerStrength(true);
    TramCharactersFade();
    MobileButtonsOffset(true);
}

void TramSplitArea::End() {
    _splitArea = false;
    SetActive(tramObstacle, false);
    SetFlags(false);
    PartnerStrength(false);
    MobileButtonsOffset(false);
}

void TramSplitArea::TramCharactersFade() { StartOnGame(this, FadeCR(this)); }

eng::Routine TramSplitArea::FadeCR(eng::Ref<TramSplitArea> self) {
    if (!self) co_return;
    // The routine walks a copy, since evilChars may change or the component may go away during the
    // waits; self is not used after this line.
    const std::vector<eng::Ref<eng::ToolkitSprite>> figures = self->evilChars;
    for (const auto& f : figures) {
        if (eng::ToolkitSprite* s = f.Get()) {
            if (s->material()) {
                // The tween outlives this loop step, so its callbacks hold a reference and look up
                // the sprite and material again at each call.
                eng::Ref<eng::ToolkitSprite> figure = f;
                eng::Tweens::To<float>(
                    eng::Ref<eng::Object>(s),
                    [figure] {
                        eng::ToolkitSprite* sp = figure.Get();
                        eng::Material* mat = sp ? sp->material() : nullptr;
                        return mat ? mat->GetFloat("_FadeOut") : 0.0f;
                    },
                    [figure](const float& v) {
                        eng::ToolkitSprite* sp = figure.Get();
                        if (eng::Material* mat = sp ? sp->material() : nullptr) mat->SetFloat("_FadeOut", v);
                    },
                    1.0f, kFadeSeconds)
                    .OnComplete([figure] { SetActive(figure, false); });
            }
        }
        // The gap is shorter than a fade: figures start at 0, 0.4 and 0.8 s, and the first is gone
        // at 0.5 s. An empty entry in the list still costs its gap.
        co_await Game::WaitForSecondsWithPause(kFadeGap);
    }
}

void TramSplitArea::MobileButtonsOffset(bool toggle) {
    if (ControllerConnected()) return;
    MobileInputManager* input = MobileInputManager::instance();
    MobileMultiTouchButtons* touch = input ? input->mobileMultiTouchButtons.Get() : nullptr;
    if (!touch) return;
    for (int i = 0; i < 4; ++i) {
        if (MultiTouchButton* b = RefAt(touch->buttons, i)) {
            eng::Transform* t = b->transform();
            // The shift is relative and along the button's own up axis: with up at (0, 1, 0), a
            // button at y 100 goes to 400 and returns to 100. Two calls with true would move it by
            // 600.
            t->SetPosition(t->position() + t->up() * (toggle ? kButtonsOffset : -kButtonsOffset));
        }
    }
}

void TramSplitArea::Update() {
    if (!_splitArea || !PlayerTable() || PlayerManager::IsSinglePlayer()) return;
    Character* q = Quab();
    Character* o = Orvanel();
    // A hero who is missing, or has no stats, does not count as down.
    const auto down = [](Character* c) { return c && c->stats && c->stats->health <= 0.0f; };
    if (down(q) || down(o)) {
        // Health stays at zero on the following frames, so the isGameOver test keeps GameOver from
        // being called again.
        if (LevelManager* lm = LevelManager::instance(); lm && !lm->isGameOver()) lm->GameOver();
    }
}

static const auto kRegTram = eng::Register<TramSplitArea, eng::Component>("TramSplitArea")
                                 .Field("tramObstacle", &TramSplitArea::tramObstacle)
                                 .Field("evilChars", &TramSplitArea::evilChars)
                                 .Field("goodChars", &TramSplitArea::goodChars)
                                 .Method("Begin", &TramSplitArea::Begin)
                                 .Method("End", &TramSplitArea::End)
                                 .Method("TramCharactersFade", &TramSplitArea::TramCharactersFade)
                                 .Method("MobileButtonsOffset", &TramSplitArea::MobileButtonsOffset);

}  // namespace zot
