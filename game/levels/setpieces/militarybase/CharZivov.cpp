/*
 * Update turns the character's stats into HUD and material feedback on each frame, then checks for
 * death and last applies regeneration. Death is latched in _dead, and _deadTime counts from there
 * to the game over, which OnDisable can also bring about if the component goes off first.
 * ShowHandCR runs on Game and works on its own beside Update. The state classes at the end pick
 * the character's clips and the time before its flash.
 */
#include "game/levels/setpieces/militarybase/CharZivov.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterStateMachine.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/characters/states/CharacterState_CUTSCENE.h"
#include "game/characters/states/CharacterState_IDLE.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Main.h"
#include "game/core/states/GameState_BEATEMUP.h"
#include "game/levels/logic/LevelLogic.h"
#include "game/localization/Localization.h"
#include "game/ui/hud/HUDHpBar.h"
#include "game/ui/hud/HUDManager.h"

namespace zot {

namespace {
// A character that is missing or has no current state counts as not dead. The cast also matches
// subclasses, so CharacterState_DEAD_ZIVOV passes.
bool IsDead(const Character* c) {
    return c && c->currentState() && dynamic_cast<CharacterState_DEAD*>(c->currentState()) != nullptr;
}
}  // namespace

void CharZivov::Start() {
    if (HUDManager* hud = HUDManager::instance(); hud && hudRoot) {
        hudRoot->SetParent(hud->transform(), false);
        hudRoot->SetLocalPosition({0, 0, 0});
        hudRoot->gameObject()->SetActive(true);
    }
}

void CharZivov::OnEnable() {
    if (Game* g = Game::existing()) g->StartRoutine(ShowHandCR(this, 2.0f));
}

void CharZivov::OnDisable() {
    // Update no longer counts _deadTime once the component is disabled, so a character already
    // dead ends the game here at once, but only during GameState_BEATEMUP.
    Game* g = Game::existing();
    if (g && g->IsState<GameState_BEATEMUP>() && IsDead(character.Get())) g->GameOverState();
}

eng::Routine CharZivov::ShowHand(float duration) { return ShowHandCR(this, duration); }

// self is a Ref held by value in the coroutine, so each check after a wait notices a component
// destroyed meanwhile. With a duration of 2 the hand is deactivated after 2.5 s: 2 s that include
// the fade in, then 0.5 s for the fade out.
eng::Routine CharZivov::ShowHandCR(eng::Ref<CharZivov> self, float duration) {
    if (!self || !self->hand) co_return;
    eng::SpriteRendererBase* h = self->hand.Get();
    h->gameObject()->SetActive(true);
    eng::Tweens::MemberAlpha(h, &eng::SpriteRendererBase::color, &eng::SpriteRendererBase::SetColor, 1.0f, 0.5f);
    co_await Game::WaitForSecondsWithPause(duration);
    if (!self || !self->hand) co_return;
    h = self->hand.Get();
    eng::Tweens::MemberAlpha(h, &eng::SpriteRendererBase::color, &eng::SpriteRendererBase::SetColor, 0.0f, 0.5f);
    co_await Game::WaitForSecondsWithPause(0.5f);
    if (!self || !self->hand) co_return;
    self->hand->gameObject()->SetActive(false);
}

void CharZivov::Update() {
    Character* c = character.Get();
    CharacterStats* s = c ? c->stats.Get() : nullptr;
    if (!s) return;
    const float t = float(eng::Time::Now());
    const float pulse = std::cos(t * 10.0f);
    // The bar takes a fraction, so 45 of 60 gives 0.75; a maximum of zero shows 0 instead of
    // dividing by it.
    if (HUDHpBar* bar = hpBar.Get()) bar->SetValue(s->maxHealth > 0.0f ? s->health / s->maxHealth : 0.0f);
    const float p = s->currentHPPercentage();
    const float b = p < kDangerPercent ? 1.0f : 0.0f;
    if (eng::Renderer* r = drawerMainRenderer.Get())
        if (eng::Material* m = r->material()) {
            m->SetColor("_BorderBlinkColor", {b, b, b, b});
            m->SetFloat("_BorderBlink", b);
        }
    if (eng::TextMesh* text = hintText.Get()) {
        // In danger the hint swings between 16 and 20: a pulse of -0.5 gives 16 + 2 = 18. The
        // absolute value makes it swell twice per cosine cycle.
        const float scale = p < kDangerPercent ? kHintScale + std::abs(pulse * 4.0f) : kHintScale;
        text->transform()->SetLocalScale({scale, scale, scale});
    }
    // Either sign is enough, so it doesn't matter whether health or state changes first. The hand
    // is started before _dead is set, which makes it appear once and not on each frame.
    if (s->health <= 0.0f || IsDead(c)) {
        if (!_dead)
            if (Game* g = Game::existing()) g->StartRoutine(ShowHandCR(this, 2.0f));
        if (eng::TextMesh* text = hintText.Get()) text->SetText(Localization::GetSentence("GAMEOVER"));
        _dead = true;
    }
    if (_dead) {
        _deadTime += eng::Time::Delta();
        if (_deadTime > kGameOverDelay)
            if (Game* g = Game::existing()) g->GameOverState();
    }
    if (eng::SpriteRendererBase* borders = hpBarBorders.Get()) {
        // Clamping drops the negative half of the cosine, so the borders rest at white for half of
        // each cycle; k = 1 gives pure red. The threshold is raw health, not the percentage used
        // for the hint.
        const float k = std::clamp(pulse, 0.0f, 1.0f);
        borders->SetColor(s->health < kBlinkHealth ? eng::Color{1, 1 - k, 1 - k, 1} : eng::Color{1, 1, 1, 1});
    }
    if (eng::SpriteRendererBase* h = hand.Get(); h && h->gameObject()->activeSelf())
        h->transform()->SetLocalPosition({-0.4f, std::abs(std::sin(t * 10.0f)) + 6.0f, 0});
    // With a maximum of 100 healing stops at about 75: from 60 it takes 15 / 2.8666, about 5.2 s.
    // A dead character doesn't heal during the countdown.
    if (!_dead && s->health < s->maxHealth - kRegenerationGap) s->health += eng::Time::Delta() * kRegeneration;
}

void CharZivov::CutsceneZivov(bool toggle) {
    Character* c = character.Get();
    CharacterStateMachine* m = c ? c->stateMachine.Get() : nullptr;
    if (!m) return;
    if (toggle) m->ChangeState<CharacterState_CUTSCENE>();
    else m->ChangeState<CharacterState_IDLE>();
}

void CharZivov::MoveCharZivovTo(eng::Transform* mark) {
    Character* c = character.Get();
    if (!c || !mark) return;
    eng::NavAgent* agent = c->navMeshAgent();
    // The agent is off while the transform jumps, and afterwards it is enabled whatever its
    // earlier setting was.
    if (agent) agent->SetEnabled(false);
    c->transform()->SetPosition(mark->position());
    if (agent) agent->SetEnabled(true);
}

void CharZivov::MoveCharZivovIfStartNode(eng::Transform* mark) {
    LevelLogic* logic = LevelLogic::Instance();
    LogicItem* item = logic ? logic->currentLogicItem() : nullptr;
    if (!item) return;
    // The start is currentCheckpoint when coming from the menu, otherwise the level's startNode.
    // Only a current item with that name moves the character, so reaching a different node during
    // play leaves it where it is.
    const bool fromMenu = Main::instance() && Main::instance()->isFromMenu;
    const std::string& start = fromMenu ? LevelLogic::currentCheckpoint : logic->startNode;
    if (item->gameObject()->name() == start) MoveCharZivovTo(mark);
}

void CharacterState_IDLE_ZIVOV::PlayIdleAnimation() { PlayStanceIdle(); }

void CharacterState_DEAD_ZIVOV::PlayAnimation() {
    Character* c = character();
    CharacterDrawer* d = c ? c->drawer.Get() : nullptr;
    if (!d) return;
    // The DEAD slot must be given its clip before PlayAnimation asks for that slot.
    d->SetAnimationClipName(CharacterAnimation::DEAD, "angelFall", true);
    d->PlayAnimation(CharacterAnimation::DEAD, 0.0f, 0.0f);
    SetTimeBeforeFlash(kBlinkOutAfter);
}

// The push direction is ignored, so a blow from either side gives the same fall, with the clip the
// dead state also uses.
std::string CharacterState_STUNNED_ZIVOV::SelectAnimation(const eng::Vec3&) { return "angelFall"; }

void LVL09_MILITARYBASE_ToggleNavMeshZivov::ToggleCharZivov(bool enabled) {
    if (!nma) nma = gameObject()->GetComponent<eng::NavAgent>();
    if (eng::NavAgent* a = nma.Get()) a->SetEnabled(enabled);
    if (CharZivov* z = charZivov.Get()) z->SetEnabled(enabled);
}

static const auto kReg = eng::Register<CharZivov, eng::Component>("CharZivov")
                             .Field("character", &CharZivov::character)
                             .Field("hudRoot", &CharZivov::hudRoot)
                             .Field("hpBar", &CharZivov::hpBar)
                             .Field("hpBarBorders", &CharZivov::hpBarBorders)
                             .Field("hand", &CharZivov::hand)
                             .Field("drawerMainRenderer", &CharZivov::drawerMainRenderer)
                             .Field("hintText", &CharZivov::hintText)
                             .Method("CutsceneZivov", &CharZivov::CutsceneZivov)
                             .Method("MoveCharZivovTo", &CharZivov::MoveCharZivovTo)
                             .Method("MoveCharZivovIfStartNode", &CharZivov::MoveCharZivovIfStartNode);
static const auto kRegIdle =
    eng::Register<CharacterState_IDLE_ZIVOV, CharacterState_IDLE_ENEMY>("CharacterState_IDLE_ZIVOV");
static const auto kRegDead = eng::Register<CharacterState_DEAD_ZIVOV, CharacterState_DEAD>("CharacterState_DEAD_ZIVOV");
static const auto kRegStunned =
    eng::Register<CharacterState_STUNNED_ZIVOV, CharacterState_STUNNED_ENEMY>("CharacterState_STUNNED_ZIVOV");

using Nav = LVL09_MILITARYBASE_ToggleNavMeshZivov;
static const auto kRegNav = eng::Register<Nav, eng::Component>("LVL09_MILITARYBASE_ToggleNavMeshZivov")
                                .Field("nma", &Nav::nma)
                                .Field("charZivov", &Nav::charZivov)
                                .Method("ToggleCharZivov", &Nav::ToggleCharZivov);

}  // namespace zot
