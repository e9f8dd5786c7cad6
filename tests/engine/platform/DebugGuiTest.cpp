// The developer GUI without a window: OnGUI runs once per GUI frame only while
// the GUI is on, the render phase skips it headless unless asked, what the
// helpers draw reaches the off-screen display over the cameras, and a display
// reopened under the GUI or an unbalanced OnGUI does not break later frames, and a pointer source clicks
// its buttons.
#include <gtest/gtest.h>

#include <imgui.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/DebugGui.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "support/EngineFixture.h"

namespace {

using eng::DebugGui;

class GuiProbe : public eng::Component {
public:
    void OnGUI() override {
        ++calls;
        if (body) body();
    }
    int calls = 0;
    std::function<void()> body;
};

class DebugGuiTest : public test::EngineFixture {
protected:
    static constexpr int W = 160, H = 120;
    void SetUp() override {
        EngineFixture::SetUp();
        DebugGui::SetEnabled(true);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        DebugGui::Shutdown();
        eng::Display::Close();
    }
    GuiProbe* MakeProbe(const char* name = "Probe") { return eng::GameObject::Create(name)->AddComponent<GuiProbe>(); }
    static bool OpenDisplay() {
        eng::DisplayOptions o;
        o.width = W;
        o.height = H;
        o.headless = true;
        return eng::Display::Open(o);
    }
    static eng::Camera* MakeCamera() {
        eng::GameObject* go = eng::GameObject::Create("Camera");
        go->transform()->SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<eng::Camera>();
        cam->SetBackgroundColor(eng::Color(0, 0, 0, 1));
        return cam;
    }
    // Screen pixel from the top-left, as the GUI counts.
    static eng::Color32 GuiPx(int x, int y) { return eng::Display::LastFramePixel(x, H - 1 - y); }
    static bool IsBlack(eng::Color32 c) { return c.r < 8 && c.g < 8 && c.b < 8; }
};

TEST_F(DebugGuiTest, OnGuiRunsOncePerFrameOnlyWhileOn) {
    GuiProbe* probe = MakeProbe();
    GuiProbe* disabled = MakeProbe("Disabled");
    disabled->SetEnabled(false);
    GuiProbe* inactive = MakeProbe("Inactive");
    inactive->gameObject()->SetActive(false);
    Step();  // OnGUI, like every per-frame hook, begins after Start

    const auto before = DebugGui::frameCount();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(DebugGui::RunFrame({640, 360}));
    EXPECT_EQ(probe->calls, 3);
    EXPECT_EQ(DebugGui::frameCount() - before, 3);
    EXPECT_EQ(disabled->calls, 0);
    EXPECT_EQ(inactive->calls, 0);
    // Frames of the game alone never call it: only GUI frames do.
    Step(4);
    EXPECT_EQ(probe->calls, 3);

    DebugGui::SetEnabled(false);
    EXPECT_FALSE(DebugGui::RunFrame({640, 360}));
    EXPECT_EQ(probe->calls, 3);

    DebugGui::SetEnabled(true);
    EXPECT_FALSE(DebugGui::RunFrame({0, 360}));  // no size, no frame
    EXPECT_EQ(probe->calls, 3);
    EXPECT_EQ(CountLogged("positive display size"), 1);
}

TEST_F(DebugGuiTest, RenderPhaseRunsTheGuiHeadlessOnlyWhenAskedAndOn) {
    ASSERT_TRUE(OpenDisplay());
    MakeCamera();
    GuiProbe* probe = MakeProbe();
    Step(2);  // no window: skipped
    EXPECT_EQ(probe->calls, 0);

    DebugGui::SetRunWithoutWindow(true);
    Step(3);
    EXPECT_EQ(probe->calls, 3);

    DebugGui::SetEnabled(false);
    Step(3);
    EXPECT_EQ(probe->calls, 3);
}

TEST_F(DebugGuiTest, HelpersDrawOverTheCamerasAndSurviveADisplayReopen) {
    ASSERT_TRUE(OpenDisplay());
    MakeCamera();
    DebugGui::SetRunWithoutWindow(true);
    GuiProbe* probe = MakeProbe();
    bool pressed = true;
    probe->body = [&] {
        pressed = eng::Gui::Button(eng::Rect(20, 30, 60, 40), "GO");
        eng::Gui::Label(eng::Rect(100, 10, 50, 20), "HIT", eng::Color(1, 0, 1, 1));
    };
    Step();
    EXPECT_FALSE(pressed);  // nobody clicked
    // Inside the button's frame, away from its caption; outside, the camera.
    EXPECT_FALSE(IsBlack(GuiPx(24, 34)));
    EXPECT_FALSE(IsBlack(GuiPx(76, 66)));
    EXPECT_TRUE(IsBlack(GuiPx(16, 34)));
    EXPECT_TRUE(IsBlack(GuiPx(24, 74)));
    const eng::Color32 button = GuiPx(24, 34);
    // The label's magenta letters inside its rectangle, nothing of them left of it.
    auto magentaIn = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (eng::Color32 c = GuiPx(x, y); c.r > 128 && c.b > 128 && c.g < 64) ++n;
        return n;
    };
    EXPECT_GT(magentaIn(100, 10, 150, 30), 5);
    EXPECT_EQ(magentaIn(0, 0, 100, 10), 0);

    // A new renderer under the GUI: its old font texture died with the old one.
    eng::Display::Close();
    ASSERT_TRUE(OpenDisplay());
    Step();
    EXPECT_EQ(probe->calls, 2);
    EXPECT_EQ(GuiPx(24, 34), button);
    EXPECT_TRUE(errors.empty()) << errors.front();

    // Outside a GUI frame the helpers are inert.
    EXPECT_FALSE(eng::Gui::Button(eng::Rect(0, 0, 10, 10), "X"));
}

// Without a window only the pointer source tells where the pointer is: a press and release over a button
// clicks it, once, on the release; one away from it, or with no source, clicks nothing.
TEST_F(DebugGuiTest, APointerSourceClicksAButtonInFramesWithoutAWindow) {
    ASSERT_TRUE(OpenDisplay());
    GuiProbe* probe = MakeProbe();
    int clicks = 0;
    probe->body = [&] { clicks += eng::Gui::Button(eng::Rect(20, 30, 60, 40), "GO"); };
    Step();  // the probe starts
    DebugGui::Pointer pointer;
    pointer.position = {50, 50};
    const auto press = [&](bool down) {
        pointer.buttons[0] = down;
        EXPECT_TRUE(DebugGui::RunFrame({W, H}));
    };
    press(true);
    press(false);
    EXPECT_EQ(clicks, 0) << "no source: the pointer is nowhere";

    DebugGui::SetPointerSource([&] { return pointer; });
    press(false);
    press(true);
    press(true);
    EXPECT_EQ(clicks, 0) << "held down, not yet released";
    press(false);
    EXPECT_EQ(clicks, 1);
    press(false);
    EXPECT_EQ(clicks, 1);

    pointer.position = {120, 100};
    press(true);
    press(false);
    EXPECT_EQ(clicks, 1) << "away from the button";
    DebugGui::SetPointerSource(nullptr);
}

TEST_F(DebugGuiTest, UnbalancedOnGuiIsRecoveredAndLaterFramesWork) {
    GuiProbe* probe = MakeProbe();
    probe->body = [] {
        ImGui::Begin("left open");
        eng::Gui::BeginRow();
        eng::Gui::BeginScroll({100, 50});
        eng::Gui::Box(100, "never closed");
    };
    Step();
    EXPECT_TRUE(DebugGui::RunFrame({320, 240}));
    EXPECT_GE(CountLogged("unbalanced"), 1);
    probe->body = [] {
        eng::Gui::BeginRow();
        eng::Gui::Heading("Commanders");
        eng::Gui::Spacing(20);
        eng::Gui::Button(100, "START");
        eng::Gui::EndRow();
    };
    EXPECT_TRUE(DebugGui::RunFrame({320, 240}));
    EXPECT_TRUE(DebugGui::RunFrame({320, 240}));
    EXPECT_EQ(probe->calls, 3);
}

}  // namespace
