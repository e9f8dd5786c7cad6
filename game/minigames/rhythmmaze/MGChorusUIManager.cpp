/*
 * Draws the beats for up to four player slots and shows the verdict on each answer. InitUI sets up
 * panels and prompts; NewBeat then hangs a circle on a human player's figure, and the circle's own
 * Countdown shows and lights it by the beat's cue time. PressSuccess and PressFail search for the
 * circle by its beat, so they must come before the beat is destroyed. Beat and circle point at
 * each other, and whichever goes first clears the other's link. A separate marker follows a chosen
 * player's figure until a few seconds into the game.
 */
#include "game/minigames/rhythmmaze/MGChorusUIManager.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/core/Utils.h"
#include "game/minigames/base/MGPlayerUI.h"
#include "game/minigames/rhythmmaze/MGChorister.h"
#include "game/minigames/rhythmmaze/MGChorus.h"
#include "game/minigames/rhythmmaze/MGChorusBar.h"
#include "game/minigames/rhythmmaze/MGChorusButton.h"
#include "game/minigames/rhythmmaze/MGChorusPlayer.h"

namespace zot {

using BEATSTATE = MGChorusPlayerControl::MGBeat::BEATSTATE;

// ---- the circle ----

void MGChrousUIPlayerBtn::Start() {
    if (eng::ToolkitSprite* b = background.Get()) b->SetColor(backgroundGradient.Evaluate(0.0f));
    if (eng::ToolkitSprite* c = circle.Get()) c->SetColor(circleGradient.Evaluate(0.0f));
    // _playerHue is set only when the manager knows PlayerID; otherwise it stays 0, a red hue. The
    // player's saturation and value are discarded.
    if (MGChorusPlayer* p = UIref.Get() ? UIref->PlayerOf(PlayerID) : nullptr) {
        if (eng::ToolkitSprite* c = circle.Get()) c->SetColor(p->GetLightColor());
        float s = 0.0f, v = 0.0f;
        eng::Color::RGBToHSV(p->GetColor(), _playerHue, s, v);
    }
}

// A grey has no saturation and so stays the same grey for every player. Alpha is forced to 1,
// which is why the countdown sets it after the conversion.
eng::Color MGChrousUIPlayerBtn::ConvertHue(const eng::Color& colour) const {
    float h = 0.0f, s = 0.0f, v = 0.0f;
    eng::Color::RGBToHSV(colour, h, s, v);
    eng::Color out = eng::Color::HSVToRGB(_playerHue, s, v);
    out.a = 1.0f;
    return out;
}

void MGChrousUIPlayerBtn::PreBeat() {
    state = BTNSTATE::IDLE;
    // A restart stops the old countdown first, so that two of them do not drive the same sprites.
    if (eng::Routines::IsRunning(_countdown)) StopRoutine(_countdown);
    _countdown = StartRoutine(Countdown());
}

void MGChrousUIPlayerBtn::Hide() {
    SetActive(circle, false);
    SetActive(background, false);
    SetActive(front, false);
}

void MGChrousUIPlayerBtn::ShowCirclesAndButton() {
    for (auto* s : {circle.Get(), background.Get()})
        if (s) {
            // Both sprites are made transparent before being switched on, so neither flashes in
            // its old colour.
            s->SetColor(eng::Color(1, 1, 1, 0));
            s->gameObject()->SetActive(true);
        }
    SetActive(front, true);
    _canShowButton = true;
    if (MGChorusUIManager* ui = UIref.Get()) ui->ShowButton(PlayerID, _beat);
}

// The circle keeps the beat's own clock: it shows `animLength` before the window's middle and lights
// as the window opens, whatever the frames in between.
eng::Routine MGChrousUIPlayerBtn::Countdown() {
    eng::Ref<MGChrousUIPlayerBtn> self(this);
    const MGChorus* game = MGChorus::Current();
    const float w = game ? game->TimeCanPress() : 0.4f;
    // With the defaults and a window of 0.4, the circle shows at age 3 (4 - 1), lights at 3.8 and
    // reaches the end of its window at 4.2.
    const float d = timePreBeat - animLength;
    // A lost circle, an unlinked beat or a missing game also ends the wait, so the routine does
    // not hang; that is why self and _beat are checked again after each of these waits.
    auto reached = [self](double age) {
        return [self, age] {
            const MGChorus* g = MGChorus::Current();
            return self == nullptr || !self->_beat || !g || g->SongTime() - self->_beat->cueTime >= age;
        };
    };
    auto shown = reached(d);
    co_await eng::Until(shown);
    if (self == nullptr || !_beat) co_return;
    ShowCirclesAndButton();
    if (eng::SpriteAnimator* a = circleAnimator.Get(); a && a->GetClipByName("press")) a->Play("press", 0, 6 * d);
    eng::Ref<eng::ToolkitSprite> ring = circle;
    // The tween runs on its own and can outlast this routine, so its callback checks the circle
    // and the ring on each call.
    eng::Tweens::Virtual(0.666f, 1.0f, d, [self, ring](float t) {
        if (self == nullptr || ring == nullptr) return;
        eng::Color c = self->ConvertHue(self->circleGradient.Evaluate(t));
        c.a = self->alphaCircle.Evaluate(t);
        ring->SetColor(c);
    }).SetOwner(ring);
    auto opened = reached(timePreBeat - 0.5 * w);
    co_await eng::Until(opened);
    if (self == nullptr || !_beat) co_return;
    if (eng::ToolkitSprite* b = background.Get()) b->SetColor(eng::Color(1, 1, 1, 0.8666f));
    if (eng::ToolkitSprite* f = front.Get()) {
        f->SetColor(circle.Get() ? circle->color() : eng::Color::white());
        f->SetSortingOrder(15);
    }
    auto closed = reached(timePreBeat + 0.5 * w);
    co_await eng::Until(closed);
    if (self == nullptr || !_beat) co_return;
    eng::Ref<eng::ToolkitSprite> back = background;
    eng::Tweens::Virtual(1.0f, 0.0f, 0.5f * w, [back](float a) {
        if (back != nullptr) back->SetColor(eng::Color(1, 1, 1, a));
    }).SetOwner(back);
    co_await eng::Seconds(0.5f * w);
    if (self == nullptr) co_return;
    SetActive(circle, false);
}

// ---- the manager ----

void MGChorusUIManager::Awake() { instance = this; }

void MGChorusUIManager::OnDestroy() {
    // If a newer manager has already taken the slot in its Awake, the old one's destruction leaves
    // it in place.
    if (instance.Get() == this) instance = nullptr;
}

MGChorusPlayer* MGChorusUIManager::PlayerOf(int id) const {
    for (const auto& p : MGplayers)
        if (p.Get() && p->id == id) return p.Get();
    return nullptr;
}

const std::vector<eng::Ref<MGChrousUIPlayerBtn>>& MGChorusUIManager::CirclesOf(int player) const {
    static const std::vector<eng::Ref<MGChrousUIPlayerBtn>> none;
    return player >= 0 && player < 4 ? circlesPlayer[static_cast<std::size_t>(player)] : none;
}

MGChorusButton* MGChorusUIManager::ButtonOf(int player) const {
    return player >= 0 && player < 4 ? playersButtons[static_cast<std::size_t>(player)].Get() : nullptr;
}

void MGChorusUIManager::InitUI(const std::vector<MGChorusPlayer*>& players, float timePreBeat) {
    MGplayers.clear();
    for (MGChorusPlayer* p : players) MGplayers.emplace_back(p);
    _timePreBeat = timePreBeat;
    playersButtons = {};
    for (auto& b : playersBar) SetActive(b, false);
    for (auto& u : playersUI) SetActive(u, false);
    for (MGChorusPlayer* p : players) {
        if (!p || p->id < 0 || p->id > 3) continue;
        const std::size_t id = static_cast<std::size_t>(p->id);
        const Player* slot = p->GetPlayer();
        // Only a human player with a figure gets a prompt; for the others ButtonOf returns null,
        // which callers must check. The clone hangs on the figure's transform and so moves with
        // it, 5 units up in the figure's local space.
        if (slot && slot->isHuman() && buttonTemplate.Get() && p->playerDrawer.Get()) {
            eng::GameObject* go = eng::Instantiate(buttonTemplate.Get(), p->playerDrawer->transform());
            if (go) {
                go->SetActive(true);
                go->transform()->SetLocalPosition(eng::Vec3(0, 5, 0));
                playersButtons[id] = go->GetComponent<MGChorusButton>();
                if (MGChorusButton* b = playersButtons[id].Get()) b->Init(p);
            }
        }
        if (MGChorusBar* bar = playersBar[id].Get()) {
            bar->gameObject()->SetActive(true);
            bar->Init(p->id);
        }
        SetActive(playersUI[id], true);
    }
}

void MGChorusUIManager::NewBeat(MGChorusPlayerControl::MGBeat* beat, int playerID) {
    if (!beat || playerID < 0 || playerID > 3) return;
    const std::size_t id = static_cast<std::size_t>(playerID);
    // The bar hears of a forced beat for computer players too, so this comes before the return
    // that skips them.
    if (beat->ForceMove)
        if (MGChorusBar* bar = playersBar[id].Get()) bar->ForceMove();
    MGChorusPlayer* p = PlayerOf(playerID);
    if (!p || p->isAI() || !circleTemplate.Get() || !p->playerDrawer.Get()) return;
    eng::GameObject* go = eng::Instantiate(circleTemplate.Get(), p->playerDrawer->transform());
    if (!go) return;
    go->SetActive(true);
    go->transform()->SetLocalPosition(eng::Vec3(0, 5, 0));
    MGChrousUIPlayerBtn* circle = go->GetComponent<MGChrousUIPlayerBtn>();
    if (!circle) {
        eng::Destroy(go);
        return;
    }
    // The links and the timing must be in place before PreBeat, whose countdown reads them. New
    // circles go to the back of the list, which keeps the oldest in front for the player control
    // and NextForceMove.
    circle->_beat = beat;
    beat->beatUI = circle;
    circle->UIref = this;
    circle->PlayerID = playerID;
    circle->timePreBeat = _timePreBeat;
    circlesPlayer[id].emplace_back(circle);
    circle->PreBeat();
}

// The beat must not be null: unlinked circles hold null as well and would match.
MGChrousUIPlayerBtn* MGChorusUIManager::FindCircle(const MGChorusPlayerControl::MGBeat* beat) {
    for (auto& list : circlesPlayer)
        for (auto& c : list)
            if (c.Get() && c->_beat == beat) return c.Get();
    return nullptr;
}

void MGChorusUIManager::PressSuccess(MGChorusPlayerControl::MGBeat* beat, int idPlayer) {
    // The bar is reached by player id and needs no circle, so a computer player's answers show on
    // the bar alone.
    if (idPlayer >= 0 && idPlayer < 4)
        if (MGChorusBar* bar = playersBar[static_cast<std::size_t>(idPlayer)].Get()) bar->Success();
    if (MGChrousUIPlayerBtn* circle = FindCircle(beat)) {
        if (MGChorusButton* b = ButtonOf(circle->PlayerID)) b->Success(circle->PlayerID, nullptr);
        ExplodeCircle(circle);
    }
}

void MGChorusUIManager::PressFail(MGChorusPlayerControl::MGBeat* beat, int idPlayer) {
    if (idPlayer >= 0 && idPlayer < 4)
        if (MGChorusBar* bar = playersBar[static_cast<std::size_t>(idPlayer)].Get()) bar->Fail();
    if (MGChrousUIPlayerBtn* circle = FindCircle(beat)) {
        if (MGChorusButton* b = ButtonOf(circle->PlayerID)) {
            b->ButtonOff();
            b->Failed(circle->PlayerID, nullptr);
        }
        ExplodeCircle(circle);
    }
}

// The first circle still linked to a beat decides, even when its answer is no. The fallback asks
// the players in list order and takes the first one with a waiting beat.
bool MGChorusUIManager::NextForceMove() const {
    for (const auto& c : circlesPlayer[0])
        if (c.Get() && c->_beat) return c->_beat->ForceMove;
    for (const auto& p : MGplayers) {
        const MGChorusPlayerControl* control = p.Get() ? p->playerController.Get() : nullptr;
        if (control && control->Oldest()) return control->Oldest()->ForceMove;
    }
    return false;
}

bool MGChorusUIManager::WantsDirections(int player) const {
    const MGChorusPlayer* p = PlayerOf(player);
    // The limit of 90 is the one IsMoveBeat uses; if the two differed, the prompt could show the
    // attack button while the control expects a direction.
    return (p && p->Intonation() > 90) || NextForceMove();
}

void MGChorusUIManager::ShowButton(int player, MGChorusPlayerControl::MGBeat* beat) {
    (void)beat;
    MGChorusButton* b = ButtonOf(player);
    // A prompt already showing is left alone, so repeated requests from the player control do not
    // restart it.
    if (!b || !b->IsOff()) return;
    b->SetInput(WantsDirections(player) ? "AllDirs" : "Attack0", 0.0f);
}

// The beat is still waiting in the player's queue (beats leave it as they are answered or expire).
bool MGChorusUIManager::Pending(int player, const MGChorusPlayerControl::MGBeat* beat) const {
    const MGChorusPlayer* p = PlayerOf(player);
    const MGChorusPlayerControl* control = p ? p->playerController.Get() : nullptr;
    if (!control || !beat) return false;
    // Only addresses are compared, since beat may already be freed; ShowButtonCR relies on this
    // check before it reads cueTime.
    for (const auto& b : control->beatsQueue)
        if (b.get() == beat) return true;
    return false;
}

eng::Routine MGChorusUIManager::ShowButtonCR(int player, MGChorusPlayerControl::MGBeat* beat) {
    eng::Ref<MGChorusUIManager> self(this);
    co_await eng::EndOfFrame;
    for (;;) {
        const MGChorus* game = MGChorus::Current();
        if (self == nullptr || !game || !Pending(player, beat)) co_return;
        MGChorusButton* b = ButtonOf(player);
        const double age = game->SongTime() - beat->cueTime;
        if (b && b->IsOff() && age > 2.0) {
            if (WantsDirections(player)) {
                const bool ready = beat->_state == BEATSTATE::READY;
                // At age 2.5 with a lead-in of 4 the fade gets 1.5 seconds; once the window has
                // opened the prompt gets 0.
                b->SetInput("AllDirs", ready ? _timePreBeat - static_cast<float>(age) : 0.0f);
            } else {
                b->SetInput("Attack0", 0.0f);
            }
            co_return;
        }
        co_await eng::Seconds(0.1f);
    }
}

// Unlike ShowButton, this sets the prompt without asking IsOff, so it replaces one already
// showing.
void MGChorusUIManager::ShowDirectionsForPlayer(int idPlayer) {
    const MGChorusPlayer* p = PlayerOf(idPlayer);
    if (!p || p->isAI()) return;
    if (MGChorusButton* b = ButtonOf(idPlayer)) b->SetInput("AllDirs", 0.0f);
}

void MGChorusUIManager::ExplodeCircle(MGChrousUIPlayerBtn* circle) {
    for (auto& list : circlesPlayer)
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->Get() == circle) {
                // The erase invalidates the iterator, so the method must return from inside the
                // loop. A circle found in no list is left untouched.
                list.erase(it);
                if (circle->_beat) circle->_beat->beatUI = nullptr;
                circle->_beat = nullptr;
                eng::Destroy(circle->gameObject());
                return;
            }
}

// Only the circles go: the beats stay in their players' queues and can still be answered.
void MGChorusUIManager::DestroyAllCricles() {
    // The lists are emptied with the circles, so nothing reads a destroyed one afterwards.
    for (auto& list : circlesPlayer) {
        for (auto& c : list)
            if (c.Get()) {
                if (c->_beat) c->_beat->beatUI = nullptr;
                c->_beat = nullptr;
                eng::Destroy(c->gameObject());
            }
        list.clear();
    }
}

void MGChorusUIManager::GameOver() {
    eng::Log::Info("GAME_OVER");
    DestroyAllCricles();
}

void MGChorusUIManager::Victory() {
    eng::Log::Info("VICTORY");
    DestroyAllCricles();
}

// ---- the selector ----

void MGChorus_PlayerSelector::Start() {
    // Outside a party game the marker stays only for a target with an id below 2; any other
    // target, or none, hides it at once.
    const MGChorus* game = MGChorus::Current();
    const bool party = game && game->IsPartyGame;
    if (party || (_target.Get() && _target->id < 2)) StartRoutine(HideLater());
    else gameObject()->SetActive(false);
}

eng::Routine MGChorus_PlayerSelector::HideLater() {
    eng::Ref<MGChorus_PlayerSelector> self(this);
    auto started = [self] {
        const MGChorus* g = MGChorus::Current();
        return self == nullptr || (g && g->isStarted);
    };
    // The 6.666 seconds count from the start of the game, not of the marker, so a long
    // introduction does not use them up.
    co_await eng::Until(started);
    co_await eng::Seconds(6.666f);
    if (self != nullptr) gameObject()->SetActive(false);
}

void MGChorus_PlayerSelector::LateUpdate() {
    const MGChorus* game = MGChorus::Current();
    // The target is looked up again when its id no longer matches, so changing targetID moves the
    // marker to another player.
    if (game && (!_target.Get() || _target->id != targetID)) _target = game->PlayerAt(targetID);
    MGChorusPlayer* t = _target.Get();
    MGChorister* fig = t ? t->playerDrawer.Get() : nullptr;
    // A figure at (2, 1, 0) with the default offset puts the marker at (2, 5, 3); without a figure
    // it stays where it was.
    if (fig) transform()->SetPosition(fig->transform()->position() + eng::Vec3(0, 4, 0) + offset);
}

namespace {
// The beat, the manager and the player id are not registered, as NewBeat fills them in for each
// clone; it also overwrites timePreBeat with the manager's value.
const auto kRegCircle = eng::Register<MGChrousUIPlayerBtn, eng::Component>("MGChrousUIPlayerBtn")
                            .Field("timePreBeat", &MGChrousUIPlayerBtn::timePreBeat)
                            .Field("animLength", &MGChrousUIPlayerBtn::animLength)
                            .Field("circleAnimator", &MGChrousUIPlayerBtn::circleAnimator)
                            .Field("circle", &MGChrousUIPlayerBtn::circle)
                            .Field("background", &MGChrousUIPlayerBtn::background)
                            .Field("front", &MGChrousUIPlayerBtn::front)
                            .Field("alphaCircle", &MGChrousUIPlayerBtn::alphaCircle)
                            .Field("backgroundGradient", &MGChrousUIPlayerBtn::backgroundGradient)
                            .Field("circleGradient", &MGChrousUIPlayerBtn::circleGradient);
const auto kRegUI = eng::Register<MGChorusUIManager, eng::Component>("MGChorusUIManager")
                        .Method("ShowDirectionsForPlayer", &MGChorusUIManager::ShowDirectionsForPlayer)
                        .Field("playersBar", &MGChorusUIManager::playersBar)
                        .Field("playersUI", &MGChorusUIManager::playersUI)
                        .Field("circleTemplate", &MGChorusUIManager::circleTemplate)
                        .Field("buttonTemplate", &MGChorusUIManager::buttonTemplate);
const auto kRegSelector = eng::Register<MGChorus_PlayerSelector, eng::Component>("MGChorus_PlayerSelector")
                              .Field("animator", &MGChorus_PlayerSelector::animator)
                              .Field("_target", &MGChorus_PlayerSelector::_target)
                              .Field("offset", &MGChorus_PlayerSelector::offset)
                              .Field("targetID", &MGChorus_PlayerSelector::targetID);
}  // namespace

}  // namespace zot
