/*
 * Draws a player's row of beat marks and keeps its own counter, _nextBeat, of the mark the next
 * press will hit. Init sizes the row from the game's settings and must come first. Success and
 * Fail each start a routine that colours the current mark, moves the counter and, 0.3 seconds
 * later, repaints the row through UpdateBar. One handle, _running, holds whichever routine is
 * active, so a new result replaces the one before it.
 */
#include "game/minigames/rhythmmaze/MGChorusBar.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "game/core/Utils.h"
#include "game/minigames/rhythmmaze/MGChorus.h"
#include "game/minigames/rhythmmaze/MGChorusPlayer.h"

namespace zot {

namespace {

void Tint(const eng::Ref<eng::ToolkitSprite>& s, const eng::Color& c) {
    if (s.Get()) s->SetColor(c);
}

// A glow's colour over `seconds`: every step writes the full target.
void GlowTo(const eng::Ref<eng::ToolkitSprite>& s, const eng::Color& target, float seconds) {
    if (!s.Get()) return;
    eng::Ref<eng::ToolkitSprite> sprite = s;
    eng::Tweens::Virtual(0, 1, seconds, [sprite, target](float) {
        if (sprite != nullptr) sprite->SetColor(target);
    }).SetOwner(sprite);
}

// A glow turned white that fades to nothing from its alpha now.
void FadeOut(const eng::Ref<eng::ToolkitSprite>& s, float seconds) {
    if (!s.Get()) return;
    // The tween keeps its own reference, tested at each step, because the sprite can be destroyed
    // before the fade ends.
    eng::Ref<eng::ToolkitSprite> sprite = s;
    const float from = s->color().a;
    eng::Tweens::Virtual(from, 0, seconds, [sprite](float a) {
        if (sprite != nullptr) sprite->SetColor(eng::Color(1, 1, 1, a));
    }).SetOwner(sprite);
}

// Tells the mark that carries the move sign from the plain ones, whose move sprite Init switched
// off.
bool Shown(const eng::Ref<eng::ToolkitSprite>& s) { return s.Get() && s->gameObject()->activeInHierarchy(); }

}  // namespace

// The sprites are switched before SetOff, which looks at whether move is active to decide if it
// needs dimming too.
void MGChorusBarBeat::Init(bool isMove) {
    SetActive(beat, true);
    SetActive(beatBase, true);
    SetActive(beatGlow, true);
    SetActive(beatFail, false);
    SetActive(move, isMove);
    SetActive(moveGlow, isMove);
    SetOff();
}

void MGChorusBarBeat::SetOff() {
    Tint(beat, {0.35f, 0.35f, 0.35f, 0.7f});
    Tint(beatBase, {0.5f, 0.5f, 0.5f, 1});
    // The fade starts from the present alpha, so a glow that is already invisible stays so when
    // UpdateBar dims the mark again.
    FadeOut(beatGlow, _fadeTime);
    SetActive(beatFail, false);
    if (Shown(move)) {
        Tint(move, {0.35f, 0.35f, 0.35f, 0.7f});
        FadeOut(moveGlow, _fadeTime);
    }
}

void MGChorusBarBeat::SetSuccess(const eng::Color& playerColor) {
    Tint(beat, playerColor);
    Tint(beatBase, {1, 1, 1, 1});
    GlowTo(beatGlow, playerColor, _fadeTime);
    if (Shown(move)) {
        Tint(move, {1, 1, 1, 1});
        GlowTo(moveGlow, playerColor, _fadeTime);
    }
}

void MGChorusBarBeat::SetFail(const eng::Color& playerColor) {
    Tint(beat, playerColor);
    Tint(beatBase, {0, 0, 0, 1});
    GlowTo(beatGlow, {1, 0, 0, 1}, _fadeTime);
    SetActive(beatFail, true);
}

eng::Color MGChorusBar::PlayerColor() const { return MGPlayer.Get() ? MGPlayer->GetColor() : eng::Color::white(); }

void MGChorusBar::Init(int player) {
    const MGChorus* game = MGChorus::Current();
    MGPlayer = game ? game->PlayerAt(player) : nullptr;
    const int gain = game ? game->intonationOnSuccess : 0;
    // A gain of 34 gives 100 / 34 + 1 = 3: marks 0 to 2 are beats, mark 3 is the move and later
    // ones are hidden. The gain is read only here, so the difficulty must be set before Init. A
    // gain of 0 gives 1 instead of dividing by zero.
    _maxBeats = (gain == 0 ? 0 : 100 / gain) + 1;
    for (int k = 0; k < static_cast<int>(beats.size()); ++k) {
        MGChorusBarBeat* mark = beats[static_cast<std::size_t>(k)].Get();
        if (!mark) continue;
        if (k > _maxBeats) mark->gameObject()->SetActive(false);
        else mark->Init(k == _maxBeats);
    }
    Tint(bar, {0.5f, 0.5f, 0.5f, 1});
    Tint(barGlow, {0, 0, 0, 0});
    _startPos = transform()->position();
}

// Repaints everything from _nextBeat alone. With _maxBeats at 3, a counter of 2 lights marks 0 and
// 1; a counter of 3 lights all four and the bar's own glow.
void MGChorusBar::UpdateBar() {
    Tint(bar, {0.5f, 0.5f, 0.5f, 1});
    Tint(barGlow, {0, 0, 0, 0});
    const eng::Color c = PlayerColor();
    for (int k = 0; k < static_cast<int>(beats.size()); ++k) {
        MGChorusBarBeat* mark = beats[static_cast<std::size_t>(k)].Get();
        if (!mark || !mark->gameObject()->activeInHierarchy() || !mark->enabled()) continue;
        if (k < _nextBeat) {
            mark->SetSuccess(c);
        } else if (k == _nextBeat && k == _maxBeats) {
            mark->SetSuccess(c);
            Tint(barGlow, c);
            Tint(bar, {1, 1, 1, 1});
        } else {
            mark->SetOff();
        }
    }
}

// A routine cut short in its wait has already moved the counter but not repainted, so the repaint
// is done here before the next result is drawn.
void MGChorusBar::StopRunning() {
    if (!eng::Routines::IsRunning(_running)) return;
    StopRoutine(_running);
    UpdateBar();
}

void MGChorusBar::Success() {
    StopRunning();
    _running = StartRoutine(SuccessCR());
}

void MGChorusBar::Fail() {
    StopRunning();
    _running = StartRoutine(FailCR());
}

eng::Routine MGChorusBar::SuccessCR() {
    eng::Ref<MGChorusBar> self(this);
    // The scene may hold fewer marks than _maxBeats + 1, so the counter can point past the list.
    if (_nextBeat >= 0 && _nextBeat < static_cast<int>(beats.size()))
        if (MGChorusBarBeat* mark = beats[static_cast<std::size_t>(_nextBeat)].Get()) mark->SetSuccess(PlayerColor());
    // With _maxBeats at 3 the counter goes 0, 1, 2, 3 and then stays at 3 until a success finds
    // the player's beat count at 0, which starts the row over.
    if (_nextBeat < _maxBeats) ++_nextBeat;
    else if (!MGPlayer.Get() || MGPlayer->BeatCount() == 0) _nextBeat = 0;
    co_await eng::Seconds(0.3f);
    if (self != nullptr) UpdateBar();
}

eng::Routine MGChorusBar::FailCR() {
    eng::Ref<MGChorusBar> self(this);
    if (_nextBeat >= 0 && _nextBeat < static_cast<int>(beats.size()))
        if (MGChorusBarBeat* mark = beats[static_cast<std::size_t>(_nextBeat)].Get()) mark->SetFail(PlayerColor());
    // The counter is taken from the player instead of being stepped back, so the player's count
    // must already include the miss.
    _nextBeat = MGPlayer.Get() ? MGPlayer->BeatCount() : 0;
    co_await eng::Seconds(0.3f);
    if (self != nullptr) UpdateBar();
}

// Puts the counter one short of the move mark: with _maxBeats at 3 it becomes 2, and the next
// success lights mark 2 and arms the move. Any pending routine is stopped first, or its late
// repaint would follow this one.
void MGChorusBar::ForceMove() {
    if (eng::Routines::IsRunning(_running)) StopRoutine(_running);
    _nextBeat = _maxBeats - 1;
    UpdateBar();
}

// Measured from the position stored by Init, so repeated calls don't add up.
void MGChorusBar::MobilePos(float offset) { transform()->SetPosition(_startPos + eng::Vec3(offset, 0, 0)); }

void MGChorusBar::ResetStartPos() { transform()->SetPosition(_startPos); }

namespace {
const auto kRegBeat = eng::Register<MGChorusBarBeat, eng::Component>("MGChorusBarBeat")
                          .Field("beat", &MGChorusBarBeat::beat)
                          .Field("beatBase", &MGChorusBarBeat::beatBase)
                          .Field("beatGlow", &MGChorusBarBeat::beatGlow)
                          .Field("beatFail", &MGChorusBarBeat::beatFail)
                          .Field("move", &MGChorusBarBeat::move)
                          .Field("moveGlow", &MGChorusBarBeat::moveGlow);
const auto kRegBar = eng::Register<MGChorusBar, eng::Component>("MGChorusBar")
                         .Field("beats", &MGChorusBar::beats)
                         .Field("bar", &MGChorusBar::bar)
                         .Field("barGlow", &MGChorusBar::barGlow);
}  // namespace

}  // namespace zot
