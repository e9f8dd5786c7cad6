// World-space debug drawing: the queue of shapes, their lifetimes, and the
// render-phase pass that draws them into the game camera's picture as soon as
// that camera has drawn, under whatever later cameras put on top.
#include "engine/render/DebugDraw.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/math/Mat4.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

#if defined(ZOT_DEVELOPMENT) || !defined(NDEBUG)
constexpr bool kOnByDefault = true;
#else
constexpr bool kOnByDefault = false;
#endif

// Enough for any honest debugging session; a runaway loop that queues long-
// lived lines every frame stops here instead of eating the machine.
constexpr std::size_t kMaxSegments = 1u << 20;
constexpr int kCircleSegments = 32;

struct Segment {
    Vec3 a, b;
    Color colour;
    double expiry;      // unscaled time after which it is dropped
    bool seen = false;  // went through a render phase: drawn at least once
};

struct DrawState {
    bool enabled = kOnByDefault;
    std::vector<Segment> segments;
    Ref<Camera> forced;
    bool warnedFull = false;
    bool installed = false;
    // Per frame: the game camera chosen before any camera drew, so a PreCull that
    // retags cameras cannot move the shapes mid-frame.
    Ref<Camera> drawFor;
    bool pending = false;  // chosen and not drawn yet
};

DrawState& S() {
    static DrawState s;
    static bool registered = [] {
        Statics::Register([] {
            DrawState& st = S();
            st.enabled = kOnByDefault;
            st.segments.clear();
            st.forced.Reset();
            st.warnedFull = false;
            st.drawFor.Reset();
            st.pending = false;
        });
        return true;
    }();
    (void)registered;
    return s;
}

bool Finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void DrawPending() {
    DrawState& s = S();
    if (!s.pending) return;
    s.pending = false;
    if (Camera* c = s.drawFor.Get()) DebugDraw::DrawInto(*c);
}

Camera* GameCamera() {
    if (Camera* c = S().forced.Get()) return c;
    std::vector<Camera*> order = Camera::AllInDrawOrder();
    for (Camera* c : order)
        if (c->gameObject()->CompareTag("GameCamera")) return c;
    if (Camera* c = Camera::main()) return c;
    return order.empty() ? nullptr : order.front();
}

// Before the pipeline draws: decide where this frame's shapes go.
void BeforeRender() {
    DrawState& s = S();
    s.pending = false;
    s.drawFor.Reset();
    if (!s.enabled || s.segments.empty() || !Display::isOpen()) return;
    Camera* cam = GameCamera();
    if (!cam || !cam->isActiveAndEnabled()) return;
    s.drawFor = cam;
    s.pending = true;
}

// After the pipeline presented (or skipped the frame): drop what has had its
// time.
void AfterRender() {
    DrawState& s = S();
    s.pending = false;
    s.drawFor.Reset();
    const double now = Time::UnscaledNow();
    for (Segment& seg : s.segments) seg.seen = true;
    std::erase_if(s.segments, [now](const Segment& seg) { return seg.expiry <= now; });
}

void Install() {
    DrawState& s = S();
    if (s.installed) return;
    s.installed = true;
    World::AddHook(Phase::Render, BeforeRender, -1000);
    World::AddHook(Phase::Render, AfterRender, 1000);
    RenderPipeline::onCameraRendered().Add([](Camera* cam) {
        if (cam && cam == S().drawFor.Get()) DrawPending();
    });
}

void Push(const Vec3& a, const Vec3& b, const Color& colour, float seconds) {
    DrawState& s = S();
    if (!s.enabled) return;
    if (!Finite(a) || !Finite(b)) return;
    if (s.segments.size() >= kMaxSegments) {
        if (!s.warnedFull) Log::Warning("DebugDraw: too many shapes queued; new ones are dropped");
        s.warnedFull = true;
        return;
    }
    Install();
    const double life = std::isfinite(seconds) && seconds > 0.0f ? double(seconds) : 0.0;
    s.segments.push_back({a, b, colour, Time::UnscaledNow() + life, false});
}

// Any two unit vectors spanning the plane with normal n.
void PlaneAxes(const Vec3& n, Vec3& u, Vec3& v) {
    Vec3 helper = std::fabs(n.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
    u = Vec3::Cross(n, helper).Normalized();
    v = Vec3::Cross(n, u).Normalized();
}

void CircleAxes(const Vec3& c, float r, const Vec3& u, const Vec3& v, const Color& colour, float seconds) {
    constexpr float kStep = 6.2831853f / kCircleSegments;
    Vec3 prev = c + u * r;
    for (int i = 1; i <= kCircleSegments; ++i) {
        float t = kStep * float(i);
        Vec3 p = c + u * (r * std::cos(t)) + v * (r * std::sin(t));
        Push(prev, p, colour, seconds);
        prev = p;
    }
}

// Liang-Barsky in clip space: keeps the part of the segment with |x|, |y| <= w
// and w above a small positive bound, so points behind a perspective camera
// never flip onto the screen and far-away ends never overflow pixel numbers.
bool ClipSegment(Vec4& p, Vec4& q) {
    constexpr float kMinW = 1e-5f;
    float t0 = 0.0f, t1 = 1.0f;
    auto edge = [&](float dp, float dq) {
        // dp, dq: signed distances of the ends to one plane (inside when >= 0).
        if (dp < 0 && dq < 0) return false;
        if (dp >= 0 && dq >= 0) return true;
        float t = dp / (dp - dq);
        if (dp < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (!edge(p.w - kMinW, q.w - kMinW)) return false;
    if (!edge(p.w - p.x, q.w - q.x)) return false;
    if (!edge(p.w + p.x, q.w + q.x)) return false;
    if (!edge(p.w - p.y, q.w - q.y)) return false;
    if (!edge(p.w + p.y, q.w + q.y)) return false;
    Vec4 d{q.x - p.x, q.y - p.y, q.z - p.z, q.w - p.w};
    Vec4 np{p.x + d.x * t0, p.y + d.y * t0, p.z + d.z * t0, p.w + d.w * t0};
    Vec4 nq{p.x + d.x * t1, p.y + d.y * t1, p.z + d.z * t1, p.w + d.w * t1};
    p = np;
    q = nq;
    return true;
}

Uint8 U8(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

bool DebugDraw::enabled() { return S().enabled; }

void DebugDraw::SetEnabled(bool on) {
    DrawState& s = S();
    s.enabled = on;
    if (!on) s.segments.clear();
}

void DebugDraw::Line(const Vec3& a, const Vec3& b, const Color& colour, float seconds) { Push(a, b, colour, seconds); }

void DebugDraw::Ray(const Vec3& origin, const Vec3& direction, const Color& colour, float seconds) {
    Push(origin, origin + direction, colour, seconds);
}

void DebugDraw::Box(const Vec3& center, const Vec3& size, const Color& colour, float seconds, const Quat& rotation) {
    if (!S().enabled) return;
    const Vec3 h = size * 0.5f;
    Vec3 c[8];
    for (int i = 0; i < 8; ++i) {
        Vec3 local{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        c[i] = center + rotation * local;
    }
    // Corners differ in one bit per edge.
    for (int i = 0; i < 8; ++i)
        for (int bit = 1; bit < 8; bit <<= 1)
            if (!(i & bit)) Push(c[i], c[i | bit], colour, seconds);
}

void DebugDraw::Circle(const Vec3& center, float radius, const Color& colour, float seconds, const Vec3& normal) {
    if (!S().enabled || !(radius > 0.0f) || !std::isfinite(radius)) return;
    Vec3 n = normal.Normalized();
    if (n.SqrLength() == 0.0f) n = Vec3(0, 0, 1);
    Vec3 u, v;
    PlaneAxes(n, u, v);
    CircleAxes(center, radius, u, v, colour, seconds);
}

void DebugDraw::Sphere(const Vec3& center, float radius, const Color& colour, float seconds) {
    if (!S().enabled || !(radius > 0.0f) || !std::isfinite(radius)) return;
    CircleAxes(center, radius, Vec3(1, 0, 0), Vec3(0, 1, 0), colour, seconds);
    CircleAxes(center, radius, Vec3(1, 0, 0), Vec3(0, 0, 1), colour, seconds);
    CircleAxes(center, radius, Vec3(0, 1, 0), Vec3(0, 0, 1), colour, seconds);
}

void DebugDraw::Clear() { S().segments.clear(); }

std::size_t DebugDraw::pendingSegments() { return S().segments.size(); }

void DebugDraw::SetCamera(Camera* camera) { S().forced = camera; }

Camera* DebugDraw::camera() { return GameCamera(); }

void DebugDraw::DrawInto(Camera& cam) {
    DrawState& s = S();
    SDL_Renderer* sdl = Display::renderer();
    if (!sdl || !s.enabled || s.segments.empty()) return;
    RenderTexture* rt = cam.targetTexture().get();
    SDL_Texture* target = rt ? rt->sdl() : nullptr;
    if (rt && !target) return;
    const int th = rt ? rt->height() : Display::height();

    SDL_Texture* previous = SDL_GetRenderTarget(sdl);
    SDL_SetRenderTarget(sdl, target);
    // The same viewport the camera drew its picture in.
    Rect pr = cam.pixelRect();
    SDL_Rect vp{int(std::lround(pr.x)), int(std::lround(th - (pr.y + pr.height))), int(std::lround(pr.width)),
                int(std::lround(pr.height))};
    SDL_RenderSetViewport(sdl, &vp);
    SDL_Rect clip{0, 0, vp.w, vp.h};
    SDL_RenderSetClipRect(sdl, &clip);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);

    const Mat4 viewProjection = cam.projectionMatrix() * cam.worldToCameraMatrix();
    const double now = Time::UnscaledNow();
    const float w = float(vp.w), h = float(vp.h);
    for (const Segment& seg : s.segments) {
        if (seg.seen && seg.expiry <= now) continue;
        Vec4 p = viewProjection * Vec4(seg.a, 1.0f);
        Vec4 q = viewProjection * Vec4(seg.b, 1.0f);
        if (!ClipSegment(p, q)) continue;
        const float x0 = (p.x / p.w + 1.0f) * 0.5f * w, y0 = (1.0f - p.y / p.w) * 0.5f * h;
        const float x1 = (q.x / q.w + 1.0f) * 0.5f * w, y1 = (1.0f - q.y / q.w) * 0.5f * h;
        SDL_SetRenderDrawColor(sdl, U8(seg.colour.r), U8(seg.colour.g), U8(seg.colour.b), U8(seg.colour.a));
        SDL_RenderDrawLineF(sdl, x0, y0, x1, y1);
    }
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_RenderSetViewport(sdl, nullptr);
    SDL_SetRenderTarget(sdl, previous);
}

}  // namespace eng
