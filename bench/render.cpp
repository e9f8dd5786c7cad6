// Cost of drawing a crowded scene in the headless software renderer: 300
// animated sprites with 256×256 frames (trimmed to their silhouettes) drawn by
// the game camera at 640×360 into a render texture, which the screen camera
// scales up to 1280×720. BM_PlainCopy draws the same sprites with bare
// SDL_RenderCopyEx calls, so the difference between the two is what our layer
// (sorting, projection, animators, effect programs) costs on top of SDL itself.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"

namespace {

constexpr int kSprites = 300;
constexpr int kFrames = 8;

// Eight 256×256 frames of a figure-sized ellipse that breathes a little,
// trimmed to what is visible.
eng::CollectionPtr MakeAtlas() {
    const int fw = 256, fh = 256;
    std::vector<eng::SpriteFrame> frames;
    std::vector<std::vector<eng::Color32>> pics;
    int atlasW = 0, atlasH = 0;
    for (int i = 0; i < kFrames; ++i) {
        float rx = 60 + 6 * std::sin(i * 0.8f), ry = 100;
        int w = int(2 * rx) + 1, h = int(2 * ry) + 1;
        std::vector<eng::Color32> px(std::size_t(w) * h, eng::Color32(0, 0, 0, 0));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                float dx = (x - rx) / rx, dy = (y - ry) / ry;
                if (dx * dx + dy * dy <= 1.0f)
                    px[std::size_t(y) * w + x] = eng::Color32(std::uint8_t(80 + i * 20), 120, 220, 255);
            }
        eng::SpriteFrame f;
        f.name = "walk_" + std::to_string(i);
        f.rect = eng::Rect(float(atlasW), 0, float(w), float(h));
        f.sourceSize = {float(fw), float(fh)};
        f.offset = {128 - rx, 200 - 2 * ry};
        f.pivot = {128, 200};
        frames.push_back(f);
        pics.push_back(std::move(px));
        atlasW += w + 1;
        atlasH = std::max(atlasH, h);
    }
    std::vector<eng::Color32> atlas(std::size_t(atlasW) * atlasH, eng::Color32(0, 0, 0, 0));
    for (int i = 0; i < kFrames; ++i) {
        const eng::Rect& r = frames[i].rect;
        for (int y = 0; y < int(r.height); ++y)
            for (int x = 0; x < int(r.width); ++x)
                atlas[std::size_t(y) * atlasW + int(r.x) + x] = pics[i][std::size_t(y) * int(r.width) + x];
    }
    auto c =
        std::make_shared<eng::SpriteCollection>("bench", eng::Texture::FromPixels(atlasW, atlasH, atlas.data()), 20.0f);
    for (auto& f : frames) c->AddFrame(f);
    return c;
}

struct Placement {
    eng::Vec3 pos;
    bool flip;
    int startFrame;
};

std::vector<Placement> Layout() {
    eng::Rng rng(7);
    std::vector<Placement> out;
    for (int i = 0; i < kSprites; ++i)
        out.push_back({{rng.Float(-16, 16), rng.Float(-12, 4), rng.Float(-5, 5)}, rng.Bool(), rng.Int(0, kFrames)});
    return out;
}

void OpenDisplay() {
    eng::DisplayOptions o;
    o.width = 1280;
    o.height = 720;
    o.headless = true;
    eng::Display::Open(o);
}

void BM_EngineScene(benchmark::State& state) {
    eng::World::ResetForTests();
    OpenDisplay();
    auto atlas = MakeAtlas();
    auto lib = std::make_shared<eng::AnimationLibrary>("bench");
    eng::SpriteClip walk;
    walk.name = "walk";
    walk.fps = 12;
    for (int i = 0; i < kFrames; ++i) walk.frames.push_back({atlas, i, "", false, "", 0, 0});
    lib->AddClip(walk);

    // The game camera draws the world into the 640×360 picture...
    auto picture = eng::RenderTexture::Create(640, 360);
    auto* gameCam = eng::GameObject::Create("GameCamera");
    gameCam->transform()->SetPosition({0, 0, -20});
    auto* cam = gameCam->AddComponent<eng::Camera>();
    cam->SetOrthographicSize(9);
    cam->SetTargetTexture(picture);
    cam->SetCullingMask(1u << 0);
    // ...and the screen camera shows it scaled to 1280×720.
    auto* screenCam = eng::GameObject::Create("ScreenCamera");
    screenCam->transform()->SetPosition({0, 0, -10});
    auto* sc = screenCam->AddComponent<eng::Camera>();
    sc->SetOrthographicSize(18);
    sc->SetDepth(1);
    sc->SetCullingMask(1u << 6);
    sc->SetClearFlags(eng::ClearFlags::Nothing);  // the full-screen picture covers everything
    auto* quad = eng::GameObject::Create("ScreenQuad");
    quad->SetLayer(6);
    auto* qs = quad->AddComponent<eng::PlainSprite>();
    qs->SetSprite(eng::Sprite::FromTexture(picture, eng::Rect(0, 0, 640, 360), {0.5f, 0.5f}, 10.0f));

    for (const Placement& p : Layout()) {
        auto* go = eng::GameObject::Create("Hero");
        go->transform()->SetPosition(p.pos);
        auto* s = go->AddComponent<eng::ToolkitSprite>();
        s->SetSprite(atlas, p.startFrame);
        s->SetFlipX(p.flip);
        auto* a = go->AddComponent<eng::SpriteAnimator>();
        a->SetLibrary(lib);
        a->PlayAtFrame("walk", p.startFrame);
    }
    eng::World::Frame(1.0f / 60.0f);
    for (auto _ : state) eng::World::Frame(1.0f / 60.0f);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    eng::World::ResetForTests();
    eng::Display::Close();
}
BENCHMARK(BM_EngineScene)->Unit(benchmark::kMillisecond)->UseRealTime();

// state.range(0) = 1: the same two tricks our layer uses (mirrored atlas copies
// instead of flipped copies), so the comparison shows the cost of the layer
// alone.
void BM_PlainCopy(benchmark::State& state) {
    const bool tricks = state.range(0) != 0;
    OpenDisplay();
    auto atlas = MakeAtlas();
    SDL_Renderer* r = eng::Display::renderer();
    SDL_Texture* tex = atlas->texture()->sdl();
    SDL_Texture* picture = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 640, 360);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    auto layout = Layout();
    // Same draw order as the engine's (far first), precomputed: plain SDL has no
    // sorting of its own.
    std::stable_sort(layout.begin(), layout.end(),
                     [](const Placement& a, const Placement& b) { return a.pos.z > b.pos.z; });
    long long frame = 0;
    for (auto _ : state) {
        SDL_SetRenderTarget(r, picture);
        SDL_SetRenderDrawColor(r, 48, 77, 120, 255);
        SDL_RenderClear(r);
        for (const Placement& p : layout) {
            const eng::SpriteFrame* f = atlas->GetFrame(int((p.startFrame + frame / 5) % kFrames));
            SDL_Rect src{int(f->rect.x), int(f->rect.y), int(f->rect.width), int(f->rect.height)};
            float left = p.flip ? f->pivot.x - (f->offset.x + f->rect.width) : f->offset.x - f->pivot.x;
            SDL_FRect dst{320 + p.pos.x * 20 + left, 180 - p.pos.y * 20 - (f->pivot.y - f->offset.y), f->rect.width,
                          f->rect.height};
            if (tricks && p.flip) {
                const eng::Texture::Piece piece = atlas->texture()->Derived(src, false, true);
                SDL_RenderCopyF(r, piece.texture, &piece.src, &dst);
            } else {
                SDL_RenderCopyExF(r, tex, &src, &dst, 0.0, nullptr, p.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
            }
        }
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderCopy(r, picture, nullptr, nullptr);
        SDL_RenderPresent(r);
        ++frame;
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    SDL_DestroyTexture(picture);
    eng::Display::Close();
}
BENCHMARK(BM_PlainCopy)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
