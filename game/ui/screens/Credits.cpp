/*
 * Awake blackens the panel, schedules its fade and deals out the shuffled names; from then on
 * Update drives everything frame by frame. FadeTo only records a fade, and Update carries it out.
 * Leaving goes through BackToMainMenu, which starts the Leave routine once, and that routine waits
 * for the closing fade before changing scene.
 */
#include "game/ui/screens/Credits.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <random>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/Controller.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/text/TextMesh.h"
#include "game/core/StoryBoard.h"
#include "game/ui/menu/GUIManager.h"

namespace zot {

void Credits::Awake() {
    if (enableFade)
        if (eng::SpriteRendererBase* panel = fadePanel.Get()) {
            panel->SetColor({0, 0, 0, 1});
            // The panel stays black for a second first. The string matches the FadeOut method
            // registered at the end.
            Invoke("FadeOut", 1.0f);
        }
    Swizzle();
    GUIManager::EnableMenuInputs();
}

void Credits::Swizzle() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The seed runs from 0 to 119, so different times can share an order: 10 min 5 s and 5 min 10
    // s both give 15.
    Swizzle(local.tm_sec + local.tm_min);
}

void Credits::Swizzle(int seed) {
    // Its own generator: the game's shared one keeps the sequence a seeded run relies on.
    std::mt19937 random(static_cast<std::uint32_t>(seed));
    // A Fisher-Yates shuffle from the back. Both bounds of the draw are inclusive, so a name may
    // stay in place; lists of no or one name skip the loop.
    for (std::size_t n = codersNames.size(); n >= 2; --n) {
        const std::size_t c = std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
        std::swap(codersNames[n - 1], codersNames[c]);
    }
    // Stops at the shorter list: surplus texts keep their content, surplus names are not shown.
    for (std::size_t i = 0; i < codersTexts.size() && i < codersNames.size(); ++i)
        if (eng::TextMesh* t = codersTexts[i].Get()) t->SetText(codersNames[i]);
}

bool Credits::checkMobileControllerConnected() {
    for (eng::Controller* c : eng::Input::Controllers()) {
        if (!c || c->type() != eng::ControllerType::Joystick) continue;
        std::string name = c->name();
        // Lowercased so that the test below ignores case; the unsigned char keeps tolower defined
        // for bytes above 127.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
        if (name != "uinput-fpc" && name.find("fpc") == std::string::npos) return true;
    }
    return false;
}

void Credits::FadeTo(float alpha, float seconds) {
    eng::SpriteRendererBase* panel = fadePanel.Get();
    if (!enableFade || !panel) return;
    // Starting from the present alpha lets a new fade take over from a running one without a jump.
    fadeFrom_ = panel->color().a;
    fadeTo_ = alpha;
    fadeLength_ = std::max(seconds, 0.0f);
    fadeElapsed_ = 0.0f;
    // Update skips a fade of zero length, which also spares it a division by zero, so the colour
    // is set here.
    if (fadeLength_ == 0.0f) panel->SetColor({0, 0, 0, alpha});
}

// Out and in refer to the black panel: FadeOut reveals the scene, FadeIn covers it.
void Credits::FadeOut() { FadeTo(0.0f, fadeOutLenght); }
void Credits::FadeIn() { FadeTo(1.0f, fadeInLenght); }

void Credits::BackToMainMenu() {
    // Update can ask again on every frame of the closing fade; the flag keeps a second Leave from
    // starting.
    if (toMainMenu) return;
    toMainMenu = true;
    StartRoutine(Leave());
}

eng::Routine Credits::Leave() {
    FadeIn();
    // The wait matches the fade's length and runs even when fading is disabled.
    co_await eng::Seconds(fadeInLenght);
    StoryBoard::BackToMainMenu();
}

void Credits::Update() {
    const float dt = eng::Time::Delta();
    if (eng::SpriteRendererBase* panel = fadePanel.Get(); panel && fadeElapsed_ < fadeLength_) {
        fadeElapsed_ = std::min(fadeElapsed_ + dt, fadeLength_);
        // Linear: from alpha 0.4 to 1, halfway through gives 0.7.
        panel->SetColor({0, 0, 0, fadeFrom_ + (fadeTo_ - fadeFrom_) * (fadeElapsed_ / fadeLength_)});
    }
    eng::GameObject* block = text.Get();
    if (!block) return;
    eng::Transform* t = block->transform();
    t->SetPosition(t->position() + eng::Vec3{0, speed * dt, 0});

    eng::Vec3 scroll;
    if (checkMobileControllerConnected()) {
        const eng::Vec3 move = GUIManager::GetMove();
        // A positive move.y lowers the text. A value of 1 shifts it 100 units a second, outrunning
        // the default upward speed of 30.
        scroll = {0, -move.y, -move.z};
    } else {
        const eng::Vec2 p = eng::Mouse::Position();
        if (eng::Mouse::GetButtonDown(0)) {
            scrolling = true;
            // The press only records where the drag starts; movement counts from the next frame,
            // so the text does not jump.
            lastPointerPos = {p.x, p.y, 0};
        } else if (eng::Mouse::GetButtonUp(0)) {
            scrolling = false;
        } else if (scrolling) {
            scroll = {0, (p.y - lastPointerPos.y) * mobileScrollSensitivity, 0};
            lastPointerPos = {p.x, p.y, 0};
        }
    }
    t->SetPosition(t->position() + scroll * (dt * 100.0f));
    time += dt;

    const bool pressed = GUIManager::GetConfirmDown() || GUIManager::GetAbortDown();
    const bool pastEnd = endPosition.Get() && t->position().y > endPosition->position().y;
    // Nothing leaves during the first second or on a frame with scroll input, so a player moving
    // the text past its end is not cut off. Without an endPosition only a press leaves.
    if ((pressed || pastEnd) && time > 1.0f && scroll.Length() == 0.0f) BackToMainMenu();
}

static const auto kReg = eng::Register<Credits, eng::Component>("Credits")
                             .Field("text", &Credits::text)
                             .Field("speed", &Credits::speed)
                             .Field("endPosition", &Credits::endPosition)
                             .Field("codersNames", &Credits::codersNames)
                             .Field("codersTexts", &Credits::codersTexts)
                             .Field("mobileScrollSensitivity", &Credits::mobileScrollSensitivity)
                             .Field("enableFade", &Credits::enableFade)
                             .Field("fadePanel", &Credits::fadePanel)
                             .Field("fadeInLenght", &Credits::fadeInLenght)
                             .Field("fadeOutLenght", &Credits::fadeOutLenght)
                             .Method("FadeOut", &Credits::FadeOut)
                             .Method("FadeIn", &Credits::FadeIn)
                             .Method("BackToMainMenu", &Credits::BackToMainMenu);

}  // namespace zot
