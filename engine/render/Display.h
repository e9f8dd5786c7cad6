// The window and the SDL renderer everything is drawn with. A windowed display
// uses SDL's hardware renderer where the machine has one and the software one
// otherwise; a headless display has no window at all and draws into an
// off-screen surface, so tests and screenshots still see real pixels.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math/Color.h"

namespace eng {

struct DisplayOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = false;
    bool headless = false;       // no window: software renderer over an off-screen surface
    bool forceSoftware = false;  // windowed, but with SDL's software renderer
    std::string title = "zot";
};

class Display {
public:
    // Opens (or reopens) the display; on reopening, textures are remade on their
    // next use. False with a log line when SDL cannot give us a renderer.
    static bool Open(const DisplayOptions& options);
    static void Close();
    static bool isOpen();
    static bool headless();
    static int width();
    static int height();
    static SDL_Renderer* renderer();
    static SDL_Window* window();  // null when headless
    // The headless renderer's screen, which it draws into in memory; null with a window.
    static SDL_Surface* headlessSurface();
    // Bumped on every Open: lets textures tell whether their SDL copies belong to
    // the current renderer.
    static std::uint32_t generation();

    // Changes the window (or off-screen surface) size and the fullscreen flag.
    static bool SetResolution(int width, int height, bool fullscreen);
    static bool fullscreen();
    static void SetVSync(bool on);
    static bool vsync();

    // Shows the frame drawn since the last Present. When the last frame is kept
    // (always headless, on request with a window), its pixels are saved first so
    // screenshots can read them afterwards.
    static void Present();
    static void SetKeepLastFrame(bool on);
    // The last presented frame (rows top to bottom). False when nothing was
    // presented yet.
    static bool ReadLastFrame(std::vector<Color32>& out, int& width, int& height);
    // One pixel of the last frame, screen coordinates (origin bottom-left, y up).
    // Clear when outside.
    static Color32 LastFramePixel(int x, int y);
    // Writes the last frame as PNG through SDL_image.
    static bool SaveScreenshot(const std::string& path);
    // Frames presented since Open.
    static std::int64_t presentedFrames();
};

}  // namespace eng
