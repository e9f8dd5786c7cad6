// The window and renderer. Headless runs get SDL's software renderer over a
// plain surface: no video driver is needed, and the surface holds the last
// frame for screenshots at no extra cost.
#include "engine/render/Display.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureDecoding.h"

namespace eng {

namespace {

// The one display's state, shared by all the static methods below. Close() clears the handles,
// `open` and `last` but leaves the size, the title, `keepLast` and `generation` as they were.
struct DisplayState {
    bool open = false;
    bool headless = false;
    bool fullscreen = false;
    bool vsync = false;
    bool software = false;
    bool keepLast = false;
    bool videoInited = false;
    // The logical size the game draws at. In a window the renderer's output can be larger, which
    // is why a kept frame carries its own lastW and lastH.
    int width = 0, height = 0;
    // Raised by each successful Open() and never reset, so a number noted earlier stops matching
    // once the renderer has been replaced.
    std::uint32_t generation = 0;
    std::int64_t presented = 0;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // headless back buffer
    std::vector<Color32> last;       // kept copy of the last frame (windowed, on request)
    int lastW = 0, lastH = 0;
    std::string title;
};

// Never freed: textures held in class-wide statics ask it whether their
// renderer is alive while the program exits.
DisplayState& D() {
    static DisplayState* s = new DisplayState;
    return *s;
}

// Reads the display's own picture, top row first, whatever render target is set at the time;
// target and viewport are put back afterwards. On failure `out` comes back empty, though w and h
// are still set.
bool ReadCurrent(std::vector<Color32>& out, int& w, int& h) {
    DisplayState& s = D();
    SDL_Texture* old = SDL_GetRenderTarget(s.renderer);
    if (old) SDL_SetRenderTarget(s.renderer, nullptr);
    SDL_Rect vp;
    // Asked for only after the switch to the display, so this is the display's viewport. It has to
    // be lifted because SDL reads pixels relative to it.
    SDL_RenderGetViewport(s.renderer, &vp);
    SDL_RenderSetViewport(s.renderer, nullptr);
    int rw = s.width, rh = s.height;
    // A window is read at its real output size, bars included: a 1280x720 game filling a 1920x1080
    // desktop gives 1920 * 1080 = 2073600 pixels.
    if (!s.headless) SDL_GetRendererOutputSize(s.renderer, &rw, &rh);
    out.resize(std::size_t(rw) * rh);
    bool ok = SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), rw * 4) == 0;
    SDL_RenderSetViewport(s.renderer, &vp);
    if (old) SDL_SetRenderTarget(s.renderer, old);
    w = rw;
    h = rh;
    if (!ok) out.clear();
    return ok;
}

}  // namespace

// Closes whatever is open first, so a failed Open() leaves no display at all, not the previous
// one. A width or height of zero or less falls back to 1280 or 720, each on its own.
bool Display::Open(const DisplayOptions& o) {
    Close();
    DisplayState& s = D();
    s.headless = o.headless;
    s.fullscreen = o.fullscreen && !o.headless;
    s.vsync = o.vsync;
    s.width = o.width > 0 ? o.width : 1280;
    s.height = o.height > 0 ? o.height : 720;
    s.title = o.title;
    if (o.headless) {
        s.surface = SDL_CreateRGBSurfaceWithFormat(0, s.width, s.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (s.surface) s.renderer = SDL_CreateSoftwareRenderer(s.surface);
        if (!s.renderer) {
            Log::Error(std::string("Display: no software renderer: ") + SDL_GetError());
            if (s.surface) SDL_FreeSurface(s.surface);
            s.surface = nullptr;
            return false;
        }
        s.software = true;
    } else {
        if (!SDL_WasInit(SDL_INIT_VIDEO)) {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
                Log::Error(std::string("Display: no video: ") + SDL_GetError());
                return false;
            }
            // Remembered so that Close() shuts the video subsystem down only if it was started
            // here; one that was already running is left alone.
            s.videoInited = true;
        }
        // The desktop kind of fullscreen keeps the monitor's mode, so the window takes the
        // desktop's size and not s.width by s.height.
        Uint32 flags = SDL_WINDOW_SHOWN | (s.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        s.window =
            SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, s.width, s.height, flags);
        if (!s.window) {
            Log::Error(std::string("Display: no window: ") + SDL_GetError());
            Close();
            return false;
        }
        Uint32 rflags = SDL_RENDERER_TARGETTEXTURE | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        if (!o.forceSoftware) s.renderer = SDL_CreateRenderer(s.window, -1, rflags | SDL_RENDERER_ACCELERATED);
        // Reached with no renderer either because software was forced or because the accelerated
        // one could not be made; both cases end in the same fallback.
        if (!s.renderer) {
            s.renderer = SDL_CreateRenderer(s.window, -1, rflags | SDL_RENDERER_SOFTWARE);
            s.software = true;
        }
        if (!s.renderer) {
            Log::Error(std::string("Display: no renderer: ") + SDL_GetError());
            Close();
            return false;
        }
        // The game draws at a fixed logical size; the window may be larger
        // (fullscreen) and is letterboxed.
        SDL_RenderSetLogicalSize(s.renderer, s.width, s.height);
    }
    SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
    s.open = true;
    ++s.generation;
    s.presented = 0;
    s.last.clear();
    RenderPipeline::Install();
    return true;
}

void Display::Close() {
    DisplayState& s = D();
    // Pictures held only by the renderer's textures would go with it.
    if (s.renderer && s.open) Texture::KeepPixelsOfAll();
    // Has to come before the renderer is destroyed, and after the pixels were kept above.
    if (s.renderer) AwaitAllPictures();
    // The renderer draws into the window or the surface, so it goes before either of them.
    if (s.renderer) SDL_DestroyRenderer(s.renderer);
    if (s.window) SDL_DestroyWindow(s.window);
    if (s.surface) SDL_FreeSurface(s.surface);
    if (s.videoInited) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    s.renderer = nullptr;
    s.window = nullptr;
    s.surface = nullptr;
    s.videoInited = false;
    s.open = false;
    s.last.clear();
}

bool Display::isOpen() { return D().open; }
bool Display::headless() { return D().headless; }
int Display::width() { return D().width; }
int Display::height() { return D().height; }
SDL_Renderer* Display::renderer() { return D().renderer; }
SDL_Surface* Display::headlessSurface() { return D().headless ? D().surface : nullptr; }
SDL_Window* Display::window() { return D().window; }
std::uint32_t Display::generation() { return D().generation; }
bool Display::fullscreen() { return D().fullscreen; }
bool Display::vsync() { return D().vsync; }
std::int64_t Display::presentedFrames() { return D().presented; }

// Headless, `fullscreen` is ignored and the reopening sets the presented count back to zero, so
// ReadLastFrame() fails until the next Present(). A window keeps its renderer and generation.
bool Display::SetResolution(int width, int height, bool fullscreen) {
    DisplayState& s = D();
    if (!s.open || width <= 0 || height <= 0) return false;
    if (s.headless) {
        // A new surface means a new software renderer: reopen, textures follow on
        // their next use.
        DisplayOptions o;
        o.width = width;
        o.height = height;
        o.headless = true;
        o.vsync = s.vsync;
        o.title = s.title;
        return Open(o);
    }
    SDL_SetWindowFullscreen(s.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // In fullscreen the window keeps the desktop's size, and only the logical size below changes.
    if (!fullscreen) SDL_SetWindowSize(s.window, width, height);
    SDL_RenderSetLogicalSize(s.renderer, width, height);
    s.width = width;
    s.height = height;
    s.fullscreen = fullscreen;
    return true;
}

void Display::SetVSync(bool on) {
    DisplayState& s = D();
    s.vsync = on;
    if (s.renderer && !s.headless) SDL_RenderSetVSync(s.renderer, on ? 1 : 0);
}

void Display::SetKeepLastFrame(bool on) { D().keepLast = on; }

void Display::Present() {
    DisplayState& s = D();
    if (!s.open) return;
    // Copied before presenting, because SDL leaves the back buffer's contents undefined
    // afterwards.
    if (!s.headless && s.keepLast) ReadCurrent(s.last, s.lastW, s.lastH);
    SDL_RenderPresent(s.renderer);
    ++s.presented;
}

// Headless, this reads the surface as it is now, including anything drawn since the last
// Present(). In a window it returns the kept copy, so it fails unless SetKeepLastFrame(true) came
// before a Present().
bool Display::ReadLastFrame(std::vector<Color32>& out, int& w, int& h) {
    DisplayState& s = D();
    out.clear();
    w = h = 0;
    if (!s.open || s.presented == 0) return false;
    if (s.headless) return ReadCurrent(out, w, h);
    if (s.last.empty()) return false;
    out = s.last;
    w = s.lastW;
    h = s.lastH;
    return true;
}

// Gives transparent black when there is no frame or the point lies outside it. Each call fetches
// the entire frame, so ReadLastFrame() suits many points better.
Color32 Display::LastFramePixel(int x, int y) {
    std::vector<Color32> px;
    int w, h;
    if (!ReadLastFrame(px, w, h) || x < 0 || y < 0 || x >= w || y >= h) return Color32(0, 0, 0, 0);
    // y counts from the bottom while rows are stored from the top: in a 1280x720 frame, (0, 0) is
    // index 719 * 1280 = 920320.
    return px[std::size_t(h - 1 - y) * w + x];
}

namespace {

// SDL_image reports success even when its writes fail (a full disk), so the PNG is encoded into memory
// and written to the file with every step checked.
std::size_t AppendToBuffer(SDL_RWops* rw, const void* data, std::size_t size, std::size_t count) {
    auto* out = static_cast<std::vector<unsigned char>*>(rw->hidden.unknown.data1);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size * count);
    return count;
}

// Encodes through a hand-made SDL stream whose data pointer is `out`. The stream doesn't own that
// vector, so closing it does nothing.
bool EncodePng(SDL_Surface* surf, std::vector<unsigned char>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    // Only "where are we" is answered: the end of what was written so far.
    rw->seek = [](SDL_RWops* r, Sint64 offset, int whence) -> Sint64 {
        auto* buffer = static_cast<std::vector<unsigned char>*>(r->hidden.unknown.data1);
        return offset == 0 && whence == RW_SEEK_CUR ? Sint64(buffer->size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
    rw->write = AppendToBuffer;
    rw->close = [](SDL_RWops*) -> int { return 0; };
    rw->hidden.unknown.data1 = &out;
    // The 0 tells SDL_image not to close the stream, which leaves freeing it to the next line.
    const bool ok = IMG_SavePNG_RW(surf, rw, 0) == 0;
    SDL_FreeRW(rw);
    return ok && !out.empty();
}

bool WriteWhole(const std::string& path, const std::vector<unsigned char>& bytes, std::string& error) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    // fwrite may only fill the C library's buffer; the flush makes a full disk show up here, while
    // errno still tells the reason.
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
    if (!ok) error = std::strerror(errno);
    // Closing can fail too, but its reason is recorded only if nothing failed earlier, so the
    // first error is the one reported.
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        error = std::strerror(errno);
    }
    return ok;
}

}  // namespace

bool Display::SaveScreenshot(const std::string& path) {
    std::vector<Color32> px;
    int w, h;
    if (!ReadLastFrame(px, w, h)) {
        Log::Warning("Screenshot: no frame was drawn yet");
        return false;
    }
    // The surface borrows the pixels of `px` without copying them, so `px` must outlive it.
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surf) return false;
    std::vector<unsigned char> png;
    const bool encoded = EncodePng(surf, png);
    SDL_FreeSurface(surf);
    // Stands when encoding fails, since WriteWhole() is then never called; a failed write replaces
    // it with the system's message.
    std::string error = "the image could not be encoded";
    if (!encoded || !WriteWhole(path, png, error)) {
        Log::Warning("Screenshot not written: " + path + " (" + error + ")");
        return false;
    }
    return true;
}

}  // namespace eng
