// What cameras draw: the common Renderer component (material, sorting, bounds,
// visibility), sorting groups, the sorting-layer table, and the draw context
// renderers emit their geometry through. There is no depth buffer: each camera
// sorts its renderers by sorting layer, then view depth (far first, biased by
// the material's "_ZOffset"), then sorting order, then creation order, with
// sorting groups sorting as one unit, and draws them back to front.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/math/Bounds.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Mat4.h"
#include "engine/core/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace eng {

class Renderer;

// The content list of sorting layers; earlier names draw first. "Default" is
// always present.
class SortingLayers {
public:
    static void SetNames(std::vector<std::string> names);
    // Reads the content list again on next use (after the content root changed).
    static void Reload();
    static const std::vector<std::string>& Names();
    // -1 when unknown.
    static int IndexOf(std::string_view name);
    // The object layer whose renderers sort flat (layer and order only): the
    // screen picture and the HUD.
    static int screenLayer();
    static void SetScreenLayer(int layer);
};

enum class ShadowCasting { Off, On, ShadowsOnly };

// SDL's blend mode for an overlay's.
SDL_BlendMode SdlBlend(Blend blend);

// Geometry emitted by renderers, already in target pixels (origin top-left, as
// SDL wants it).
struct DrawContext {
    Camera* camera = nullptr;
    SDL_Renderer* sdl = nullptr;
    Mat4 viewProjection;
    Mat4 view;                                // the camera's world-to-camera matrix, kept for depths
    float depthSign = 1.0f;                   // -1 when that matrix points z backwards
    Rect viewport;                            // target pixels, origin top-left
    float time = 0.0f;                        // unscaled seconds: blinking and pulsing effects
    Color light{1, 1, 1, 1};                  // light factor of the renderer being drawn (LIT shaders)
    const Material* forceMaterial = nullptr;  // replaces the renderer's material (shadows-only copies)

    // World point to target pixels (origin top-left); z is the depth in front of
    // the camera.
    Vec3 ToPixels(const Vec3& world) const;
    float DepthOf(const Vec3& world) const { return depthSign * view.MultiplyPoint3x4(world).z; }
    // Pixels per world unit at a world point, measured along the camera's screen
    // x axis.
    float PixelsPerUnit(const Vec3& world) const;

    // A textured quad through the material's effect program. `corners` are world
    // points bottom-left, bottom-right, top-right, top-left of the picture; `src`
    // is the texel rectangle (top-left origin).
    void DrawSprite(Texture* texture, const Rect& src, const std::array<Vec3, 4>& corners, const Color& tint,
                    const Material* material);
    // The same in target pixels.
    void DrawSpritePixels(Texture* texture, const Rect& src, std::array<Vec2, 4> corners, const Color& tint,
                          const Material* material);
    // A scrolled or repeated picture: `src` (texels) may reach past `wrap` and
    // wraps around inside it, drawn as pieces through the material's effect
    // program.
    void DrawWrapped(Texture* texture, const Rect& src, const Rect& wrap, const std::array<Vec2, 4>& corners,
                     const Color& tint, const Material* material);
    // Whether DrawSpritePixels of these texels onto `corners` overwrites every pixel of the viewport:
    // an opaque picture through the plain sprite program, upright and unflipped, reaching past every
    // edge. False whenever in doubt.
    bool PictureCovers(Texture& texture, const Rect& src, const std::array<Vec2, 4>& corners, const Color& tint,
                       const Material* material) const;
    // World corners to target pixels; false when a corner lies behind a
    // perspective camera.
    bool ProjectQuad(const std::array<Vec3, 4>& world, std::array<Vec2, 4>& px) const;
    bool wrapping = false;  // inside DrawWrapped: the pieces are final, nothing moves them again
    // One raw pass: no effect program. Axis-aligned (and rotated) rectangles go
    // through SDL's copy path, anything else through SDL_RenderGeometry. With
    // `uniform`, the colour every texel of `src` has, an axis-aligned rectangle
    // is filled instead, to the same pixels.
    void Quad(SDL_Texture* texture, int texW, int texH, const Rect& src, const std::array<Vec2, 4>& corners,
              const Color& color, SDL_BlendMode blend, const Color32* uniform = nullptr);
    // An additive ring around a viewport point, `progress` (0..1) of the way out to
    // the farthest corner of `corners`, kept inside their bounding rectangle.
    void Ring(const Vec4& viewportCentre, float progress, const Color& colour, const std::array<Vec2, 4>& corners);
    // Untextured triangles in target pixels.
    void Triangles(const std::vector<SDL_Vertex>& vertices, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
};

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    // The material the renderer draws with: its own instance when one was made,
    // else the shared one.
    const Material* activeMaterial() const;
    const MaterialPtr& sharedMaterial() const { return shared_; }
    void SetSharedMaterial(MaterialPtr m);
    // The renderer's own instance, made on first access as a copy of the shared
    // material and named shared name + " (Instance)".
    Material* material();
    bool hasMaterialInstance() const { return instance_ != nullptr; }
    void SetMaterial(MaterialPtr m);
    // Every slot; slot 0 is the one drawn.
    std::vector<MaterialPtr> materials() const;
    void SetMaterials(std::vector<MaterialPtr> list);

    const std::string& sortingLayerName() const { return layerName_; }
    void SetSortingLayerName(std::string name);
    // Position of the layer in the content list (0 when the name is unknown).
    int sortingLayerIndex() const;
    int sortingOrder() const { return order_; }
    void SetSortingOrder(int order) { order_ = order; }
    ShadowCasting shadowCastingMode() const { return shadowCasting_; }
    void SetShadowCastingMode(ShadowCasting m) { shadowCasting_ = m; }
    bool receiveShadows() const { return receiveShadows_; }
    void SetReceiveShadows(bool on) { receiveShadows_ = on; }

    // World box of what is drawn; local bounds come from the geometry unless set.
    Bounds bounds() const;
    Bounds localBounds() const { return hasLocalBounds_ ? localBoundsSet_ : ComputeLocalBounds(); }
    void SetLocalBounds(const Bounds& b) {
        localBoundsSet_ = b;
        hasLocalBounds_ = true;
    }
    void ResetLocalBounds() { hasLocalBounds_ = false; }

    // Drawn by any camera in the last rendered frame.
    bool WasVisible() const;
    bool isVisible() const { return WasVisible(); }

    // Drawing (engine use): emit the geometry for one camera.
    virtual void Draw(DrawContext& ctx) = 0;
    // Whether Draw would overwrite every pixel of the camera's viewport with opaque texels (a screen
    // picture): the camera's clear under it is then left out. False whenever in doubt.
    virtual bool CoversViewport(const DrawContext&) const { return false; }
    // Where the renderer sits for depth sorting.
    virtual Vec3 SortPoint() const;
    static const std::vector<Renderer*>& All();
    std::uint64_t sortSeq() const { return seq_; }
    void MarkDrawn(std::int64_t frame) { lastDrawnFrame_ = frame; }

protected:
    virtual Bounds ComputeLocalBounds() const { return Bounds({0, 0, 0}, {0, 0, 0}); }

private:
    MaterialPtr shared_;
    MaterialPtr instance_;
    std::vector<MaterialPtr> extra_;  // slots beyond the first
    std::string layerName_ = "Default";
    int order_ = 0;
    ShadowCasting shadowCasting_ = ShadowCasting::On;
    bool receiveShadows_ = true;
    Bounds localBoundsSet_;
    bool hasLocalBounds_ = false;
    std::uint64_t seq_ = 0;               // creation order: the last sorting tie-break
    std::int64_t lastDrawnFrame_ = -100;  // render-frame number
    std::size_t allIndex_ = 0;
    static const bool registered_;  // class registration with the content fields above
};

// Its subtree sorts as one unit at this object's depth with this order; inside,
// the usual rules apply.
class SortGroup final : public Component {
public:
    int sortingOrder() const { return order_; }
    void SetSortingOrder(int o) { order_ = o; }
    const std::string& sortingLayerName() const { return layerName_; }
    void SetSortingLayerName(std::string name);
    int sortingLayerIndex() const;

private:
    int order_ = 0;
    std::string layerName_ = "Default";
    static const bool registered_;
};

// A full-screen effect on a camera: after the camera drew into `src`,
// ProcessImage must fill `dst`.
class ImageEffect : public Component {
public:
    virtual void ProcessImage(RenderTexture& src, RenderTexture& dst);
};

// Turns every effect of type T on the camera's object on or off.
template <class T>
void EnableEffect(Camera* camera, bool on) {
    if (!camera) return;
    for (T* e : camera->gameObject()->template GetComponents<T>()) e->SetEnabled(on);
}

// Full copy of src into dst (null dst: the display), optionally through a
// material's effect program.
void Blit(Texture* src, RenderTexture* dst, const Material* material = nullptr);

// Lighting of LIT materials: ambient plus each light in range.
class Lighting {
public:
    static Color ambient();
    static void SetAmbient(const Color& c);
};

// The frame's render phase: cameras by depth, each PreCull → sort → draw →
// image effects → rendered events, then the before-present listeners (screen-space UI, debug
// GUI), then present.
class RenderPipeline {
public:
    // Installs the render pass in the frame (done by Display::Open; harmless to
    // repeat).
    static void Install();
    // Runs the render phase now (the frame's hook calls it).
    static void RenderFrame();
    // Renders one camera into its target now.
    static void RenderCamera(Camera& camera);
    // Off: each frame still runs the cameras' pre-cull and marks what they see (visibility answers
    // stay the same), but draws nothing, raises no draw events and presents nothing. For runs nobody
    // looks at; on by default and at every reset.
    static void SetDrawing(bool on);
    static bool drawing();
    // With drawing on, only every `frames`-th frame is drawn (1, the default: every one); the frames
    // between cull as with drawing off. A long run that must draw its level, but whose every frame
    // nobody looks at, draws a quarter of them at a quarter of the cost.
    static void SetDrawInterval(int frames);
    // Raised after every camera drew, before the frame is presented.
    static Event<>& onBeforePresent();
    // Raised after each camera drew (after its own onPostRender), with the
    // render target still the camera's own.
    static Event<Camera*>& onCameraRendered();
    // Frames rendered since start (the clock of WasVisible).
    static std::int64_t frame();
    // Renderers the last RenderCamera drew, in drawing order (tests and tools
    // look at it).
    static const std::vector<Renderer*>& lastDrawOrder();
};

}  // namespace eng
