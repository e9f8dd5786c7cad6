// The developer GUI: a Dear ImGui frame drawn over everything else at the end
// of the render phase, inside which every component's OnGUI runs. It is on in
// development builds and with --debug-gui, off for players, so a debug label
// left in a level never reaches the shipped game.
//
// The application's event pump must hand every SDL event to
// DebugGui::HandleEvent (next to the input service) so ImGui sees the mouse
// and keyboard; while the GUI wants them, the game's pointer picking should
// leave them alone (wantsMouse / wantsKeyboard).
//
// Without a window (headless runs) the render phase skips the GUI. Tests and
// tools still get whole GUI frames: RunFrame runs one with an explicit display
// size and no platform back-end, and SetRunWithoutWindow(true) makes the render
// phase do the same every frame (drawing into the off-screen display).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"

namespace eng {

class DebugGui {
public:
    // Built with ZOT_DEVELOPMENT defined (or without NDEBUG): the GUI starts on.
    static bool developmentBuild();
    static bool enabled();
    // The --debug-gui switch, or a developer toggle at run time.
    static void SetEnabled(bool on);

    // Every SDL event of the frame. True when the GUI is on and wants the event
    // for itself (the pointer is over a GUI window, a text field has focus).
    static bool HandleEvent(const SDL_Event& event);
    static bool wantsMouse();
    static bool wantsKeyboard();

    // Off by default: the render phase draws the GUI only into a real window.
    static void SetRunWithoutWindow(bool on);
    static bool runWithoutWindow();

    // Where the pointer is for a GUI frame without a window (no SDL events tell it there): in screen pixels
    // from the top-left, and which of the left, right and middle buttons are down. A headless run hands in
    // its scripted mouse so; without a source the pointer stays away.
    struct Pointer {
        Vec2 position;
        bool buttons[3] = {false, false, false};
    };
    static void SetPointerSource(std::function<Pointer()> source);

    // One GUI frame now, without a window: the display size and frame time come
    // from the caller. OnGUI runs once; the result is drawn into the display when
    // one is open. False, running nothing, while the GUI is off or the size is
    // not positive.
    static bool RunFrame(Vec2 displaySize, float deltaSeconds = 1.0f / 60.0f);
    // GUI frames run since start (reset between tests).
    static std::int64_t frameCount();

    // Lets go of ImGui's back-ends; call before closing the display at exit.
    // The next GUI frame sets them up again.
    static void Shutdown();
};

// Immediate-mode helpers for OnGUI, in screen pixels from the top-left (the GUI
// convention, unlike the rest of the engine). Absolute forms place the widget
// at its rectangle; flowing forms stack below the previous widget. Outside a
// GUI frame they do nothing and return false.
namespace Gui {

void Label(const Rect& rect, std::string_view text, const Color& colour = Color::white());
bool Button(const Rect& rect, std::string_view text);
// Flowing button of the given width (0: fits the text).
bool Button(float width, std::string_view text);
// A framed box with the text inside, `width` pixels wide, flowing.
void Box(float width, std::string_view text);
void Spacing(float pixels);
void Heading(std::string_view text);
// Widgets between BeginRow and EndRow sit side by side.
void BeginRow();
void EndRow();
// A scrolling area of the given size (0: the rest of the screen), flowing.
void BeginScroll(Vec2 size = Vec2(0, 0));
void EndScroll();

}  // namespace Gui

}  // namespace eng
