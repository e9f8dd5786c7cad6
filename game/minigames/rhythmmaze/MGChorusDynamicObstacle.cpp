/*
 * Runs the timed switch of one moving figure between its home slot and a neighbour. Begin or
 * SwitchOnBeat starts the sequence, which asks Target for the slot, announces the switch, waits,
 * pulses the glow and then lets the game accept or refuse the exchange. The current slot changes
 * only on acceptance, and that is what makes the next Target point the other way. Init must come
 * first, since the sequence ends at once without a game.
 */
#include "game/minigames/rhythmmaze/MGChorusDynamicObstacle.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/minigames/rhythmmaze/MGChorister.h"
#include "game/minigames/rhythmmaze/MGChorus.h"

namespace zot {

// Start and current slot begin equal, which Target reads as standing at home.
void MGChorusDynamicObstacle::Init(int line, int column, MGChorus* minigame) {
    mg = minigame;
    _startLine = _currentLine = line;
    _startColumn = _currentColumn = column;
}

// MOVEONBEAT does nothing here and waits for SwitchOnBeat; FOLLOWCHARACTER only raises its flag
// and starts no routine.
void MGChorusDynamicObstacle::Begin() {
    if (obstacleType == OBSTALCETYPE::FIXEDPERIOD) StartRoutine(SwitchSequence());
    else if (obstacleType == OBSTALCETYPE::FOLLOWCHARACTER) lookingForPlayerToBlock = true;
}

void MGChorusDynamicObstacle::SwitchOnBeat() {
    if (obstacleType == OBSTALCETYPE::MOVEONBEAT) StartRoutine(SwitchSequence());
}

void MGChorusDynamicObstacle::Target(int& line, int& column) const {
    line = _startLine;
    column = _startColumn;
    switch (direction) {
        case OBSTACLEDIRECTION::UP: ++line; break;
        case OBSTACLEDIRECTION::DOWN: --line; break;
        case OBSTACLEDIRECTION::LEFT: --column; break;
        case OBSTACLEDIRECTION::RIGHT: ++column; break;
    }
    if (_currentColumn != _startColumn) column = _startColumn;
    if (_currentLine != _startLine) line = _startLine;
}

// FIXEDPERIOD loops, while a MOVEONBEAT run makes one attempt and ends. With the defaults a fixed
// cycle takes about 5 seconds: 2 of period, 2 of leaning and 1 of glow. After each wait self is
// checked before any member is touched, as the obstacle may be gone.
eng::Routine MGChorusDynamicObstacle::SwitchSequence() {
    eng::Ref<MGChorusDynamicObstacle> self(this);
    for (;;) {
        if (obstacleType == OBSTALCETYPE::FIXEDPERIOD) co_await eng::Seconds(fidexPeriod);
        if (self == nullptr || !mg.Get()) co_return;
        int line = 0, column = 0;
        Target(line, column);
        // The events carry true for a move up or right and false for one down or left.
        OnPrepareSwitch.Raise(_currentColumn < column || _currentLine < line);
        const float sign = _currentColumn < column ? 1.0f : -1.0f;
        eng::Vec2 moveDirection{static_cast<float>(column - _currentColumn), static_cast<float>(line - _currentLine)};
        const float len = moveDirection.Length();
        // Scaled to unit length; a target equal to the current slot gives a zero vector instead of
        // a division by zero.
        moveDirection = len <= 1e-5f ? eng::Vec2{0, 0} : eng::Vec2{moveDirection.x / len, moveDirection.y / len};
        MGChorister* fig = chorister.Get();
        if (fig && (direction == OBSTACLEDIRECTION::LEFT || direction == OBSTACLEDIRECTION::RIGHT))
            fig->SetSortingOrder(fig->sortingOrder() - 1);
        if (fig) fig->SwitchIntro(moveDirection, false, 0.3f * sign);
        // The last second of preSwitchTime belongs to the glow loop below, hence the subtraction.
        co_await eng::Seconds(preSwitchTime - 1.0f);
        if (self == nullptr) co_return;
        // The glow pulses twice a second for the last second.
        eng::ToolkitSprite* glowSprite = nullptr;
        if (fig && fig->drawer.Get() && fig->drawer->glow.Get())
            glowSprite = fig->drawer->glow->gameObject()->GetComponent<eng::ToolkitSprite>();
        eng::Ref<eng::ToolkitSprite> glow(glowSprite);
        const eng::Color c = glowSprite ? glowSprite->color() : eng::Color::white();
        for (float t = 0.0f; t < 1.0f;) {
            t += eng::Time::Delta();
            // The alpha is a triangle wave between 0.25 and 1.25: t = 0 gives 0.25, t = 0.25 gives
            // 1.25 and t = 0.5 is back at 0.25.
            if (glow.Get())
                glow->SetColor(eng::Color(c.r, c.g, c.b, 1.25f - std::fabs(std::fmod(4.0f * t, 2.0f) - 1.0f)));
            co_await eng::EndOfFrame;
            if (self == nullptr) co_return;
        }
        if (glow.Get()) glow->SetColor(eng::Color(c.r, c.g, c.b, 0.666f));
        MGChorus* game = mg.Get();
        if (!game) co_return;
        // Worked out before the current slot is overwritten; afterwards both comparisons would be
        // false.
        const bool up = _currentLine < line || _currentColumn < column;
        bool success = false;
        if (game->SwitchObstacle(_currentLine, _currentColumn, line, column)) {
            OnSwitchOk.Raise(up);
            _currentLine = line;
            _currentColumn = column;
            success = true;
        } else {
            // After a refusal the current slot stays, so the next attempt aims at the same target.
            OnSwitchKo.Raise(up);
        }
        if ((fig = chorister.Get())) fig->SwitchOutro(moveDirection, success, true, -0.3f * sign);
        if (obstacleType != OBSTALCETYPE::FIXEDPERIOD) co_return;
    }
}

// The three colour handlers act only on an obstacle without a chorister, where the bare drawer
// stands in: yellow for up or right, blue for down or left, then green or red for the result.
void MGChorusDynamicObstacle::DEBUGPrepareSwitch(bool up) {
    if (chorister.Get() || !drawer.Get()) return;
    drawer->SetColor(up ? eng::Color(1, 0.92156863f, 0.015686275f, 1) : eng::Color(0, 0, 1, 1));
}

void MGChorusDynamicObstacle::DEBUGSwitchOk(bool up) {
    (void)up;
    if (!chorister.Get() && drawer.Get()) drawer->SetColor(eng::Color(0, 1, 0, 1));
    StartRoutine(DEBUGSwitchReset());
}

void MGChorusDynamicObstacle::DEBUGSwitchKo(bool up) {
    (void)up;
    if (!chorister.Get() && drawer.Get()) drawer->SetColor(eng::Color(1, 0, 0, 1));
    StartRoutine(DEBUGSwitchReset());
}

eng::Routine MGChorusDynamicObstacle::DEBUGSwitchReset() {
    eng::Ref<MGChorusDynamicObstacle> self(this);
    co_await eng::Seconds(0.4f);
    // Checked again after the wait, since a chorister may have been set in the meantime.
    if (self != nullptr && !chorister.Get() && drawer.Get()) drawer->SetColor(eng::Color(1, 1, 1, 1));
}

namespace {
using OD = MGChorusDynamicObstacle::OBSTACLEDIRECTION;
using OT = MGChorusDynamicObstacle::OBSTALCETYPE;
// The comma expression runs both registrations during static initialisation and yields true.
// Statics in one file are initialised from top to bottom, so the enums are registered before the
// fields below that use them.
const bool kEnums =
    (eng::RegisterEnum<OD>("MGChorusDynamicObstacle.OBSTACLEDIRECTION",
                           {{"UP", OD::UP}, {"DOWN", OD::DOWN}, {"LEFT", OD::LEFT}, {"RIGHT", OD::RIGHT}}),
     eng::RegisterEnum<OT>(
         "MGChorusDynamicObstacle.OBSTALCETYPE",
         {{"FIXEDPERIOD", OT::FIXEDPERIOD}, {"MOVEONBEAT", OT::MOVEONBEAT}, {"FOLLOWCHARACTER", OT::FOLLOWCHARACTER}}),
     true);
const auto kReg = eng::Register<MGChorusDynamicObstacle, eng::Component>("MGChorusDynamicObstacle")
                      .Field("direction", &MGChorusDynamicObstacle::direction)
                      .Field("obstacleType", &MGChorusDynamicObstacle::obstacleType)
                      .Field("fidexPeriod", &MGChorusDynamicObstacle::fidexPeriod)
                      .Field("preSwitchTime", &MGChorusDynamicObstacle::preSwitchTime)
                      .Field("drawer", &MGChorusDynamicObstacle::drawer)
                      .Field("chorister", &MGChorusDynamicObstacle::chorister)
                      .Field("OnPrepareSwitch", &MGChorusDynamicObstacle::OnPrepareSwitch)
                      .Field("OnSwitchOk", &MGChorusDynamicObstacle::OnSwitchOk)
                      .Field("OnSwitchKo", &MGChorusDynamicObstacle::OnSwitchKo)
                      .Method("DEBUGPrepareSwitch", &MGChorusDynamicObstacle::DEBUGPrepareSwitch)
                      .Method("DEBUGSwitchOk", &MGChorusDynamicObstacle::DEBUGSwitchOk)
                      .Method("DEBUGSwitchKo", &MGChorusDynamicObstacle::DEBUGSwitchKo);
}  // namespace

}  // namespace zot
