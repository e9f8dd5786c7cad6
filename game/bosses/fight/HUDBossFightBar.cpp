/*
 * Draws a fight's bar, its hint line and the splash of a new phase. Create instantiates the
 * template, BindBossFight fills one slot per phase and Show slides the bar in; after that a
 * piece's value is all that has to be written, and the piece's own Update turns it into sprite
 * sizes. The splash runs from Show through ShowCR to Hide and HideCR and holds the game's time
 * scale until Hide, so its tweens and waits use real time. The routines test their Ref again after
 * a wait, because the object may be gone by then.
 */
#include "game/bosses/fight/HUDBossFightBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/RichText.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/bosses/fight/BossFight.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/stats/CharacterStats.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/localization/Localization.h"
#include "game/ui/hud/HUDManager.h"

namespace zot {
namespace {

eng::Material* MaterialOf(eng::Renderer* r) { return r ? r->material() : nullptr; }

// A float of a renderer's material driven in real time; dropped with the renderer.
void TweenMaterialFloat(eng::Renderer* r, std::string_view name, float from, float to, float seconds) {
    if (!r) return;
    const std::string key(name);
    eng::Ref<eng::Renderer> ref(r);
    // Written at once, so that no frame shows the old value before the tween's first step.
    if (eng::Material* m = MaterialOf(r)) m->SetFloat(key, from);
    float current = from;
    eng::Tweens::To<float>(
        eng::Ref<eng::Object>(r), [current]() { return current; },
        [ref, key](const float& v) {
            // The renderer and its material are looked up again on each step instead of keeping a
            // pointer that may go stale.
            if (eng::Material* m = MaterialOf(ref.Get())) m->SetFloat(key, v);
        },
        to, seconds)
        .SetClock(eng::TweenClock::Unscaled);
}

// Routines of the bar run on the game controller, so that they outlive the phase that started them; in
// a scene without one (a tester's bare scene) they run on the bar itself, which stays active while shown.
eng::Component* RoutineHost(eng::Component* fallback) {
    if (Game* game = Game::existing()) return game;
    return fallback;
}

eng::Transform* CameraSource() {
    CameraManager* cm = CameraManager::existing();
    // The result is null without a camera manager or a game camera, and PlayEvent is then given
    // null as its source.
    eng::Camera* cam = cm ? cm->gameCamera.Get() : nullptr;
    return cam ? cam->transform() : nullptr;
}

}  // namespace

// ---- piece ----

void HUDBossFightBarPiece::Start() {
    _positiveSize.y = _negativeSize.y = BAR_H;
    if (_thisSprite == nullptr) _thisSprite = GetComponent<eng::SpriteRendererBase>();
    if (eng::Material* m = MaterialOf(positiveSprite.Get())) m->SetFloat("_FlashH", 1.0f);
    _lastValue = value;
}

void HUDBossFightBarPiece::Update() {
    const float dt = eng::Time::Delta();
    _positiveValue = value;
    // Closes a part of the remaining gap each frame: at dt 0.05 that is 20 percent, so from 1.0
    // towards 0.5 the first step lands on 0.9. The clamp stops a frame longer than 0.25 s from
    // overshooting the value.
    _negativeValue += (value - _negativeValue) * std::clamp(dt * 4.0f, 0.0f, 1.0f);
    // A value of 0.5 gives a width of 25. The width never falls under 2.5 (5 percent of 50); at or
    // below that share the sprite is switched off further down instead of being squeezed.
    _positiveSize = {BAR_W * std::clamp(_positiveValue, 0.05f, 1.0f), BAR_H};
    _negativeSize = {BAR_W * std::clamp(_negativeValue, 0.05f, 1.0f), BAR_H};
    if (eng::SlicedSprite* s = positiveSprite.Get()) s->SetDimensions(_positiveSize);
    if (eng::SlicedSprite* s = negativeSprite.Get()) s->SetDimensions(_negativeSize);
    // The two layers are hidden separately: after a sudden drop to 0 the fill goes at once, while
    // the trailing layer stays until it has shrunk to 0.05.
    SetActive(positiveSprite.Get(), value > 0.05f);
    SetActive(negativeSprite.Get(), _negativeValue > 0.05f);
    if (eng::Material* m = MaterialOf(positiveSprite.Get()))
        m->SetFloat("_Toggle", _positiveValue >= 1.0f ? 1.0f : 0.0f);
    // The frame copies the fill's colour every frame, so recolouring the fill is enough to
    // recolour the piece.
    if (eng::SpriteRendererBase* own = _thisSprite.Get())
        if (eng::SlicedSprite* fill = positiveSprite.Get()) own->SetColor(fill->color());
    _lastValue = value;
}

// ---- phase splash ----

void HUDBossPhaseText::Show(int index, bool finalPhase) {
    eng::TextMesh* t = text.Get();
    // Index 1 gives "BOSSFIGHT_PHASE_1"; for the final phase the index is ignored.
    const std::string id = finalPhase ? "BOSSFIGHT_FINALPHASE" : "BOSSFIGHT_PHASE_" + std::to_string(index);
    // Upper case outside the markup, so that a coloured run keeps its colour.
    const std::string line =
        eng::RichText::ToUpperInvariant(Localization::ParseText(Localization::GetSentence(id), id));
    if (t) t->SetText(line);
    SetTextFloat("_Shear", 4.0f);
    // Activated after the text and shear are set, so that the line of the previous splash does not
    // flash up.
    gameObject()->SetActive(true);
    if (t) {
        // Only the target is given. The text starts from where it stands, which is side × 15 once
        // HideCR has put it back.
        eng::Tweens::LocalMoveX(t->transform(), 0.0f, 0.33f).SetClock(eng::TweenClock::Unscaled);
        eng::Tweens::Member<eng::Color>(t, &eng::TextMesh::color, &eng::TextMesh::SetColor, eng::Color::white(), 0.33f)
            .SetClock(eng::TweenClock::Unscaled);
        TweenMaterialFloat(t, "_Shear", 4.0f, 0.0f, 0.4f);
    }
    if (eng::Component* host = RoutineHost(GetComponentInParent<HUDBossFightBar>()))
        host->StartRoutine(ShowCR(eng::Ref<HUDBossPhaseText>(this)));
    // An earlier tween is dropped first, or two of them would drive the time scale together.
    _timeScaleTween.Kill();
    _timeScaleTween = eng::Tweens::TimeScale(0.0f, 1.0f).SetClock(eng::TweenClock::Unscaled);
    // Marks the slowed time as this splash's own, which is what lets ReleaseTimeScale give it
    // back.
    _holdsTimeScale = true;
    // A snapshot still held from an earlier splash is stopped before its handle is overwritten;
    // afterwards nothing here could reach it.
    if (_pauseSnapShot.IsValid()) _pauseSnapShot.Stop(eng::AudioStopMode::Immediate);
    _pauseSnapShot = eng::Audio::CreateInstance("snapshot:/Pause");
    _pauseSnapShot.Start();
    AudioManager::PlayEvent("event:/UI/PhaseSwitch_IN", CameraSource(), 1.0f, true);
}

eng::Routine HUDBossPhaseText::ShowCR(eng::Ref<HUDBossPhaseText> self) {
    if (!self) co_return;
    self->SetTextFloat("_SelectedFX", 0.333f);
    // The time scale reaches 0 after 1 s, so the text stands over a stopped game for the last 0.5
    // s of this wait and the 0.5 s after the shake. HideCR then adds about 1.1 s.
    co_await Game::WaitForUnscaledSecondsWithPause(1.5f);
    if (!self) co_return;
    self->SetTextFloat("_SelectedFX", 0.866f);
    if (eng::TextMesh* t = self->text.Get())
        eng::Tweens::ShakePosition(t->transform(), 0.5f, eng::Vec3{0.1666f, 1.0f, 0.0f}, 20, 90.0f, false, true)
            .SetClock(eng::TweenClock::Unscaled);
    AudioManager::PlayEvent("event:/UI/PhaseSwitch_OUT", CameraSource(), 1.0f, true);
    co_await Game::WaitForUnscaledSecondsWithPause(0.5f);
    if (!self) co_return;
    self->Hide();
}

void HUDBossPhaseText::Hide() {
    if (eng::TextMesh* t = text.Get()) {
        // With side -1 the text came in from x = -15 and leaves towards x = 15.
        eng::Tweens::LocalMoveX(t->transform(), -static_cast<float>(side) * SIDE_OFFSET, 0.33f)
            .SetClock(eng::TweenClock::Unscaled);
        eng::Tweens::Member<eng::Color>(t, &eng::TextMesh::color, &eng::TextMesh::SetColor,
                                        eng::Color{0.0f, 0.0f, 0.0f, 0.0f}, 0.33f)
            .SetClock(eng::TweenClock::Unscaled);
    }
    if (eng::Component* host = RoutineHost(GetComponentInParent<HUDBossFightBar>()))
        host->StartRoutine(HideCR(eng::Ref<HUDBossPhaseText>(this)));
    // Time is given back as the text starts to leave, not when it is gone, so play resumes during
    // the exit. From here on showing() is false.
    ReleaseTimeScale();
    if (_pauseSnapShot.IsValid()) _pauseSnapShot.Stop(eng::AudioStopMode::AllowFadeout);
}

eng::Routine HUDBossPhaseText::HideCR(eng::Ref<HUDBossPhaseText> self) {
    float t = 0.0f;
    // Lasts one second of real time while the shear grows from 0 to about 3 (1.5 halfway). The
    // move and the fade take 0.33 s and are over well before.
    while (t < 1.0f) {
        if (!self) co_return;
        t += eng::Time::UnscaledDelta();
        self->SetTextFloat("_Shear", t * 3.0f);
        co_await eng::NextFrame;
    }
    co_await Game::WaitForUnscaledSecondsWithPause(0.1f);
    if (!self) co_return;
    // Hidden first and reset afterwards, so that the jump back to the entry side and the cleared
    // effects are not seen. The next Show relies on this starting position.
    self->gameObject()->SetActive(false);
    if (eng::TextMesh* text = self->text.Get())
        text->transform()->SetLocalPosition({static_cast<float>(self->side) * SIDE_OFFSET, 0.0f, 0.0f});
    self->SetTextFloat("_SelectedFX", 0.0f);
    self->SetTextFloat("_Shear", 0.0f);
}

void HUDBossPhaseText::ReleaseTimeScale() {
    // The tween has to go first, or its next step would pull the scale down again after the reset.
    _timeScaleTween.Kill();
    // Only a splash that still holds the time resets it. When OnDestroy follows a finished Hide, a
    // scale set by something else in between is left alone.
    if (_holdsTimeScale) eng::Time::SetScale(1.0f);
    _holdsTimeScale = false;
}

void HUDBossPhaseText::SetTextFloat(std::string_view name, float v) {
    if (eng::Material* m = MaterialOf(text.Get())) m->SetFloat(name, v);
}

// Real time keeps the text's material moving while the game's time scale is 0.
void HUDBossPhaseText::Update() { SetTextFloat("_CustomTime", static_cast<float>(eng::Time::Real())); }

void HUDBossPhaseText::OnDestroy() {
    if (_pauseSnapShot.IsValid()) _pauseSnapShot.Stop(eng::AudioStopMode::Immediate);
    // A splash cut short (the level left while it showed) must not leave the game stopped.
    ReleaseTimeScale();
}

// ---- bar ----

HUDBossFightBar* HUDBossFightBar::Create(BossFight* bossFight) {
    // A missing template gives an error in the log and a null bar, so users of the fight's bar
    // have to test for null.
    if (!eng::Resources::Exists(TEMPLATE)) {
        eng::Log::Error(std::string("HUDBossFightBar: no template \"") + TEMPLATE + "\"");
        return nullptr;
    }
    eng::GameObject* go = eng::Instantiate(eng::Resources::Load<eng::Template>(TEMPLATE));
    HUDBossFightBar* bar = go ? go->GetComponent<HUDBossFightBar>() : nullptr;
    if (!bar) {
        eng::Log::Error("HUDBossFightBar: the template has no HUDBossFightBar");
        if (go) eng::Destroy(go);
        return nullptr;
    }
    bar->BindBossFight(bossFight);
    if (HUDManager* hud = HUDManager::instance()) go->transform()->SetParent(hud->transform(), false);
    const eng::Vec3 local = bossFight ? bossFight->barHudLocalPosition : eng::Vec3{0.0f, -300.0f, 0.0f};
    // The resting place must be set before Show, which takes the current local position as its
    // target. Without a fight this is y = -300 + 10 = -290.
    go->transform()->SetLocalPosition(local + eng::Vec3{0.0f, 10.0f, 0.0f});
    bar->Show();
    return bar;
}

float HUDBossFightBar::PieceX(int n, int i) {
    // With three pieces the x values are 116.66, 0 and -116.66. An even number is shifted by half
    // a step so that the row stays centred: four pieces give 174.99, 58.33, -58.33 and -174.99.
    // The integer division of n is part of the formula.
    return static_cast<float>(n / 2) * PIECE_SPACING - (n % 2 == 0 ? PIECE_SPACING / 2.0f : 0.0f) -
           static_cast<float>(i) * PIECE_SPACING;
}

float HUDBossFightBar::ValueFromHP(float h, bool eachPieceIsAFractionOfTheWholeHP, int phases, int phase,
                                   float minCap) {
    // In this mode the piece shows the whole health, 50 percent as 0.5, and minCap is not applied.
    if (!eachPieceIsAFractionOfTheWholeHP || phases <= 0) return std::clamp(h * 0.01f, 0.0f, 1.0f);
    // Whole percents: three phases get 33 each. More than 100 phases would give 0, which is caught
    // before it is divided by.
    const int share = 100 / phases;
    if (share <= 0) return 0.0f;
    // Takes off the health that belongs to later phases. With three phases, phase 0 starts
    // counting above 66: health 82.5 gives 16.5 / 33 = 0.5, while full health gives 34 / 33 and is
    // capped to 1. Phase 1 counts above 33 and the last phase above 0.
    const float v = (h - static_cast<float>(share * (phases - 1 - phase))) / static_cast<float>(share);
    if (v <= 0.0f) return 0.0f;
    // The minimum applies only while some of the share is left, so a nearly empty piece stays
    // visible and a used up one still reads 0.
    if (v < minCap) return minCap;
    return std::min(v, 1.0f);
}

void HUDBossFightBar::BindBossFight(BossFight* bossFight) {
    _bossFight = bossFight;
    _pieces.clear();
    if (!bossFight) return;
    const auto& phases = bossFight->GetPhases();
    const int n =
        static_cast<int>(std::count_if(phases.begin(), phases.end(), [](const auto& p) { return p && p->addToBar; }));
    HUDBossFightBarPiece* model = pieceTemplate.Get();
    // Every phase gets a slot, null when no piece could be made and inactive when the phase is not
    // on the bar. An index into _pieces is therefore a phase id, which piece() and its callers
    // depend on.
    for (int i = 0; i < static_cast<int>(phases.size()); ++i) {
        HUDBossFightBarPiece* piece = model ? eng::Instantiate(model, transform()) : nullptr;
        if (!piece) {
            _pieces.push_back(nullptr);
            continue;
        }
        eng::Transform* t = piece->transform();
        eng::Vec3 p = t->localPosition();
        p.x = PieceX(n, i);
        t->SetLocalPosition(p);
        piece->value = 1.0f;
        piece->gameObject()->SetActive(true);
        _pieces.emplace_back(piece);
        if (!phases[i] || !phases[i]->addToBar) piece->gameObject()->SetActive(false);
    }
}

void HUDBossFightBar::Show() {
    eng::Transform* t = transform();
    const eng::Vec3 target = t->localPosition();
    _shownY = target.y;
    // Starts 200 below the target: for a resting y of -290 the slide runs from -490 up to -290.
    t->SetLocalPosition(target - eng::Vec3{0.0f, SLIDE, 0.0f});
    eng::Tweens::LocalMove(t, target, SLIDE_TIME);
}

void HUDBossFightBar::LateUpdate() {
    const HUDManager* hud = HUDManager::instance();
    const bool hudHidden = hud && !hud->visible();
    // Goes on only when the HUD's visibility has changed, so one tween is started per change. Once
    // Hide has begun the HUD no longer has a say, or its tween would replace the one that destroys
    // the bar.
    if (_hiding || hudHidden == _withHiddenHud) return;
    _withHiddenHud = hudHidden;
    eng::Transform* t = transform();
    // Drops a slide still under way, such as the entry. The new target comes from _shownY and not
    // from the current height, so an interrupted slide still ends in the right place.
    eng::Tweens::KillFor(t);
    eng::Tweens::LocalMoveY(t, hudHidden ? _shownY - SLIDE : _shownY, HUDManager::SLIDE_TIME);
}

void HUDBossFightBar::Hide() {
    // A second call must not restart the slide, as that would kill the tween whose completion
    // destroys the bar.
    if (_hiding) return;
    _hiding = true;
    eng::Transform* t = transform();
    eng::Tweens::KillFor(t);
    // Held as a Ref because the bar may already be destroyed by other means when the slide
    // completes.
    eng::Ref<eng::GameObject> self(gameObject());
    eng::Tweens::LocalMoveY(t, t->localPosition().y - SLIDE, SLIDE_TIME).OnComplete([self] {
        if (eng::GameObject* go = self.Get()) eng::Destroy(go);
    });
}

HUDBossFightBarPiece* HUDBossFightBar::piece(int index) const {
    // Ids outside the list give null, so callers can pass the fight's current id without checking
    // it first.
    if (index < 0 || index >= static_cast<int>(_pieces.size())) return nullptr;
    return _pieces[index].Get();
}

void HUDBossFightBar::SetValueOfCurrentPiece(float val) {
    if (HUDBossFightBarPiece* p = _bossFight ? piece(_bossFight->currentPhaseID()) : nullptr) p->value = val;
}

void HUDBossFightBar::SetValueOfCurrentPieceFromCharacterHP(Character* character, bool eachPieceIsAFractionOfTheWholeHP,
                                                            float minCap) {
    BossFight* fight = _bossFight.Get();
    const CharacterStats* s = character ? character->stats.Get() : nullptr;
    if (!fight || !s) return;
    // The health is shared out over the full list of phases, those without a piece included.
    SetValueOfCurrentPiece(ValueFromHP(s->currentHPPercentage(), eachPieceIsAFractionOfTheWholeHP,
                                       static_cast<int>(fight->GetPhases().size()), fight->currentPhaseID(), minCap));
}

void HUDBossFightBar::TurnOffPhase(int currentPhaseID) {
    // Empties the piece before the given id: 2 empties piece 1, and 0 empties nothing.
    if (HUDBossFightBarPiece* p = currentPhaseID - 1 >= 0 ? piece(currentPhaseID - 1) : nullptr) p->value = 0.0f;
}

void HUDBossFightBar::ShowHint(const std::string& sentenceID) {
    eng::TextMesh* t = hintText.Get();
    if (!t) return;
    t->gameObject()->SetActive(true);
    const std::string line = Localization::GetParsedSentence(sentenceID, -1, false);
    // Getting the id itself back is taken to mean that there is no such sentence, and the line is
    // hidden instead of showing the raw id.
    if (line == sentenceID) {
        HideHint();
        return;
    }
    t->SetText(line);
    TweenMaterialFloat(t, "_Shear", 20.0f, 0.0f, 0.4f);
    RoutineHost(this)->StartRoutine(FitHintBackgroundCR(eng::Ref<HUDBossFightBar>(this)));
}

eng::Routine HUDBossFightBar::FitHintBackgroundCR(eng::Ref<HUDBossFightBar> self) {
    // Laid out by the end of the frame.
    co_await eng::EndOfFrame;
    if (!self) co_return;
    eng::TextMesh* t = self->hintText.Get();
    eng::Transform* bg = self->hintTextBG.Get();
    if (!t || !bg) co_return;
    // Three or more lines get the same height as two.
    const float y = t->lineCount() >= 2 ? HINT_BG_TWO_LINES : HINT_BG_ONE_LINE;
    eng::Tweens::ScaleY(bg, y, 0.5f).SetClock(eng::TweenClock::Unscaled);
}

void HUDBossFightBar::HideHint() {
    if (eng::TextMesh* t = hintText.Get()) t->gameObject()->SetActive(false);
}

void HUDBossFightBar::ShowPhaseSplashText(int index, bool finalPhase) {
    if (HUDBossPhaseText* splash = phaseText.Get()) splash->Show(index, finalPhase);
}

// The quoted names are separate from the C++ ones: renaming a member does not rename its
// registered field.
static const auto kRegPiece = eng::Register<HUDBossFightBarPiece, eng::Component>("HUDBossFightBarPiece")
                                  .Field("positiveSprite", &HUDBossFightBarPiece::positiveSprite)
                                  .Field("negativeSprite", &HUDBossFightBarPiece::negativeSprite)
                                  .Field("value", &HUDBossFightBarPiece::value);

static const auto kRegText = eng::Register<HUDBossPhaseText, eng::Component>("HUDBossPhaseText")
                                 .Field("text", &HUDBossPhaseText::text)
                                 .Field("side", &HUDBossPhaseText::side);

static const auto kRegBar = eng::Register<HUDBossFightBar, eng::Component>("HUDBossFightBar")
                                .Field("pieceTemplate", &HUDBossFightBar::pieceTemplate)
                                .Field("hintText", &HUDBossFightBar::hintText)
                                .Field("phaseText", &HUDBossFightBar::phaseText)
                                .Field("hintTextBG", &HUDBossFightBar::hintTextBG)
                                .Field("hintTextBGSprite", &HUDBossFightBar::hintTextBGSprite)
                                .Method("Hide", &HUDBossFightBar::Hide)
                                .Method("HideHint", &HUDBossFightBar::HideHint);

}  // namespace zot
