// The screen-space UI layer: rectangles, drawing over the display, and the
// order of pointer events on UI elements and colliders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextFixture.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/text/UI.h"

namespace {

using eng::Vec2;

// Writes every pointer event its object gets into a shared log.
class PointerLog : public eng::Component {
public:
    // Not owned, and the handlers write through it without a check, so it has to be set before the
    // first Step() that can bring a pointer event. MakeImage and makeBox set it as soon as they
    // add the component.
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter() override { log->push_back(name() + " enter"); }
    void OnPointerExit() override { log->push_back(name() + " exit"); }
    void OnPointerDown() override { log->push_back(name() + " down"); }
    void OnPointerUp() override { log->push_back(name() + " up"); }
};

// Opens a small headless display before each test and keeps the two things the pointer tests
// share: `state`, which the pointer source hands to the engine, and `events`, which the PointerLog
// components fill. A test sets the state, runs Step() and compares the log.
class UITest : public test::TextFixture {
protected:
    // A 16:9 display of 320×180: four canvas units per pixel.
    void SetUp() override {
        TextFixture::SetUp();
        eng::DisplayOptions o;
        o.width = 320;
        o.height = 180;
        o.headless = true;
        // A fatal failure in SetUp keeps the test body from running, so no test reads pixels from
        // a display that did not open.
        ASSERT_TRUE(eng::Display::Open(o));
    }
    eng::Canvas* MakeCanvas() {
        eng::GameObject* go = eng::GameObject::Create("Canvas");
        auto* c = go->AddComponent<eng::Canvas>();
        c->SetRenderMode(eng::CanvasMode::Overlay);
        return c;
    }
    // With both anchors and the pivot at zero, `r` is measured in canvas units from the canvas's
    // lower left corner. Rect(400, 0, 200, 200) therefore covers x 400 to 600, which is screen
    // pixels 100 to 150. The image also gets a PointerLog under its object's name, so the name
    // shows up in the expected events.
    eng::UIImage* MakeImage(eng::Canvas* canvas, const std::string& name, eng::Rect r, eng::Color color) {
        eng::GameObject* go = eng::GameObject::Create(name, canvas->transform());
        auto* rt = go->AddComponent<eng::UIRect>();
        // Equal anchors leave no stretch, so sizeDelta below is the whole size and not an amount
        // added to the parent's.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->anchoredPosition = r.position();
        rt->sizeDelta = r.size();
        auto* img = go->AddComponent<eng::UIImage>();
        img->SetColor(color);
        auto* log = go->AddComponent<PointerLog>();
        // The log belongs to the fixture, so this pointer is good only as long as the running
        // test's object.
        log->log = &events;
        return img;
    }
    // Only stores the state. Nothing is reported until a source that returns `state` has been set
    // and Step() has run.
    void Pointer(Vec2 screen, bool down) { state = {screen, down, true}; }
    std::vector<std::string> events;
    eng::PointerState state;
};

TEST_F(UITest, RectsAnchorInsideTheirParentsInCanvasUnits) {
    auto* canvas = MakeCanvas();
    // The scale is pixels per canvas unit: 320 / 0.25 = 1280 and 180 / 0.25 = 720.
    EXPECT_FLOAT_EQ(canvas->rect().width, 1280.0f);
    EXPECT_FLOAT_EQ(canvas->rect().height, 720.0f);
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.25f);
    eng::GameObject* panel = eng::GameObject::Create("Panel", canvas->transform());
    auto* pr = panel->AddComponent<eng::UIRect>();
    pr->anchorMin = {0.5f, 0.5f};
    pr->anchorMax = {0.5f, 0.5f};
    pr->sizeDelta = {200, 100};
    pr->anchoredPosition = {10, 0};
    // The anchor is the canvas centre, (640, 360). Moved by (10, 0) and taken back by half the
    // size, since the pivot is left at the centre, the corner lands on (550, 310).
    EXPECT_EQ(pr->canvasRect(), eng::Rect(640 + 10 - 100, 360 - 50, 200, 100));
    eng::GameObject* child = eng::GameObject::Create("Child", panel->transform());
    auto* cr = child->AddComponent<eng::UIRect>();
    cr->Stretch();
    cr->sizeDelta = {-20, -20};
    // Stretched over the 200×100 panel, a sizeDelta of -20 takes 10 units off each side: 550 + 10,
    // 310 + 10, 200 - 20, 100 - 20.
    EXPECT_EQ(cr->canvasRect(), eng::Rect(560, 320, 180, 80));
    // SetSize asks for the final size whatever the anchors are. On this stretched child a plain
    // sizeDelta of 50 would give a width of 250.
    cr->SetSize({50, 40});
    EXPECT_EQ(cr->size(), Vec2(50, 40));
    // Objects without a rectangle fill their parent.
    eng::GameObject* bare = eng::GameObject::Create("Bare", panel->transform());
    EXPECT_EQ(eng::UIRect::CanvasRectOf(bare), pr->canvasRect());
    EXPECT_EQ(eng::Canvas::Enclosing(bare), canvas);
}

TEST_F(UITest, OverlayCanvasDrawsImagesInHierarchyOrderWithAlpha) {
    // The second frame expects black where the fade image was, so the camera has to clear what the
    // first frame drew.
    MakeCamera();
    auto* canvas = MakeCanvas();
    // In pixels red spans x 0 to 100, green 50 to 150 and fade 200 to 300. Pixel 25 is thus red
    // alone, 75 lies in the overlap and 250 in the fade image.
    MakeImage(canvas, "red", eng::Rect(0, 0, 400, 400), eng::Color(1, 0, 0, 1));
    auto* green = MakeImage(canvas, "green", eng::Rect(200, 0, 400, 400), eng::Color(0, 1, 0, 1));
    auto* fade = MakeImage(canvas, "fade", eng::Rect(800, 0, 400, 400), eng::Color(1, 1, 1, 0.5f));
    Step();
    // Canvas (x, y) is screen pixel (x / 4, y / 4).
    EXPECT_TRUE(test::Close(eng::Display::LastFramePixel(25, 25), eng::Color32(255, 0, 0), 5));
    EXPECT_TRUE(test::Close(eng::Display::LastFramePixel(75, 25), eng::Color32(0, 255, 0), 5));  // later sibling on top
    // White at half alpha over black gives 255 × 0.5, about 128. The tolerance is wider here
    // because the value comes from blending.
    EXPECT_TRUE(test::Close(eng::Display::LastFramePixel(250, 25), eng::Color32(128, 128, 128), 8));
    // Inactive objects and disabled graphics draw nothing.
    green->gameObject()->SetActive(false);
    fade->SetEnabled(false);
    Step();
    // Same pixel as before: with green gone, the red image under it shows again.
    EXPECT_TRUE(test::Close(eng::Display::LastFramePixel(75, 25), eng::Color32(255, 0, 0), 5));
    EXPECT_TRUE(test::Close(eng::Display::LastFramePixel(250, 25), eng::Color32(0, 0, 0), 5));
}

TEST_F(UITest, TextInARectWrapsAtItsWidthAndKnowsItsLines) {
    auto* canvas = MakeCanvas();
    eng::GameObject* go = eng::GameObject::Create("Label", canvas->transform());
    auto* rt = go->AddComponent<eng::UIRect>();
    rt->sizeDelta = {150, 100};
    auto* text = go->AddComponent<eng::UIText>();
    text->SetText("<#FF0000>Press</color> the button to continue with the game");
    EXPECT_GT(text->lineCount(), 1);
    EXPECT_LE(text->preferredSize().x, 150.0f);
    rt->sizeDelta = {2000, 100};
    // Laid out by hand after the width changed, so the line count can be read for the new width
    // without a frame in between.
    text->Relayout();
    EXPECT_EQ(text->lineCount(), 1);
    // Nothing is compared after this frame; it only has to draw the label without failing.
    Step();
}

TEST_F(UITest, PointerEnterExitDownUpOrderAndReleaseGoesToThePressedElement) {
    auto* canvas = MakeCanvas();
    MakeImage(canvas, "A", eng::Rect(0, 0, 200, 200), eng::Color::white());
    MakeImage(canvas, "B", eng::Rect(400, 0, 200, 200), eng::Color::white());
    // The lambda reads the fixture's state at the time of the call, so later calls to Pointer()
    // take effect without setting the source again.
    eng::Pointer::SetSource([this] { return state; });
    // In canvas units these are (100, 100) inside A, (500, 100) inside B, and (1200, 400) outside
    // both.
    const Vec2 overA{25, 25}, overB{125, 25}, nowhere{300, 100};
    // The trailing underscore matters: a local type called Step would hide the fixture's Step(),
    // which the loop below calls.
    struct Step_ {
        Vec2 at;
        bool down;
        std::vector<std::string> expect;
    };
    const std::vector<Step_> script = {
        {nowhere, false, {}},        {overA, false, {"A enter"}},
        {overA, true, {"A down"}},   {overB, true, {"A exit", "B enter"}},  // dragging off A
        {overB, false, {"A up"}},                                           // released over B: A hears it
        {overB, true, {"B down"}},   {overB, false, {"B up"}},
        {nowhere, true, {"B exit"}},  // a press over nothing
        {overA, false, {"A enter"}},  // released elsewhere: nobody is told
    };
    // The rows form one continuous gesture. What is hovered and pressed carries over from row to
    // row, so a row moved or removed changes what the later ones should expect.
    for (std::size_t i = 0; i < script.size(); ++i) {
        SCOPED_TRACE(i);
        events.clear();
        Pointer(script[i].at, script[i].down);
        Step();
        EXPECT_EQ(events, script[i].expect);
    }
    // Relies on the last row of the script having left the pointer over A.
    EXPECT_TRUE(eng::Pointer::IsPointerOver(eng::World::FindByName("A")));
    // Images that are not raycast targets let the pointer through.
    eng::World::FindByName("A")->GetComponent<eng::UIImage>()->raycastTarget = false;
    events.clear();
    // The pointer has not moved, yet A is left: the hovered element is worked out again in the
    // frame and not only on movement.
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"A exit"});
}

TEST_F(UITest, CollidersArePickedThroughTheMainCameraAndUIComesFirst) {
    eng::GameObject* camGo = eng::GameObject::Create("Main");
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<eng::Camera>();
    // Orthographic size is half the view's height, so 90 shows 180 units over 180 pixels, and
    // pixel (160, 90) looks at the world origin.
    cam->SetOrthographicSize(90);  // one world unit per pixel on the 320×180 display
    auto makeBox = [&](const std::string& name, eng::Vec3 at, bool trigger) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<eng::BoxCollider>();
        // A box at the origin covers pixels 150 to 170 across. Along the view its depth of 2 puts
        // the front of "near" at z = -1 and that of "far" at z = 4, so a ray from z = -10 meets
        // "near" first.
        box->SetSize({20, 20, 2});
        box->SetTrigger(trigger);
        go->AddComponent<PointerLog>()->log = &events;
        return go;
    };
    makeBox("near", {0, 0, 0}, true);  // triggers count
    makeBox("far", {0, 0, 5}, false);
    // World x = 40 is pixel 200, the very spot the pointer visits below. If its layer were not
    // skipped, that step would log "ignored enter" as well.
    eng::GameObject* ignored = makeBox("ignored", {40, 0, 0}, false);
    ignored->SetLayer(2);  // IgnoreRaycast
    eng::Pointer::SetSource([this] { return state; });
    const Vec2 centre{160, 90};

    Pointer(centre, false);
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"near enter"});  // the closest collider wins
    EXPECT_TRUE(eng::Pointer::moved()) << "a pointer that appears has moved";
    events.clear();
    Pointer(centre + Vec2(40, 0), true);
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"near exit"});
    events.clear();
    // The press began where nothing could be hit, so letting go over "near" gives an enter but no
    // up.
    Pointer(centre, false);
    Step();
    EXPECT_EQ(events, std::vector<std::string>{"near enter"});

    // A UI element over the same point takes the pointer from the collider.
    auto* canvas = MakeCanvas();
    // In pixels this is x 140 to 180 and y 70 to 110, which covers the centre where the pointer
    // still rests.
    MakeImage(canvas, "button", eng::Rect(560, 280, 160, 160), eng::Color::white());
    events.clear();
    Step();
    // The old object is told it was left before the new one is told it was entered, even across
    // the change from collider to UI.
    EXPECT_EQ(events, (std::vector<std::string>{"near exit", "button enter"}));
    // Something new under a pointer lying still: hovered, though the pointer did not move.
    EXPECT_FALSE(eng::Pointer::moved());
    // One pixel further is still over the button, so only the moved flag can change here.
    Pointer(centre + Vec2(1, 0), false);
    Step();
    EXPECT_TRUE(eng::Pointer::moved());
}

TEST_F(UITest, CameraCanvasDrawsOverItsCameraPictureOnly) {
    eng::GameObject* camGo = eng::GameObject::Create("Screen");
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<eng::Camera>();
    cam->SetBackgroundColor(eng::Color(0, 0, 0, 1));
    cam->SetRect(eng::Rect(0.5f, 0, 0.5f, 1));  // the right half of the display
    eng::GameObject* go = eng::GameObject::Create("Canvas", camGo->transform());
    auto* canvas = go->AddComponent<eng::Canvas>();
    canvas->SetWorldCamera(cam);
    // A full-canvas fade image, as the screen camera's first image child.
    eng::GameObject* img = eng::GameObject::Create("Fade", go->transform());
    img->AddComponent<eng::UIRect>()->Stretch();
    img->AddComponent<eng::UIImage>()->SetColor(eng::Color(0, 0, 1, 1));
    Step();
    // Pixel 240 lies in the camera's right half and has to be blue. Pixel 80 lies in the left half
    // and only has to be something else, so the test makes no claim about what that half shows.
    EXPECT_TRUE(test::Close(eng::Display::LastFramePixel(240, 90), eng::Color32(0, 0, 255), 5));
    EXPECT_FALSE(test::Close(eng::Display::LastFramePixel(80, 90), eng::Color32(0, 0, 255), 5));
    // In pixels: half of the 320 wide display starts at 160, over the full height.
    EXPECT_EQ(canvas->screenRect(), eng::Rect(160, 0, 160, 180));
}

TEST_F(UITest, SlicedImageKeepsItsCornersAndStretchesItsCentre) {
    // A 9×9 frame: a 3-pixel red border around a green centre.
    std::vector<eng::Color32> px(81, eng::Color32(255, 0, 0));
    // Pixels are stored row by row, so (x, y) sits at y * 9 + x. Columns and rows 3 to 5 form the
    // green centre.
    for (int y = 3; y < 6; ++y)
        for (int x = 3; x < 6; ++x) px[std::size_t(y) * 9 + x] = eng::Color32(0, 255, 0);
    auto col = std::make_shared<eng::SpriteCollection>("panel", eng::Texture::FromPixels(9, 9, px.data()), 1.0f);
    eng::SpriteFrame f;
    f.name = "panel";
    f.rect = eng::Rect(0, 0, 9, 9);
    f.sourceSize = {9, 9};
    f.borders = {3, 3, 3, 3};
    col->AddFrame(f);
    MakeCamera();  // clears the display every frame
    auto* canvas = MakeCanvas();
    // 400×200 canvas units are 100×50 pixels. With a border of 3 pixels the right edge is columns
    // 97 to 99, which is why 98 is red and 95 already green below.
    auto* img = MakeImage(canvas, "panel", eng::Rect(0, 0, 400, 200), eng::Color::white());
    img->SetSprite(eng::Sprite{col, 0});
    img->type = eng::UIImage::Type::Sliced;
    img->borderScale = 4.0f;  // 3 sprite pixels → 12 canvas units → 3 screen pixels
    Step();
    auto px2 = [](int x, int y) { return eng::Display::LastFramePixel(x, y); };
    EXPECT_TRUE(test::Close(px2(1, 1), eng::Color32(255, 0, 0), 5));
    EXPECT_TRUE(test::Close(px2(50, 1), eng::Color32(255, 0, 0), 5));   // bottom edge stays 3 px thick
    EXPECT_TRUE(test::Close(px2(50, 5), eng::Color32(0, 255, 0), 5));   // centre starts right after
    EXPECT_TRUE(test::Close(px2(98, 25), eng::Color32(255, 0, 0), 5));  // right edge
    EXPECT_TRUE(test::Close(px2(95, 25), eng::Color32(0, 255, 0), 5));
    // The centre pixel now has to show the cleared background and not the sprite's green.
    img->fillCenter = false;
    Step();
    EXPECT_TRUE(test::Close(px2(50, 25), eng::Color32(0, 0, 0), 5));
}

TEST_F(UITest, ScrollViewStacksLinesAndScrollsToTheBottom) {
    auto* canvas = MakeCanvas();
    eng::GameObject* view = eng::GameObject::Create("Log", canvas->transform());
    auto* vr = view->AddComponent<eng::UIRect>();
    vr->sizeDelta = {600, 100};
    auto* sv = view->AddComponent<eng::ScrollView>();
    eng::GameObject* content = eng::GameObject::Create("Content", view->transform());
    content->AddComponent<eng::UIRect>();
    content->AddComponent<eng::VerticalLayout>();
    // The scroll view is told which object it moves; the lines have to go under this one, where
    // the VerticalLayout stacks them.
    sv->content = content;
    std::vector<eng::UIText*> lines;
    for (int i = 0; i < 12; ++i) {
        eng::GameObject* line = eng::GameObject::Create("line", content->transform());
        line->AddComponent<eng::UIRect>();
        auto* t = line->AddComponent<eng::UIText>();
        t->SetText("log line " + std::to_string(i));
        lines.push_back(t);
    }
    // The rectangles below are read with no frame in between, so this call has to leave the new
    // lines laid out as well as scrolled.
    sv->ScrollToBottom();
    const eng::Rect viewRect = vr->canvasRect();
    const eng::Rect first = eng::UIRect::CanvasRectOf(lines.front()->gameObject());
    const eng::Rect last = eng::UIRect::CanvasRectOf(lines.back()->gameObject());
    // Canvas y grows upwards, so the first line is the higher one: its lower edge is at or above
    // the upper edge of the last, with half a unit of slack.
    EXPECT_GT(first.y, last.yMax() - 0.5f);  // stacked top to bottom
    EXPECT_NEAR(last.y, viewRect.y, 0.5f);   // the newest line sits on the view's bottom edge
    // The first line has been pushed out over the top of the view, which also shows that twelve
    // lines are taller than its 100 units.
    EXPECT_GT(first.yMax(), viewRect.yMax());
    sv->ScrollToTop();
    EXPECT_NEAR(eng::UIRect::CanvasRectOf(lines.front()->gameObject()).yMax(), viewRect.yMax(), 0.5f);
    Step();
}

}  // namespace
