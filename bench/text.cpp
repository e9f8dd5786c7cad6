// Cost of re-laying out the HUD's texts every frame: 200 text meshes, a mix of
// short rich strings (scores with colour runs, button prompts with inline
// sprites, counters) and a few wrapped sentences, each given a new text every
// frame so every one parses and lays out again. BM_LayoutOnly does the same
// with the parser and layout engine directly, without components.
#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Sprite.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"

namespace {

// A multiple of five, so each of the five shapes in HudText gets exactly 40 texts. The label set
// in BM_HudTextMeshes is fixed text and has to change together with this number.
constexpr int kTexts = 200;

// The seven frames share one white 16 by 16 rectangle and differ only in name. These are the names
// HudText puts in its sprite tags, so a new tag there needs an entry here.
std::shared_ptr<eng::SpriteAsset> Glyphs() {
    std::vector<eng::Color32> px(16 * 16, eng::Color32(255, 255, 255, 255));
    auto col = std::make_shared<eng::SpriteCollection>("glyphs", eng::Texture::FromPixels(16, 16, px.data()), 1.0f);
    for (const char* n : {"Xbox_A", "Xbox_B", "P1", "P2", "groupBegin", "groupEnd", "groupPlus"}) {
        eng::SpriteFrame f;
        f.name = n;
        f.rect = eng::Rect(0, 0, 16, 16);
        f.sourceSize = {16, 16};
        col->AddFrame(f);
    }
    return eng::SpriteAsset::FromCollection(col);
}

// Pads on the left with zeros and never cuts: 7 at width 2 gives "07", 123 at width 2 stays "123".
// The buffer holds the longest 32-bit int, 11 characters with its sign, so the error code of
// to_chars is not looked at.
std::string Number(int v, int width) {
    char buf[16];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, r.ptr);
    return int(s.size()) < width ? std::string(std::size_t(width) - s.size(), '0') + s : s;
}

// The text of HUD string i in frame f.
std::string HudText(int i, int f) {
    switch (i % 5) {
        case 0: {
            // The value has at most six digits and is padded to seven, so the split gives four and
            // three characters. With i = 5 and f = 1 it is 37 + 505 = 542, shown as "0000" and
            // "542" in two colours.
            std::string n = Number((f * 37 + i * 101) % 1000000, 7);
            return "<#AA7100>" + n.substr(0, 4) + "<#FFD300>" + n.substr(4);
        }
        case 1: return "x " + Number((f + i) % 10, 1);
        case 2: return "Press <sprite name=\"Xbox_A\"> to join <sprite name=\"P" + Number(1 + (f + i) % 2, 1) + "\">";
        case 3: return Number((f / 60 + i) % 60, 2) + ":" + Number(f % 60, 2);
        default:
            return "Hold <nobr><sprite name=\"groupBegin\"><sprite name=\"Xbox_A\"><sprite name=\"groupPlus\">"
                   "<sprite name=\"Xbox_B\"><sprite name=\"groupEnd\"></nobr> to throw the barrel at the "
                   "#" +
                   Number(f % 100, 2) + " enemy";
    }
}

void BM_HudTextMeshes(benchmark::State& state) {
    eng::World::ResetForTests();
    eng::SpriteAsset::SetDefault(Glyphs());
    std::vector<eng::TextMesh*> texts;
    for (int i = 0; i < kTexts; ++i) {
        auto* t = eng::GameObject::Create("hud")->AddComponent<eng::RichTextMesh>();
        t->SetFontSize(16);
        if (i % 5 == 4) t->SetWrapWidth(300.0f);
        texts.push_back(t);
    }
    int frame = 0;
    // Strings are built while the timer is paused, so the time covers SetText and lineCount but
    // not HudText.
    std::vector<std::string> next(kTexts);
    for (auto _ : state) {
        state.PauseTiming();
        ++frame;
        for (int i = 0; i < kTexts; ++i) next[std::size_t(i)] = HudText(i, frame);
        state.ResumeTiming();
        int lines = 0;
        for (int i = 0; i < kTexts; ++i) {
            texts[std::size_t(i)]->SetText(next[std::size_t(i)]);
            // Reading the count inside the timed part includes the layout even if SetText puts it
            // off.
            lines += texts[std::size_t(i)]->lineCount();
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetLabel("200 strings per frame");
    eng::World::ResetForTests();
}
BENCHMARK(BM_HudTextMeshes)->Unit(benchmark::kMicrosecond);

void BM_LayoutOnly(benchmark::State& state) {
    auto asset = Glyphs();
    eng::FontAtlas* atlas = eng::Font::Default()->AtSize(16);
    eng::ParsedText parsed;
    eng::TextLayout layout;
    // The settings take a raw pointer to the sprites, so the asset must live as long as the loop.
    // The parsed text and the layout sit outside the loop and are reused for every string.
    eng::LayoutSettings st;
    st.sprites = asset.get();
    int frame = 0;
    std::vector<std::string> next(kTexts);
    for (auto _ : state) {
        state.PauseTiming();
        ++frame;
        for (int i = 0; i < kTexts; ++i) next[std::size_t(i)] = HudText(i, frame);
        state.ResumeTiming();
        for (int i = 0; i < kTexts; ++i) {
            // Same font size and wrap width as in BM_HudTextMeshes, so the two results can be
            // compared.
            st.wrapWidth = i % 5 == 4 ? 300.0f : 0.0f;
            eng::RichText::Parse(next[std::size_t(i)], true, false, parsed);
            layout.Build(parsed, *atlas, st);
            benchmark::DoNotOptimize(layout.lineCount);
        }
    }
}
BENCHMARK(BM_LayoutOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
