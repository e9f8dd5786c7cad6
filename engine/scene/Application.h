// The running application as the game sees it: quitting, pause and focus notifications from the window,
// opening web pages, the cursor, screen size, where content and saves live, the platform and the
// system language.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

union SDL_Event;

namespace eng {

enum class RuntimePlatform { PC, XBOXONE, PS4, SWITCH, ANDROID, IOS, MAC, LINUX };

enum class Language {
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Dutch,
    English,
    French,
    German,
    Hungarian,
    Italian,
    Japanese,
    Portuguese,
    Spanish,
    Unknown,  // any other language
};

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

class Application {
public:
    // Applied in the frame's scene-switch phase: OnApplicationQuit, then teardown by the main loop.
    static void Quit();
    static bool IsPlaying() { return true; }
    static bool IsEditor() { return false; }
    static RuntimePlatform Platform();

    // Only "https:" addresses are opened (handed to the system browser as one argument); false otherwise.
    static bool OpenURL(std::string_view url);
    static void SetCursorVisible(bool visible);
    static bool cursorVisible();
    static void SetScreenNeverSleeps(bool on);

    // Drawable size of the window; the renderer reports it. 1280x720 until it does.
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);
    // Display modes in the display's order; empty without a video device.
    static std::vector<Resolution> SupportedResolutions();

    // Content root (ContentPath::Root): SetDataPath() if called, else $ZOT_CONTENT_DIR, else the build's
    // content folder. Every engine module that reads content follows the same root.
    static std::filesystem::path DataPath();
    // Tools and tests; an empty path clears the choice; cleared between tests.
    static void SetDataPath(std::filesystem::path path);
    // DataPath()/streaming.
    static std::filesystem::path StreamingPath();
    // Saves: $ZOT_DATA_DIR, else SDL's per-user folder, else $XDG_DATA_HOME/zot or ~/.local/share/zot.
    static std::filesystem::path PersistentPath();

    static Language SystemLanguage();
    // The language of a locale name ("it_IT.UTF-8", "zh-Hant", "pt-BR").
    static Language LanguageFromLocale(std::string_view locale);

    // `folder`/`name` when `name` is a plain file name (no separators, no "..", not empty); else an empty
    // path and an error line. Every file name that comes from data is joined through this. (A member, so
    // it never competes with the audio layer's free SafeJoin for relative paths.)
    static std::filesystem::path SafeJoin(const std::filesystem::path& folder, std::string_view name);

    // Window and OS events the main loop receives: focus → OnApplicationFocus, minimised or sent to the
    // background → OnApplicationPause(true), back → OnApplicationPause(false), close → Quit.
    static void HandleEvent(const SDL_Event& e);
};

}  // namespace eng
