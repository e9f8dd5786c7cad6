// Application services over SDL and the environment.
#include "engine/scene/Application.h"

#include "engine/platform/PersistentPath.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <system_error>

#include "engine/core/ContentPath.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"

namespace eng {

namespace {

// Answers the game's questions about its surroundings from one block of process-wide state, SDL
// and the environment. HandleEvent feeds that state: window events change the screen size and
// pause flag through the same setters and helpers the rest of the code uses, and World passes
// pause, focus and quit on to the game. Calls that reach SDL's video side ask VideoUp first and
// skip that work without it. The state has no lock, so the calls that touch it belong on one
// thread.
struct AppState {
    int screenW = 1280;
    int screenH = 720;
    bool cursorVisible = true;
    bool paused = false;
};

// Built on the first call and never deleted, so static initialisers such as kReset, and code
// running at exit, can use it whatever the order.
AppState& A() {
    static AppState* s = new AppState;
    return *s;
}

// The comma expression turns the registration into the initialiser of a constant, which makes it
// run during static initialisation.
const bool kReset = (Statics::Register([] {
                         A().screenW = 1280;
                         A().screenH = 720;
                         A().paused = false;
                     }),
                     true);

bool VideoUp() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// An unset variable and an empty one both come back as an empty string, since std::string must not
// be built from null.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

}  // namespace

void Application::Quit() { World::RequestQuit(); }

RuntimePlatform Application::Platform() {
#if defined(_WIN32)
    return RuntimePlatform::PC;
#elif defined(__APPLE__)
    return RuntimePlatform::MAC;
#else
    return RuntimePlatform::LINUX;
#endif
}

bool Application::OpenURL(std::string_view url) {
    // Addresses come from settings: anything but a web page (file:, javascript:, a program) is refused.
    if (url.size() <= 8 || url.substr(0, 8) != "https://" || url.find('\0') != std::string_view::npos) {
        Log::Error("OpenURL refused \"" + std::string(url) + "\": only https addresses are opened");
        return false;
    }
    // A string_view need not end in NUL, which SDL_OpenURL requires.
    const std::string u(url);
    if (SDL_OpenURL(u.c_str()) != 0) {
        Log::Warning("OpenURL could not open \"" + u + "\": " + SDL_GetError());
        return false;
    }
    return true;
}

void Application::SetCursorVisible(bool visible) {
    A().cursorVisible = visible;
    if (VideoUp()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool Application::cursorVisible() { return A().cursorVisible; }

void Application::SetScreenNeverSleeps(bool on) {
    if (!VideoUp()) return;
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

int Application::ScreenWidth() { return A().screenW; }
int Application::ScreenHeight() { return A().screenH; }
void Application::SetScreenSize(int width, int height) {
    // Both sides change or neither does: 0x600 leaves the previous size whole.
    if (width > 0 && height > 0) {
        A().screenW = width;
        A().screenH = height;
    }
}

std::vector<Resolution> Application::SupportedResolutions() {
    std::vector<Resolution> out;
    if (!VideoUp()) return out;
    // A negative count reports an error; the loop then never runs and the list stays empty.
    const int n = SDL_GetNumDisplayModes(0);
    for (int i = 0; i < n; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) == 0) out.push_back({m.w, m.h, m.refresh_rate});
    }
    return out;
}

// The content folder has one rule for the whole engine, kept in core.
std::filesystem::path Application::DataPath() { return ContentPath::Root(); }

void Application::SetDataPath(std::filesystem::path path) { ContentPath::SetRoot(std::move(path)); }

std::filesystem::path Application::StreamingPath() { return DataPath() / "streaming"; }

// One rule for the saved-data folder, kept by the platform module: ZOT_DATA_DIR, else SDL's preference
// folder, else XDG.
std::filesystem::path Application::PersistentPath() { return PersistentDataPath(); }

Language Application::LanguageFromLocale(std::string_view loc) {
    auto lower = [](std::string_view s) {
        std::string o(s);
        // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes.
        for (char& c : o) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return o;
    };
    const std::string l = lower(loc);
    // "pt_br.utf-8" gives "pt"; with no separator find_first_of returns npos and substr keeps the
    // whole name.
    const std::string lang = l.substr(0, l.find_first_of("_-.@"));
    if (lang == "zh") {
        // The traditional markers are tested first, so "zh-Hant-CN" is ChineseTraditional despite
        // its "cn". A bare "zh" matches no marker and stays Chinese.
        if (l.find("hant") != std::string::npos || l.find("tw") != std::string::npos ||
            l.find("hk") != std::string::npos || l.find("mo") != std::string::npos)
            return Language::ChineseTraditional;
        if (l.find("hans") != std::string::npos || l.find("cn") != std::string::npos ||
            l.find("sg") != std::string::npos)
            return Language::ChineseSimplified;
        return Language::Chinese;
    }
    struct M {
        const char* code;
        Language lang;
    };
    static const M table[] = {{"nl", Language::Dutch},    {"en", Language::English},    {"fr", Language::French},
                              {"de", Language::German},   {"hu", Language::Hungarian},  {"it", Language::Italian},
                              {"ja", Language::Japanese}, {"pt", Language::Portuguese}, {"es", Language::Spanish}};
    for (const M& m : table)
        if (lang == m.code) return m.lang;
    return Language::Unknown;
}

Language Application::SystemLanguage() {
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        Language found = Language::Unknown;
        // Only the first entry, the user's most preferred, is looked at.
        if (locales[0].language) {
            std::string loc = locales[0].language;
            if (locales[0].country) loc += std::string("_") + locales[0].country;
            found = LanguageFromLocale(loc);
        }
        SDL_free(locales);
        // A language outside the table does not end the search; the environment is asked next.
        if (found != Language::Unknown) return found;
    }
    // The first variable with a usable value decides, even if its language is Unknown: with
    // LC_ALL=sv_SE, LANG is not read. English is the answer only when none qualifies.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (std::string v = Env(var); !v.empty() && v != "C" && v != "POSIX") return LanguageFromLocale(v);
    return Language::English;
}

void Application::HandleEvent(const SDL_Event& e) {
    auto pause = [](bool on) {
        // Minimising and going to the background can both arrive for one pause; only a change of
        // the flag reaches World, so the game gets one notification. The flag is set before the
        // call, so code run from it already sees the new state.
        if (A().paused == on) return;
        A().paused = on;
        World::SendApplicationPause(on);
    };
    switch (e.type) {
        case SDL_QUIT: Quit(); break;
        case SDL_APP_WILLENTERBACKGROUND: pause(true); break;
        case SDL_APP_DIDENTERFOREGROUND: pause(false); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: World::SendApplicationFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: World::SendApplicationFocus(false); break;
                case SDL_WINDOWEVENT_MINIMIZED: pause(true); break;
                case SDL_WINDOWEVENT_RESTORED: pause(false); break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: SetScreenSize(e.window.data1, e.window.data2); break;
                default: break;
            }
            break;
        default: break;
    }
}

std::filesystem::path Application::SafeJoin(const std::filesystem::path& folder, std::string_view name) {
    // Any ".." is refused, even within "a..b". Backslash and colon are refused on every platform,
    // so a name has the same fate everywhere.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\:") != std::string_view::npos ||
        name.find('\0') != std::string_view::npos || name.find("..") != std::string_view::npos) {
        Log::Error("Refused file name \"" + std::string(name) + "\": it must be a plain name inside its folder");
        return {};
    }
    // operator/ drops the left side when the right side is absolute, so the separator and colon
    // checks above must come first.
    return folder / std::filesystem::path(std::string(name));
}

}  // namespace eng
