/*
 * Runs one hero's lane: it makes symbols, moves them, judges the answers and keeps the score.
 * Update steps a status machine in which EATING feeds and judges the lane, DRINKING slows it and
 * earns points, and END closes a drink and falls back to IDLE. Human input and ProcessAI both end
 * in PressOK or PressKO, which score and then let NextKey bring up the next symbol. currentSpeed
 * ties the parts together, since hits raise it, drinking lowers it, and it sets the pace of
 * symbols and prompts. The drink coroutines run beside Update and test status after waiting, as
 * either side may end a drink first.
 */
#include "game/minigames/level/beer/MGBeerSausagesTrack.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/characters/input/InputState.h"
#include "game/characters/input/Input_PLAYER.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/localization/Localization.h"
#include "game/minigames/level/beer/MGBeerAnimDirector.h"
#include "game/minigames/level/beer/MGBeerBoccale.h"
#include "game/minigames/level/beer/MGBeerSpeedBar.h"
#include "game/ui/prompts/MobileInputManager.h"

namespace zot {
namespace {

using Input = MGBeerSausagesSymbol::Input;
using BS = InputState::ButtonState;

// A missing marker counts as height 0.
float Height(const eng::Ref<eng::Transform>& t) { return t ? t->position().y : 0.0f; }

// The drink button's sizes, as the lane's layout gives them; the button's own size stands for the first.
constexpr float kDrinkButtonSize = 1.1f;
// Against the first size this is 4.0 / 1.1, so the button grows to about 3.6 times its own scale
// while the hero drinks.
constexpr float kDrinkButtonDrinkingSize = 4.0f;

}  // namespace

// Records what later calls change: the score's resting place, which Initialize slides away from,
// and the drink button's pictures, colour and scale, which DrinkButtonReset puts back. It
// therefore has to run before either of them.
void MGBeerSausagesTrack::Awake() {
    symbols.clear();
    if (scoreTextMesh) posScoreText = scoreTextMesh->transform()->position();
    if (symbolDrinkDynamic && symbolDrinkDynamic->symbol) {
        // The handler holds a Ref and not a bare pointer, so a frame event that arrives after the
        // track is gone does nothing.
        eng::Ref<MGBeerSausagesTrack> self(this);
        symbolDrinkDynamic->symbol->onFrameEvent.Add([self](eng::SpriteAnimator* a, const eng::SpriteClip* c, int f) {
            if (self) self->PressBtnEvent(a, c, f);
        });
    }
    mobileInputManager = MobileInputManager::instance();
    if (eng::PlainSprite* up = YBtnSpriteRendererUp.Get()) {
        yBtnSpriteUp = up->sprite();
        YColor = up->color();
        yBtnSize = up->transform()->localScale();
    }
    if (eng::PlainSprite* down = YBtnSpriteRendererDown.Get()) yBtnSpriteDown = down->sprite();
}

// A null picture keeps the one on show. The scale is worked out from the recorded yBtnSize and not
// from the present scale, so repeated calls do not add up.
void MGBeerSausagesTrack::DressDrinkButton(const eng::Sprite* up, const eng::Sprite* down, const eng::Color& color,
                                           float scale) {
    const std::pair<eng::PlainSprite*, const eng::Sprite*> images[] = {{YBtnSpriteRendererUp.Get(), up},
                                                                       {YBtnSpriteRendererDown.Get(), down}};
    for (const auto& [image, look] : images) {
        if (!image) continue;
        if (look) image->SetSprite(*look);
        image->SetColor(color);
        image->transform()->SetLocalScale(yBtnSize * (scale / kDrinkButtonSize));
    }
}

// The touch drink button is the human's: a lane the computer plays leaves it alone, also before its first
// symbol has told it whose lane it is.
void MGBeerSausagesTrack::DrinkButtonReset() {
    MobileInputManager* touch = mobileInputManager.Get();
    if (!touch || IsComputer(player.Get())) return;
    // UpdateDrinkLogic comes here on each frame in which the human cannot drink, so this has to
    // give the same result however often it runs.
    DressDrinkButton(&yBtnSpriteUp, &yBtnSpriteDown, YColor, kDrinkButtonSize);
    touch->UnlinkButton("Jump");
}

// Only the colour changes here; the pictures are swapped later, in IntroDrink. The touch button is
// tied to the standing prompt until DrinkButtonReset unties it.
void MGBeerSausagesTrack::DrinkButtonHighlight() {
    MobileInputManager* touch = mobileInputManager.Get();
    if (!touch || IsComputer(player.Get())) return;
    DressDrinkButton(nullptr, nullptr, GreenColor, kDrinkButtonSize);
    if (symbolDrinkStatic) touch->LinkButtonToSceneObject("Jump", symbolDrinkStatic->transform(), {0, 0, 0});
}

void MGBeerSausagesTrack::StartOutroDrink() { StartOnGame(this, OutroDrink()); }

// The sound comes from the current symbol if there is one, so callers play it before NextKey moves
// on to another symbol.
void MGBeerSausagesTrack::PlayAt(const std::string& sound) {
    if (sound.empty()) return;
    if (currentSymbol) AudioManager::PlayOneShot(sound, currentSymbol->gameObject());
    else AudioManager::PlayOneShot(sound, gameObject());
}

// Runs straight from start to end: with the start at 10 and the end at 2, a progress of 0.25 gives
// 8. Progress outside 0 to 1 stays at the nearer end.
float MGBeerSausagesTrack::LaneHeight(float progress) const {
    const float a = Height(startPosition), b = Height(endPosition);
    return a + (b - a) * std::clamp(progress, 0.0f, 1.0f);
}

// Puts the lane back to the start of a contest and leaves it IDLE. The player must be set before,
// because the two drink prompts take their look from that hero's controls.
void MGBeerSausagesTrack::Initialize() {
    currentSpeed = minSpeed;
    if (MGBeerSpeedBar* bar = speedBar.Get()) {
        bar->currentValue = currentSpeed;
        bar->maxValueSpeed = maxSpeed;
    }
    symbols.clear();
    currentSymbol = nullptr;
    if (MGBeerSausagesSymbol* s = symbolDrinkStatic.Get()) {
        s->SetInputDrink(player.Get(), false);
        SetActive(s, false);
    }
    if (MGBeerSausagesSymbol* s = symbolDrinkDynamic.Get()) {
        s->SetInputDrink(player.Get(), true);
        SetActive(s, false);
    }
    SetText(scoreTextMesh.Get(), "0");
    SetText(scoreShadowTextMesh.Get(), "0");
    if (animDirector) animDirector->Initialize();
    if (boccale) boccale->Initialize();
    if (eng::TextMesh* score = scoreTextMesh.Get()) {
        // Going back to the saved place first makes each contest slide the score the same 10 units
        // down, instead of further down each time.
        score->transform()->SetPosition(posScoreText);
        eng::Tweens::MoveY(score->transform(), posScoreText.y - 10.0f, 2.0f).SetEase(eng::Ease::Linear);
    }
    status = STATUS::IDLE;
    numSuccess = numFail = numExpired = points = 0;
    currentSpeed = startSpeed;
    if (drinkText) {
        const std::string hint = Localization::GetSentence("MG_HINT_05");
        SetText(drinkText.Get(), hint);
        SetText(drinkTextShadow.Get(), hint);
        SetActive(drinkText, false);
    }
}

// Moves all symbols at the one shared speed, so they keep their order and the oldest is the first
// to reach the end. At a speed of 0.35 the whole lane takes about 2.9 s.
void MGBeerSausagesTrack::LaneStep(bool penalise) {
    (void)penalise;  // ExpiredSymbol itself knows whether the phase costs a point
    const float dt = eng::Time::Delta();
    const auto lane = symbols;  // expiring symbols leave the list while it is walked
    for (const auto& ref : lane) {
        MGBeerSausagesSymbol* s = ref.Get();
        if (!s) continue;
        const eng::Vec3 a = startPosition ? startPosition->position() : eng::Vec3{};
        // Without an end marker the symbols stay at the start but still age and expire.
        const eng::Vec3 b = endPosition ? endPosition->position() : a;
        s->transform()->SetPosition(a + (b - a) * std::clamp(s->progress, 0.0f, 1.0f));
        s->progress += dt * currentSpeed;
        // ExpiredSymbol removes the current symbol, not the one passed over here; the two agree
        // because the front of the list is the current one and has gone furthest.
        if (s->progress > 1.0f) ExpiredSymbol();
    }
}

void MGBeerSausagesTrack::Update() {
    if (Game::isPaused()) return;
    const float dt = eng::Time::Delta();
    switch (status) {
        case STATUS::IDLE: LaneStep(false); break;
        case STATUS::EATING:
            _t += dt;
            // The gap shrinks as the lane speeds up. With a timeNewSymbol of 2 and no extra time
            // it is 2 / (0.35 * 5), about 1.1 s, and at speed 1 it is 0.4 s. The first test keeps
            // the divisor above 0.
            if (currentSpeed > 0.0f && _t > (timeNewSymbol + extraTime) / (currentSpeed * 5.0f))
                CreateNewSymbol(Input::RANDOM);
            // The symbols move before the computer acts, so it judges them where they stand in
            // this frame.
            LaneStep(true);
            ProcessAI();
            SymbolInSuccessArea();
            // Two misses or expiries since the last fatigue bring it on, but only above speed 0.5.
            // They are counted at lower speeds too, so the animation may start when the lane later
            // passes 0.5.
            if (currentSpeed > 0.5f && consecutiveFails > 1) {
                consecutiveFails = 0;
                if (animDirector) animDirector->D_fatigue = true;
            }
            break;
        case STATUS::DRINKING:
            if (currentSpeed > minSpeed) {
                // The computer slows down steadily, at 0.03 a second for an incSpeed of 0.01 and a
                // multiplier of 3. A human slows down by pressing, through DecSpeed.
                if (enableAI) currentSpeed -= dt * incSpeed * drinkRecupMultiplier;
            } else {
                if (animDirector) animDirector->D_stopDrink = true;
                isDrinking = EnableInputDrinking = false;
                SetActive(symbolDrinkDynamic, false);
                DrinkButtonReset();
                status = STATUS::EATING;
                // DecSpeed has no lower limit and may step below minSpeed, so the speed is set to
                // the limit as the drink ends.
                currentSpeed = minSpeed;
            }
            // Symbols travel on during a drink, and those that run out while the status is
            // DRINKING cost nothing.
            LaneStep(false);
            if (speedBar) speedBar->currentValue = currentSpeed;
            _tDrinkScore += dt;
            // Every stretch of drinkTimePoints seconds is worth one point, counted as a success
            // like a correct key.
            if (_tDrinkScore > drinkTimePoints) {
                _tDrinkScore = 0.0f;
                ++numSuccess;
                ScoreDrink();
                UpdatePoints();
            }
            break;
        case STATUS::END:
            SetActive(symbolDrinkStatic, false);
            DrinkButtonReset();
            // isDrinking is set only by a human's drink. OutroDrink will find the status no longer
            // DRINKING and so will not send the lane back to EATING.
            if (isDrinking) StartOutroDrink();
            if (animDirector && animDirector->status == MGBeerAnimDirector::MGAnimation::DRINK_BEER)
                animDirector->FineBevuta();
            // END lasts a single update, so the closing steps above run once.
            status = STATUS::IDLE;
            break;
    }
    UpdateDrinkLogic();
    UpdateDrinkTextAnim();
}

// Adds a symbol at the start of the lane, draws the wait for the one after it and, for a computer,
// the height at which it will answer.
void MGBeerSausagesTrack::CreateNewSymbol(Input inputType) {
    if (!symbolModel) return;
    _t = 0.0f;
    eng::GameObject* go = eng::Instantiate(symbolModel->gameObject(), transform());
    MGBeerSausagesSymbol* s = go ? go->GetComponent<MGBeerSausagesSymbol>() : nullptr;
    if (!s) return;
    // The copy is switched on here, so the model itself may be kept inactive.
    go->SetActive(true);
    s->progress = 0.0f;
    s->priority = 0;
    Input in = inputType;
    // The computer answers by height alone and never compares the input, so one fixed symbol is
    // enough for it.
    if (enableAI) in = Input::Down;
    else if (inputType == Input::RANDOM) in = static_cast<Input>(eng::Random::Int(0, 4));
    if (in == Input::Block) s->SetColorButton({1, 0, 0, 1});
    if (in == Input::Attack1) s->SetColorButton({0, 0, 1, 1});
    if (in == Input::Attack0) s->SetColorButton({0, 1, 0, 1});
    s->SetInput(in, player.Get());
    symbols.emplace_back(s);
    // The current symbol is the front of the list; a new one takes that place only when the lane
    // has none.
    if (!currentSymbol) currentSymbol = s;
    // The extra wait is a whole number of timeNewSymbol steps. A draw of 2 with a step of 2 adds
    // 4, so at speed 0.35 the next symbol comes after 6 / 1.75, about 3.4 s. The lower limit of 1
    // keeps the range from turning round.
    extraTime = timeNewSymbol * static_cast<float>(eng::Random::Int(0, std::max(1, maxNumSequence)));
    if (IsComputer(player.Get())) {
        enableAI = true;
        // The margin and twice the speed pull both bounds in from the edges. For an area from 20
        // down to 4, a margin of 2 and a speed of 0.35, the target lies between 17.3 and 6.7.
        const float hi = Height(startOkArea) - AI_ErrorMargin - 2.0f * currentSpeed;
        const float lo = Height(endOkArea) + AI_ErrorMargin + 2.0f * currentSpeed;
        AIhitPosition = eng::Random::Float(hi, lo);
    } else {
        enableAI = false;
    }
}

// The lane runs downwards, so the area's start is its upper edge. Both edges are outside, and with
// both markers missing nothing is ever inside.
bool MGBeerSausagesTrack::InTheOkArea(const MGBeerSausagesSymbol& symbol) const {
    const float y = symbol.transform()->position().y;
    return y < Height(startOkArea) && y > Height(endOkArea);
}

// Asking has an effect: a current symbol found inside is lit.
bool MGBeerSausagesTrack::SymbolInSuccessArea() {
    MGBeerSausagesSymbol* s = currentSymbol.Get();
    if (!s || !InTheOkArea(*s)) return false;
    s->Highlight();
    return true;
}

void MGBeerSausagesTrack::ShowIn(PlayerView& view) {
    Character* hero = player.Get();
    if (!hero || (status != STATUS::EATING && status != STATUS::DRINKING)) return;
    PlayerView::Lane lane;
    lane.hero = hero->InstanceId();
    lane.player = InputPlayerOf(*hero);
    lane.open = status == STATUS::EATING;
    // InTheOkArea is asked directly because SymbolInSuccessArea would light the symbol, and
    // filling the view should not change the lane.
    if (MGBeerSausagesSymbol* s = currentSymbol.Get(); s && lane.open && InTheOkArea(*s)) {
        lane.lit = MGBeerSausagesSymbol::InputName(s->input);
        lane.symbol = s->InstanceId();
    }
    view.lanes.push_back(std::move(lane));
}

// Only an expiry while EATING costs a point and counts as an error; in other phases the symbol is
// just dropped.
void MGBeerSausagesTrack::ExpiredSymbol() {
    if (status == STATUS::EATING) {
        PlayAt(soundExpired);
        ++numExpired;
        ScoreKo();
        ++consecutiveFails;
        ++errorCounterDrinkText;
        UpdatePoints();
    }
    NextKey(false);
}

// The symbol leaves the list before its closing flash, so LaneStep no longer moves it and the next
// answer is judged against its successor. Dead references go with it, which makes the new front a
// live symbol.
void MGBeerSausagesTrack::NextKey(bool success) {
    MGBeerSausagesSymbol* s = currentSymbol.Get();
    if (!s) return;
    std::erase_if(symbols, [s](const eng::Ref<MGBeerSausagesSymbol>& r) { return r.Get() == s || r == nullptr; });
    s->Destroy(success);
    currentSymbol = symbols.empty() ? nullptr : symbols.front();
}

void MGBeerSausagesTrack::PressOK() {
    PlayAt(soundSuccess);
    ++numSuccess;
    ScoreOk();
    UpdatePoints();
    errorCounterDrinkText = std::max(0, errorCounterDrinkText - 1);
    IncSpeed();
    NextKey(true);
    if (animDirector) {
        // The test comes before the count, so the first hit starts a bite and then every
        // numKeysOkForBite-th one after it: with 3, hits 1, 4 and 7.
        if (numKeyOk == 0) animDirector->D_eatOk = true;
        ++numKeyOk;
        if (numKeyOk >= numKeysOkForBite) numKeyOk = 0;
    }
}

// A miss costs a point and the symbol but leaves the speed alone. Only a human's pad shakes.
void MGBeerSausagesTrack::PressKO() {
    PlayAt(soundFailed);
    ++numFail;
    ScoreKo();
    ++consecutiveFails;
    ++errorCounterDrinkText;
    UpdatePoints();
    NextKey(false);
    if (!enableAI && player && player->commander)
        if (auto* in = dynamic_cast<Input_PLAYER*>(player->commander->input())) in->VibrateGamepad(1.0f, 1.0f, 0.2f);
}

void MGBeerSausagesTrack::IncSpeed() {
    currentSpeed += incSpeed;
    if (speedBar) speedBar->currentValue = currentSpeed;
}

void MGBeerSausagesTrack::DecSpeed() {
    currentSpeed -= incSpeed;
    if (speedBar) speedBar->currentValue = currentSpeed;
}

void MGBeerSausagesTrack::UpdatePoints() {
    points = numSuccess - numFail - numExpired;
    // Clearing the counters as well keeps no debt. Two hits, two misses and an expiry make -1, so
    // everything returns to 0 and the next hit shows 1.
    if (points < 0) numSuccess = numFail = numExpired = points = 0;
    SetText(scoreTextMesh.Get(), std::to_string(points));
    SetText(scoreShadowTextMesh.Get(), std::to_string(points));
}

void MGBeerSausagesTrack::ScoreOk() { StartOnGame(this, ScoreRoutine(true, false)); }
void MGBeerSausagesTrack::ScoreKo() { StartOnGame(this, ScoreRoutine(false, false)); }
void MGBeerSausagesTrack::ScoreDrink() { StartOnGame(this, ScoreRoutine(false, true)); }

// Works on copies of the references and the colour, so after its waits it needs nothing from the
// track. A drink point arrives with success false, turning the shadow red and at once green, so
// the order of the two tests matters.
eng::Routine MGBeerSausagesTrack::ScoreRoutine(bool success, bool drink) {
    eng::Ref<eng::TextMesh> score = scoreTextMesh, shadow = scoreShadowTextMesh;
    const eng::Color normal = textColor;
    if (!score) co_return;
    eng::Tweens::Scale(score->transform(), {0.4f, 0.5f, 0.25f}, 0.15f).SetEase(eng::Ease::Linear);
    if (shadow) {
        if (!success) shadow->SetColor({1, 0, 0, 1});
        if (drink) shadow->SetColor({0, 1, 0, 1});
    }
    co_await eng::Seconds(0.15f);
    co_await Game::StopOnPause{};
    if (!score) co_return;
    eng::Tweens::Scale(score->transform(), {0.2f, 0.25f, 0.25f}, 0.15f).SetEase(eng::Ease::Linear);
    co_await eng::Seconds(0.15f);
    co_await Game::StopOnPause{};
    if (shadow) shadow->SetColor(normal);
}

void MGBeerSausagesTrack::ProcessInput(Character* sender, InputState& inputState) {
    if (status == STATUS::DRINKING) {
        ProcessInputDrinking(inputState);
        return;
    }
    // The stick's return to rest is noted on every frame of the lane's own player, also while no symbol
    // is on the lane: a release made between two symbols would otherwise eat the next push.
    if (sender == player.Get() && inputState.moveVector.SqrLength() < 1e-10f) moveInputReady = true;
    if (status != STATUS::EATING || !currentSymbol) return;
    // Asked before the sender is checked, so the symbol is lit whichever hero's input comes
    // through.
    const bool canClick = SymbolInSuccessArea();
    if (sender != player.Get()) return;
    ProccessInputDirections(inputState, canClick);
    const std::pair<BS, Input> actions[] = {
        {inputState.attack0, Input::Attack0}, {inputState.attack1, Input::Attack1}, {inputState.block, Input::Block}};
    for (const auto& [state, wanted] : actions) {
        // An earlier answer in the same call may have emptied the lane, so the current symbol is
        // tested each time.
        if (state != BS::DOWN || !currentSymbol) continue;
        if (currentSymbol->input == wanted && canClick) PressOK();
        else PressKO();
    }
    // A grab that comes when drinking is not possible is ignored and costs nothing.
    if (inputState.grab == BS::DOWN) StartDrink();
}

// Turns the stick into single pushes. A push clears moveInputReady, and until the stick has been
// at rest moveVector stays zero, so holding it up answers one symbol and not one per frame. RANDOM
// stands for no push.
void MGBeerSausagesTrack::ProccessInputDirections(InputState& inputState, bool canClick) {
    if (moveInputReady) moveVector = inputState.moveVector;
    if (inputState.moveVector.SqrLength() < 1e-10f) moveInputReady = true;
    Input pushed = Input::RANDOM;
    // The vertical axis is tested first, so a diagonal of 0.7 and 0.7 counts as Up. Tilts of 0.5
    // or less count as none.
    if (moveVector.z > 0.5f) pushed = Input::Up;
    else if (moveVector.z < -0.5f) pushed = Input::Down;
    else if (moveVector.x > 0.5f) pushed = Input::Right;
    else if (moveVector.x < -0.5f) pushed = Input::Left;
    if (pushed == Input::RANDOM) return;
    moveInputReady = false;
    moveVector = {};
    if (!currentSymbol) return;
    if (currentSymbol->input == pushed && canClick) PressOK();
    else PressKO();
}

// Answers once the current symbol has sunk below AIhitPosition. That height is drawn anew with
// each created symbol, so all symbols on the lane share the latest one.
void MGBeerSausagesTrack::ProcessAI() {
    if (!enableAI) return;
    if (MGBeerSausagesSymbol* s = currentSymbol.Get(); s && s->transform()->position().y < AIhitPosition) {
        if (SymbolInSuccessArea()) PressOK();
        else PressKO();
    }
    // The status test keeps further drinks from starting once the routine has switched the lane to
    // DRINKING.
    if (currentSpeed > AI_MaxSpeedBeforeDrink && status == STATUS::EATING) StartOnGame(this, AIDrinkRoutine());
}

// The computer's drink lasts a drawn time, but Update ends it sooner if the speed falls to
// minSpeed. In that case the status is already EATING on waking, and only the sound is stopped.
eng::Routine MGBeerSausagesTrack::AIDrinkRoutine() {
    eng::Ref<MGBeerSausagesTrack> self(this);
    eng::Log::Info("MGBeerSausagesTrack.AIDrinkRoutine");
    if (animDirector) {
        eng::Log::Info(std::string("animDirector.D_drink: ") + (animDirector->D_drink ? "True" : "False"));
        animDirector->D_drink = true;
    }
    status = STATUS::DRINKING;
    _tDrinkScore = 0.0f;
    const float t = eng::Random::Float(AI_MinTimeDrink, AI_MaxTimeDrink);
    eng::Log::Info("timedrink: " + std::to_string(t));
    // The sound starts 1.5 s from now, so the drawn time has to be longer than that or the stop
    // below would come before the start.
    StartOnGame(this, DelayedDrinkSound());
    co_await eng::Seconds(t);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    StopDrinkSound();
    eng::Log::Info("Stop drinksound");
    if (status == STATUS::DRINKING) {
        status = STATUS::EATING;
        eng::Log::Info("D_stopDrink");
        if (animDirector) animDirector->D_stopDrink = true;
        if (boccale) boccale->D_bevuta = true;
    }
}

eng::Routine MGBeerSausagesTrack::DelayedDrinkSound() {
    eng::Ref<MGBeerSausagesTrack> self(this);
    co_await eng::Seconds(1.5f);
    if (self) {
        eng::Log::Info("Play drinksound");
        PlayDrinkSound();
    }
}

void MGBeerSausagesTrack::StopDrinkSound() {
    if (drinkingEvent.IsValid()) drinkingEvent.Stop(eng::AudioStopMode::Immediate);
}

// Both StartDrink and the prompt ask this, so the prompt is offered under the same conditions that
// let a grab work. The speed must be above minimumSpeedDrink, not equal to it.
bool MGBeerSausagesTrack::CanDrink() {
    if (enableAI || status != STATUS::EATING) return false;
    if (boccale && boccale->SPILLANDO) return false;
    MGBeerAnimDirector* d = animDirector.Get();
    if (d && d->status == MGBeerAnimDirector::MGAnimation::IDLE) return false;
    if (!(currentSpeed > minimumSpeedDrink)) return false;
    if (d && d->animator && d->animator->IsPlaying(d->Clip("birraPosa_"))) return false;
    return true;
}

void MGBeerSausagesTrack::StartDrink() {
    if (!CanDrink()) return;
    // Set before the routines start, so that a further grab goes to ProcessInputDrinking and
    // CanDrink refuses a second drink.
    status = STATUS::DRINKING;
    HideDrinkText();
    StartOnGame(this, IntroDrink());
    StartOnGame(this, DelayedDrinkSound());
}

eng::Routine MGBeerSausagesTrack::IntroDrink() {
    eng::Ref<MGBeerSausagesTrack> self(this);
    if (animDirector) animDirector->D_drink = true;
    // Presses stay closed until the prompts have been swapped, so the grab that opened the drink
    // is not also counted as a sip.
    EnableInputDrinking = false;
    SetActive(symbolDrinkStatic, true);
    co_await eng::Seconds(0.1f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    if (symbolDrinkDynamic) {
        SetActive(symbolDrinkDynamic, true);
        if (MobileInputManager* touch = mobileInputManager.Get()) {
            // Both looks are read before either picture changes: a look may be a drink picture itself.
            const eng::PlainSprite* greenUp = GreenBntSpriteRendererUp.Get();
            const eng::PlainSprite* greenDown = GreenBtnSpriteRendererDown.Get();
            const std::optional<eng::Sprite> up = greenUp ? std::optional(greenUp->sprite()) : std::nullopt;
            const std::optional<eng::Sprite> down = greenDown ? std::optional(greenDown->sprite()) : std::nullopt;
            DressDrinkButton(up ? &*up : nullptr, down ? &*down : nullptr, GreenColor, kDrinkButtonDrinkingSize);
            touch->LinkButtonToSceneObject("Jump", symbolDrinkDynamic->transform(), {0, 0, 0});
        }
        if (symbolDrinkStatic) symbolDrinkStatic->SetInputDrink(player.Get(), false);
        co_await eng::Seconds(0.01f);
        co_await Game::StopOnPause{};
        if (!self) co_return;
        if (symbolDrinkDynamic) symbolDrinkDynamic->SetInputDrink(player.Get(), true);
        SetActive(symbolDrinkStatic, false);
    }
    // The drink may have ended during the waits; then input must stay closed. Otherwise opening it
    // takes two speed steps at once, 0.02 with an incSpeed of 0.01.
    if (status == STATUS::DRINKING) {
        DecSpeed();
        DecSpeed();
        _tInputDrink = 0.0f;
        _tDrinkScore = 0.0f;
        EnableInputDrinking = true;
        isDrinking = true;
    }
    co_await eng::Seconds(2.0f);
    co_await Game::StopOnPause{};
    if (self && status != STATUS::DRINKING) StartOutroDrink();
}

void MGBeerSausagesTrack::ProcessInputDrinking(InputState& inputState) {
    if (status != STATUS::DRINKING || !EnableInputDrinking) return;
    // The first press has 1.8 s to come. Each press sets the timer to 1.0 and so leaves 0.8 s for
    // the next one; after that the drink ends.
    _tInputDrink += eng::Time::Delta();
    if (inputState.grab == BS::DOWN) {
        DecSpeed();
        _tInputDrink = 1.0f;
    } else if (_tInputDrink > 1.8f) {
        StartOutroDrink();
    }
}

eng::Routine MGBeerSausagesTrack::OutroDrink() {
    eng::Ref<MGBeerSausagesTrack> self(this);
    StopDrinkSound();
    if (animDirector) animDirector->D_stopDrink = true;
    // Closing the input first keeps ProcessInputDrinking from starting this routine again on the
    // following frames.
    isDrinking = EnableInputDrinking = false;
    SetActive(symbolDrinkDynamic, false);
    DrinkButtonReset();
    co_await eng::Seconds(0.1f);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    // Only a lane still DRINKING goes back to EATING, so one that has ended meanwhile is not
    // revived.
    if (status == STATUS::DRINKING) status = STATUS::EATING;
    co_await eng::Seconds(2.0f);
    co_await Game::StopOnPause{};
}

void MGBeerSausagesTrack::PlayDrinkSound() {
    if (soundDrinking.empty()) return;
    // The first call creates the event; later drinks restart that same one.
    if (drinkingEvent.IsValid()) {
        drinkingEvent.Start();
        return;
    }
    drinkingEvent = AudioManager::PlayEvent(soundDrinking, transform()->position(), 1.0f);
}

// Shows the human when a drink is possible. The prompt is switched on in one update and gets its
// glow from the next one on.
void MGBeerSausagesTrack::UpdateDrinkLogic() {
    if (enableAI || status != STATUS::EATING) return;
    MGBeerSausagesSymbol* prompt = symbolDrinkStatic.Get();
    if (!CanDrink()) {
        if (prompt && prompt->gameObject()->activeSelf()) SetActive(prompt, false);
        DrinkButtonReset();
        return;
    }
    const bool drinking = animDirector && animDirector->status == MGBeerAnimDirector::MGAnimation::DRINK_BEER;
    if (prompt && (prompt->gameObject()->activeSelf() || drinking)) {
        if (speedBar && speedBar->sprite) prompt->priorityColor = speedBar->ColorFor(speedBar->currentValue);
        // One step for each 0.1 of speed: 0.25 gives 2, a steady glow, and 0.65 gives 6, a pulse
        // at 6 rad/s.
        prompt->priority = static_cast<int>(std::floor(currentSpeed / 0.1f));
    } else {
        SetActive(prompt, true);
        DrinkButtonHighlight();
    }
}

void MGBeerSausagesTrack::UpdateDrinkTextAnim() {
    // Needs an error count of at least 3, from which each hit takes one away.
    if (!_showingDrinkText && currentSpeed > 0.5f && errorCounterDrinkText > 2) ShowDrinkText();
    if (eng::TextMesh* hint = drinkText.Get()) {
        _tanimDrinkText += eng::Time::Delta() * 10.0f;
        // The hint swings between scale 0.1 and 0.3, about once every 0.6 s.
        const float s = std::sin(_tanimDrinkText) * 0.1f + 0.2f;
        hint->transform()->SetLocalScale({s, s, s});
    }
}

void MGBeerSausagesTrack::ShowDrinkText() {
    // When this turns back, _showingDrinkText stays false, so the next update tries again until
    // the prompt is visible.
    if (enableAI || !symbolDrinkStatic || !symbolDrinkStatic->gameObject()->activeSelf()) return;
    _showingDrinkText = true;
    SetActive(drinkText, true);
    DrinkButtonHighlight();
}

void MGBeerSausagesTrack::HideDrinkText() {
    // Starting a drink comes through here, so the errors are counted afresh afterwards.
    errorCounterDrinkText = 0;
    _showingDrinkText = false;
    SetActive(drinkText, false);
}

// Moves the key's label along with the pictured key, lower on "key_down" and back on "key_up". The
// frame is checked against the clip before it is used as an index, and other event texts leave the
// label alone.
void MGBeerSausagesTrack::PressBtnEvent(eng::SpriteAnimator*, const eng::SpriteClip* clip, int frame) {
    if (!clip || frame < 0 || frame >= clip->frameCount() || !symbolDrinkDynamic) return;
    eng::TextMesh* label = symbolDrinkDynamic->textLabel.Get();
    if (!label) return;
    const std::string& text = clip->frames[static_cast<std::size_t>(frame)].eventText;
    if (text == "key_up") label->transform()->SetLocalPosition({0.18f, -0.05f, 0});
    if (text == "key_down") label->transform()->SetLocalPosition({0.18f, -0.34f, 0});
}

// Lists the lane's settings and scene references. Running state such as status, points and
// currentSpeed is left out, as is mobileInputManager, which Awake fetches.
static const auto kReg = eng::Register<MGBeerSausagesTrack, eng::Component>("MGBeerSausagesTrack")
                             .Field("player", &MGBeerSausagesTrack::player)
                             .Field("symbolModel", &MGBeerSausagesTrack::symbolModel)
                             .Field("symbolDrinkStatic", &MGBeerSausagesTrack::symbolDrinkStatic)
                             .Field("symbolDrinkDynamic", &MGBeerSausagesTrack::symbolDrinkDynamic)
                             .Field("startSpeed", &MGBeerSausagesTrack::startSpeed)
                             .Field("minSpeed", &MGBeerSausagesTrack::minSpeed)
                             .Field("maxSpeed", &MGBeerSausagesTrack::maxSpeed)
                             .Field("incSpeed", &MGBeerSausagesTrack::incSpeed)
                             .Field("minimumSpeedDrink", &MGBeerSausagesTrack::minimumSpeedDrink)
                             .Field("drinkRecupMultiplier", &MGBeerSausagesTrack::drinkRecupMultiplier)
                             .Field("timeNewSymbol", &MGBeerSausagesTrack::timeNewSymbol)
                             .Field("maxNumSequence", &MGBeerSausagesTrack::maxNumSequence)
                             .Field("startPosition", &MGBeerSausagesTrack::startPosition)
                             .Field("endPosition", &MGBeerSausagesTrack::endPosition)
                             .Field("startOkArea", &MGBeerSausagesTrack::startOkArea)
                             .Field("endOkArea", &MGBeerSausagesTrack::endOkArea)
                             .Field("soundSuccess", &MGBeerSausagesTrack::soundSuccess)
                             .Field("soundFailed", &MGBeerSausagesTrack::soundFailed)
                             .Field("soundExpired", &MGBeerSausagesTrack::soundExpired)
                             .Field("soundDrinking", &MGBeerSausagesTrack::soundDrinking)
                             .Field("AI_ErrorMargin", &MGBeerSausagesTrack::AI_ErrorMargin)
                             .Field("AI_MaxSpeedBeforeDrink", &MGBeerSausagesTrack::AI_MaxSpeedBeforeDrink)
                             .Field("AI_MinTimeDrink", &MGBeerSausagesTrack::AI_MinTimeDrink)
                             .Field("AI_MaxTimeDrink", &MGBeerSausagesTrack::AI_MaxTimeDrink)
                             .Field("scoreTextMesh", &MGBeerSausagesTrack::scoreTextMesh)
                             .Field("scoreShadowTextMesh", &MGBeerSausagesTrack::scoreShadowTextMesh)
                             .Field("speedBar", &MGBeerSausagesTrack::speedBar)
                             .Field("animDirector", &MGBeerSausagesTrack::animDirector)
                             .Field("numKeysOkForBite", &MGBeerSausagesTrack::numKeysOkForBite)
                             .Field("boccale", &MGBeerSausagesTrack::boccale)
                             .Field("drinkTimePoints", &MGBeerSausagesTrack::drinkTimePoints)
                             .Field("drinkText", &MGBeerSausagesTrack::drinkText)
                             .Field("drinkTextShadow", &MGBeerSausagesTrack::drinkTextShadow)
                             .Field("textColor", &MGBeerSausagesTrack::textColor)
                             .Field("GreenBntSpriteRendererUp", &MGBeerSausagesTrack::GreenBntSpriteRendererUp)
                             .Field("GreenBtnSpriteRendererDown", &MGBeerSausagesTrack::GreenBtnSpriteRendererDown)
                             .Field("YBtnSpriteRendererUp", &MGBeerSausagesTrack::YBtnSpriteRendererUp)
                             .Field("YBtnSpriteRendererDown", &MGBeerSausagesTrack::YBtnSpriteRendererDown)
                             .Field("GreenColor", &MGBeerSausagesTrack::GreenColor);

}  // namespace zot
