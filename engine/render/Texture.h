// Pictures the renderer draws from: textures read into memory and handed to the
// current display on first use, and render textures that cameras draw into. A
// picture is held once: once the display has its copy, the memory copy goes,
// and what effects derive from it (silhouettes, mirrored and recoloured copies)
// is read back from the display's copy. The character sheets are the big ones:
// kept twice, they alone would take more than the rest of a level.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/math/Color.h"

namespace eng {

class Texture {
public:
    enum class Filter { Point, Bilinear };

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    // PNG or JPEG through SDL_image. None (and one log line) when the file is
    // missing, unreadable or larger than maxSize on either side: run-time files
    // may come from the user.
    static std::shared_ptr<Texture> LoadFile(const std::string& path, int maxSize = 4096);
    // A copy of `rgba` (width*height pixels, rows top to bottom).
    static std::shared_ptr<Texture> FromPixels(int width, int height, const Color32* rgba, std::string name = {});
    static std::shared_ptr<Texture> Solid(int width, int height, Color32 fill, std::string name = {});
    // A shared 1x1 white texture: untextured geometry and flat overlays draw with
    // it.
    static Texture* White();

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    Filter filter() const { return filter_; }
    void SetFilter(Filter f);
    Color32 GetPixel(int x, int y) const;  // top-left origin; clear outside
    // True with the colour when every texel of `rect` (top-left origin) has the
    // same one: such a piece draws as a filled rectangle, which the software
    // renderer does many times faster than a copy. Answers are kept per
    // rectangle.
    bool UniformColour(const SDL_Rect& rect, Color32& colour);
    virtual bool isRenderTarget() const { return false; }
    // Every pixel fully opaque: drawn at full alpha it needs no blending, which
    // the software renderer rewards (the full-screen game picture is the big
    // one).
    bool opaque() const { return opaque_; }
    void SetOpaque(bool on) { opaque_ = on; }

    // The texture on the open display, made on first use (and again after the
    // display was reopened). Null when no display is open.
    SDL_Texture* sdl();
    // White copy with the same alpha: flashes, outlines and flat overlays draw
    // with it.
    SDL_Texture* silhouette();
    // What draws texels `src` silhouetted and/or left-right mirrored: a texture
    // and the rectangle in it that shows them. Mirrored sprites draw with these
    // as plain copies, which the software renderer does several times faster
    // than a flipped copy. Small textures derive whole copies; a large one (a
    // character sheet) derives only the pieces drawn, kept while they are used
    // within a budget shared by all textures. None for render textures.
    struct Piece {
        SDL_Texture* texture = nullptr;
        SDL_Rect src{};
        int width = 0, height = 0;  // of `texture`
    };
    Piece Derived(const SDL_Rect& src, bool silhouette, bool mirror);
    bool canMirror() const { return !isRenderTarget(); }
    // Textures whose only copy is the display's take it back into memory: the
    // display calls this before its renderer, and every texture of it, goes.
    static void KeepPixelsOfAll();

    // Read access to the picture wherever it is: the memory copy, or the
    // display's (locked while the view lives).
    class View {
    public:
        explicit View(const Texture& t);
        ~View();
        View(const View&) = delete;
        View& operator=(const View&) = delete;
        bool valid() const { return rgba_ || argb_; }
        Color32 at(int x, int y) const;  // inside the texture

    private:
        const Texture& t_;
        const Color32* rgba_ = nullptr;
        const std::uint32_t* argb_ = nullptr;
        int pitch_ = 0;  // in pixels
    };

    // This picture with the regions of `mask` recoloured. The mask's red channel
    // names the region (region k painted with red = 25·k, 0 = keep); each given
    // region takes its colour over the picture's shading (mid grey shows the
    // colour itself), blended by its strength. Results are cached per picture,
    // mask and colour set, so only a colour change rebuilds one. None for render
    // textures.
    struct Region {
        int index;
        Color color;
        float strength = 1.0f;
    };
    std::shared_ptr<Texture> Recoloured(const Texture& mask, const std::vector<Region>& regions) const;
    std::uint64_t serial() const { return serial_; }

protected:
    Texture();
    std::string name_;
    int width_ = 0, height_ = 0;
    Filter filter_ = Filter::Point;
    bool opaque_ = false;
    std::uint64_t serial_ = 0;     // unique per texture: cache keys never alias a freed one
    std::vector<Color32> pixels_;  // empty once the display holds the only copy
    bool pixelsInDisplay_ = false;
    SDL_Texture* tex_ = nullptr;
    SDL_Texture* sil_ = nullptr;
    SDL_Texture* mir_ = nullptr;
    SDL_Texture* silMir_ = nullptr;
    std::uint32_t gen_ = 0;  // display generation the SDL textures belong to
    // UniformColour's answers by rectangle: bit 32 set for uniform, the colour as RGBA in the low bits.
    std::unordered_map<std::uint64_t, std::uint64_t> uniform_;
    bool Current() const;
    virtual SDL_Texture* Make();
    void TakeBackPixels();
    Texture* prevLive_ = nullptr;
    Texture* nextLive_ = nullptr;
};

// A texture cameras and blits draw into. The depth format is accepted for
// compatibility and ignored: we sort instead of keeping a depth buffer.
class RenderTexture final : public Texture {
public:
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 0, std::string name = {});
    // The render textures content names: a camera draws into one and materials
    // show it under the same name. The first mention makes it (at the size given,
    // else the 640x360 game picture); a later mention with a size resizes it, so
    // the order in which a scene names it does not matter. None for an empty name
    // or a bad size.
    static std::shared_ptr<RenderTexture> Named(std::string_view name, int width = 0, int height = 0);
    // None when no content named it yet.
    static std::shared_ptr<RenderTexture> FindNamed(std::string_view name);
    // New size; the picture is dropped (remade clear on next use).
    bool Resize(int width, int height);
    bool isRenderTarget() const override { return true; }
    // Reads the current content back (rows top to bottom). False when no display
    // is open.
    bool ReadPixels(std::vector<Color32>& out);

private:
    SDL_Texture* Make() override;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace eng
