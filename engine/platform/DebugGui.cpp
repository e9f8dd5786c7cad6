// The developer GUI over Dear ImGui: the ImGui context and its SDL2 and
// SDL_Renderer back-ends, the GUI frame at the end of the render phase (after
// every camera and the screen-space UI, just before present), the window-less
// frames tests and tools run, and the small OnGUI helper set.
#include "engine/platform/DebugGui.h"

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cfloat>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"

namespace eng {

namespace {

#if defined(ZOT_DEVELOPMENT) || !defined(NDEBUG)
constexpr bool kDevelopment = true;
#else
constexpr bool kDevelopment = false;
#endif

// The first fields of the two back-ends' private data, as the packaged ImGui
// lays them out. When the display is closed under us, SDL has already freed
// the font texture (and, with the video subsystem, the cursors); the back-ends'
// shutdown would free them a second time, so we clear those pointers first.
// Each mirror is only used after its first field is checked against the handle
// we gave the back-end.
struct RendererBackendMirror {
    SDL_Renderer* renderer;
    SDL_Texture* fontTexture;
};
struct PlatformBackendMirror {
    SDL_Window* window;
    Uint64 time;
    bool mousePressed[3];
    SDL_Cursor* cursors[ImGuiMouseCursor_COUNT];
};

// An open row (widgets side by side) or scroll area, innermost last.
struct Layout {
    bool scroll = false;
    bool first = true;  // rows: no widget placed yet
};

struct GuiState {
    bool enabled = kDevelopment;
    bool withoutWindow = false;
    std::function<DebugGui::Pointer()> pointer;  // the pointer of a frame without a window
    std::int64_t frames = 0;

    bool platformUp = false;
    SDL_Window* platformWindow = nullptr;
    std::uint32_t platformGeneration = 0;
    bool rendererUp = false;
    SDL_Renderer* rendererHandle = nullptr;
    std::uint32_t rendererGeneration = 0;

    EventToken presentToken = 0;
    // Inside a GUI frame: the helpers' bookkeeping.
    bool inFrame = false;
    ImGuiWindow* overlay = nullptr;
    int widgetId = 0;
    std::vector<Layout> open;
    // The pointer is over our see-through full-screen window and nothing on it,
    // which must not keep the game from seeing the mouse.
    bool overBareOverlay = false;
    std::int64_t recoveryLoggedAt = -1;
};

GuiState& G() {
    static GuiState s;
    static bool registered = [] {
        Statics::Register([] {
            GuiState& st = G();
            st.enabled = kDevelopment;
            st.withoutWindow = false;
            st.pointer = nullptr;
            st.frames = 0;
            st.overBareOverlay = false;
            st.recoveryLoggedAt = -1;
        });
        return true;
    }();
    (void)registered;
    return s;
}

void EnsureContext() {
    if (ImGui::GetCurrentContext()) return;
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // No imgui.ini or log files next to the game.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
}

// Lets go of back-ends whose window or renderer is gone.
void DropStaleBackends() {
    GuiState& s = G();
    ImGuiIO& io = ImGui::GetIO();
    const bool sameDisplay = Display::isOpen() && Display::generation() == s.rendererGeneration;
    if (s.rendererUp && !(sameDisplay && Display::renderer() == s.rendererHandle)) {
        auto* bd = static_cast<RendererBackendMirror*>(io.BackendRendererUserData);
        if (bd && bd->renderer == s.rendererHandle) bd->fontTexture = nullptr;
        io.Fonts->SetTexID(nullptr);
        ImGui_ImplSDLRenderer_Shutdown();
        s.rendererUp = false;
        s.rendererHandle = nullptr;
    }
    const bool sameWindow =
        Display::isOpen() && Display::generation() == s.platformGeneration && Display::window() == s.platformWindow;
    if (s.platformUp && !sameWindow) {
        auto* bd = static_cast<PlatformBackendMirror*>(io.BackendPlatformUserData);
        if (bd && bd->window == s.platformWindow && !SDL_WasInit(SDL_INIT_VIDEO))
            for (SDL_Cursor*& c : bd->cursors) c = nullptr;
        ImGui_ImplSDL2_Shutdown();
        s.platformUp = false;
        s.platformWindow = nullptr;
    }
}

bool EnsureRenderer() {
    GuiState& s = G();
    if (s.rendererUp) return true;
    SDL_Renderer* r = Display::renderer();
    if (!r) return false;
    if (!ImGui_ImplSDLRenderer_Init(r)) return false;
    s.rendererUp = true;
    s.rendererHandle = r;
    s.rendererGeneration = Display::generation();
    return true;
}

void LogRecovered(void*, const char* fmt, ...) {
    // One line per frame is plenty: the same OnGUI will do it again next frame.
    GuiState& s = G();
    if (s.recoveryLoggedAt == s.frames || !fmt) return;
    s.recoveryLoggedAt = s.frames;
    char text[256];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    Log::Warning(std::string("DebugGui: an OnGUI left ImGui unbalanced: ") + text);
}

// The frame itself, once the back-ends (or the caller) have set the display
// size and time step.
void GuiFrame(bool draw) {
    GuiState& s = G();
    ImGui::NewFrame();
    const ImGuiIO& io = ImGui::GetIO();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    constexpr ImGuiWindowFlags kOverlay = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                          ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                                          ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav |
                                          ImGuiWindowFlags_NoMove;
    ImGui::Begin("##OnGUI", nullptr, kOverlay);
    ImGui::PopStyleVar(2);
    s.overlay = ImGui::GetCurrentWindow();
    s.inFrame = true;
    s.widgetId = 0;
    s.open.clear();

    World::RunGUIPass();

    // Rows and scroll areas an OnGUI forgot to close.
    while (!s.open.empty()) {
        if (s.open.back().scroll) ImGui::EndChild();
        else ImGui::EndGroup();
        s.open.pop_back();
    }
    if (ImGui::GetCurrentWindow() == s.overlay) {
        s.overBareOverlay = ImGui::IsWindowHovered() && !ImGui::IsAnyItemHovered() && !ImGui::IsAnyItemActive();
        ImGui::End();
    } else {
        s.overBareOverlay = false;
    }
    // Whatever else was left open (a Begin without End in someone's OnGUI).
    ImGui::ErrorCheckEndFrameRecover(LogRecovered);
    s.inFrame = false;
    s.overlay = nullptr;
    ImGui::Render();
    ++s.frames;
    if (draw && s.rendererUp) ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

// The GUI frame of a windowed display: sizes, time and input from SDL.
void WindowFrame() {
    GuiState& s = G();
    SDL_Window* window = Display::window();
    if (!s.platformUp) {
        if (!ImGui_ImplSDL2_InitForSDLRenderer(window)) return;
        s.platformUp = true;
        s.platformWindow = window;
        s.platformGeneration = Display::generation();
    }
    if (!EnsureRenderer()) return;
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The game draws at a fixed logical size inside a window that may be larger:
    // the GUI works in the logical pixels the renderer scales for us.
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(float(Display::width()), float(Display::height()));
    io.DisplayFramebufferScale = ImVec2(1, 1);
    if (io.MousePos.x != -FLT_MAX && io.MousePos.y != -FLT_MAX) {
        float lx = 0, ly = 0;
        SDL_RenderWindowToLogical(Display::renderer(), int(io.MousePos.x), int(io.MousePos.y), &lx, &ly);
        io.MousePos = ImVec2(lx, ly);
    }
    GuiFrame(true);
}

void BeforePresent() {
    GuiState& s = G();
    if (!s.enabled || !Display::isOpen()) return;
    EnsureContext();
    DropStaleBackends();
    if (Display::window()) {
        WindowFrame();
    } else if (s.withoutWindow) {
        DebugGui::RunFrame(Vec2(float(Display::width()), float(Display::height())), Time::UnscaledDelta());
    }
}

// Before the pipeline draws: put ourselves last among the before-present
// listeners, so the GUI covers the screen-space UI whoever subscribed first.
void Resubscribe() {
    GuiState& s = G();
    auto& ev = RenderPipeline::onBeforePresent();
    if (s.presentToken) ev.Remove(s.presentToken);
    s.presentToken = ev.Add(BeforePresent);
}

const bool kInstalled = [] {
    World::AddHook(Phase::Render, Resubscribe, -900);
    return true;
}();

bool InFrame() { return G().inFrame && ImGui::GetCurrentContext(); }

// Flowing widgets inside a row sit beside the previous one.
void BeforeFlow() {
    GuiState& s = G();
    if (s.open.empty() || s.open.back().scroll) return;
    if (!s.open.back().first) ImGui::SameLine();
    s.open.back().first = false;
}

ImU32 ToU32(const Color& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

// Widgets get ids from their order in the frame, so two buttons with the same
// caption stay apart.
struct ScopedId {
    ScopedId() { ImGui::PushID(++G().widgetId); }
    ~ScopedId() { ImGui::PopID(); }
};

// Places one absolute widget at `rect` without moving the flow cursor.
template <class F>
auto AtRect(const Rect& rect, F&& body) {
    ImVec2 saved = ImGui::GetCursorPos();
    ImGui::SetCursorPos(ImVec2(rect.x, rect.y));
    auto result = body();
    ImGui::SetCursorPos(saved);
    return result;
}

}  // namespace

bool DebugGui::developmentBuild() { return kDevelopment; }
bool DebugGui::enabled() { return G().enabled; }
void DebugGui::SetEnabled(bool on) {
    (void)kInstalled;
    G().enabled = on;
}

bool DebugGui::HandleEvent(const SDL_Event& event) {
    GuiState& s = G();
    if (!s.enabled || !s.platformUp || !ImGui::GetCurrentContext()) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: return wantsMouse();
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return wantsKeyboard();
        default: return false;
    }
}

bool DebugGui::wantsMouse() {
    if (!G().enabled || !ImGui::GetCurrentContext()) return false;
    return ImGui::GetIO().WantCaptureMouse && !G().overBareOverlay;
}

bool DebugGui::wantsKeyboard() {
    if (!G().enabled || !ImGui::GetCurrentContext()) return false;
    return ImGui::GetIO().WantCaptureKeyboard;
}

void DebugGui::SetRunWithoutWindow(bool on) { G().withoutWindow = on; }
void DebugGui::SetPointerSource(std::function<Pointer()> source) { G().pointer = std::move(source); }
bool DebugGui::runWithoutWindow() { return G().withoutWindow; }

bool DebugGui::RunFrame(Vec2 displaySize, float deltaSeconds) {
    GuiState& s = G();
    if (!s.enabled || s.inFrame) return false;
    if (!(displaySize.x > 0.0f && displaySize.y > 0.0f)) {
        Log::Warning("DebugGui: a GUI frame needs a positive display size");
        return false;
    }
    EnsureContext();
    DropStaleBackends();
    const bool draw = EnsureRenderer();
    if (draw) ImGui_ImplSDLRenderer_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(displaySize.x, displaySize.y);
    io.DisplayFramebufferScale = ImVec2(1, 1);
    io.DeltaTime = deltaSeconds > 0.0f ? deltaSeconds : 1.0f / 60.0f;
    if (s.pointer) {
        const Pointer p = s.pointer();
        io.MousePos = ImVec2(p.position.x, p.position.y);
        for (int b = 0; b < 3; ++b) io.MouseDown[b] = p.buttons[b];
    }
    if (draw) {
        // Into the display itself, whatever target the caller left bound.
        SDL_Renderer* r = Display::renderer();
        SDL_Texture* previous = SDL_GetRenderTarget(r);
        SDL_SetRenderTarget(r, nullptr);
        GuiFrame(true);
        SDL_SetRenderTarget(r, previous);
    } else {
        GuiFrame(false);
    }
    return true;
}

std::int64_t DebugGui::frameCount() { return G().frames; }

void DebugGui::Shutdown() {
    GuiState& s = G();
    if (!ImGui::GetCurrentContext() || s.inFrame) return;
    DropStaleBackends();
    if (s.rendererUp) {
        ImGui_ImplSDLRenderer_Shutdown();
        s.rendererUp = false;
        s.rendererHandle = nullptr;
    }
    if (s.platformUp) {
        ImGui_ImplSDL2_Shutdown();
        s.platformUp = false;
        s.platformWindow = nullptr;
    }
}

namespace Gui {

void Label(const Rect& rect, std::string_view text, const Color& colour) {
    if (!InFrame()) return;
    AtRect(rect, [&] {
        ImVec2 min = ImGui::GetCursorScreenPos();
        ImGui::PushClipRect(min, ImVec2(min.x + rect.width, min.y + rect.height), true);
        ImGui::PushTextWrapPos(ImGui::GetCursorPos().x + rect.width);
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(colour.r, colour.g, colour.b, colour.a));
        ImGui::TextUnformatted(text.data(), text.data() + text.size());
        ImGui::PopStyleColor();
        ImGui::PopTextWrapPos();
        ImGui::PopClipRect();
        return true;
    });
}

bool Button(const Rect& rect, std::string_view text) {
    if (!InFrame()) return false;
    ScopedId id;
    std::string label(text);
    return AtRect(rect, [&] { return ImGui::Button(label.c_str(), ImVec2(rect.width, rect.height)); });
}

bool Button(float width, std::string_view text) {
    if (!InFrame()) return false;
    BeforeFlow();
    ScopedId id;
    std::string label(text);
    return ImGui::Button(label.c_str(), ImVec2(std::max(width, 0.0f), 0));
}

void Box(float width, std::string_view text) {
    if (!InFrame()) return;
    BeforeFlow();
    const ImGuiStyle& style = ImGui::GetStyle();
    const float pad = style.FramePadding.x;
    const float w = std::max(width, 2 * pad + 1);
    const char* b = text.data();
    const char* e = text.data() + text.size();
    ImVec2 ts = ImGui::CalcTextSize(b, e, false, w - 2 * pad);
    const float h = ts.y + 2 * style.FramePadding.y;
    ImVec2 p = ImGui::GetCursorScreenPos();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(p, ImVec2(p.x + w, p.y + h), ImGui::GetColorU32(ImGuiCol_FrameBg), style.FrameRounding);
    dl->AddRect(p, ImVec2(p.x + w, p.y + h), ImGui::GetColorU32(ImGuiCol_Border), style.FrameRounding);
    dl->AddText(ImGui::GetFont(), ImGui::GetFontSize(), ImVec2(p.x + pad, p.y + style.FramePadding.y),
                ImGui::GetColorU32(ImGuiCol_Text), b, e, w - 2 * pad);
    ImGui::Dummy(ImVec2(w, h));
}

void Spacing(float pixels) {
    if (!InFrame() || !(pixels > 0.0f)) return;
    BeforeFlow();
    ImGui::Dummy(ImVec2(pixels, pixels));
}

void Heading(std::string_view text) {
    if (!InFrame()) return;
    BeforeFlow();
    ImGui::PushStyleColor(ImGuiCol_Text, ImGui::ColorConvertU32ToFloat4(ToU32(Color(1.0f, 0.85f, 0.3f, 1.0f))));
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
    ImGui::Separator();
}

void BeginRow() {
    if (!InFrame()) return;
    BeforeFlow();
    ImGui::BeginGroup();
    G().open.push_back(Layout{false, true});
}

void EndRow() {
    auto& open = G().open;
    if (!InFrame() || open.empty() || open.back().scroll) return;
    ImGui::EndGroup();
    open.pop_back();
}

void BeginScroll(Vec2 size) {
    if (!InFrame()) return;
    BeforeFlow();
    // Named by its order in the frame: the child window keeps its scroll
    // position from one frame to the next.
    std::string name = "##scroll" + std::to_string(++G().widgetId);
    ImGui::BeginChild(name.c_str(), ImVec2(size.x, size.y), true);
    G().open.push_back(Layout{true, true});
}

void EndScroll() {
    auto& open = G().open;
    if (!InFrame() || open.empty() || !open.back().scroll) return;
    ImGui::EndChild();
    open.pop_back();
}

}  // namespace Gui

}  // namespace eng
