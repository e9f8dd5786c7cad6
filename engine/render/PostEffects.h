// Full-screen effects for cameras, each an ImageEffect drawn through
// ProcessImage. They approximate the looks with what SDL's renderer can do:
// scaled copies, colour modulation and additive blends.
#pragma once

#include <memory>

#include "engine/render/Renderer.h"

namespace eng {

// Bright parts glow: a small copy, darkened by the threshold, spread by scaling
// up and added back.
class BloomEffect final : public ImageEffect {
public:
    float threshold = 0.6f;
    float intensity = 1.0f;
    float blurSize = 1.0f;  // larger: smaller intermediate copies, wider glow
    void ProcessImage(RenderTexture& src, RenderTexture& dst) override;

private:
    std::shared_ptr<RenderTexture> half_, quarter_;
};

// The bloom's copies on SDL's software renderer done in memory, to the pixels SDL's copies give: `src`
// copied into `dst`, then `src` sampled down onto halfW×halfH texels darkened by `keep`, those onto
// quarterW×quarterH, and those grown back over `dst`, added at alpha `glow`. SDL scales and adds each
// pixel of the full-size copy apart; here the glow is worked out once per texel and added a row at a
// time. False, with nothing drawn, on another renderer, for targets of other sizes or formats, or where
// a copy would be unscaled.
bool BloomInMemory(RenderTexture& src, RenderTexture& dst, int halfW, int halfH, int quarterW, int quarterH, Uint8 keep,
                   Uint8 glow);

// Film grain: a tiled noise texture over the picture, moved every frame.
class NoiseEffect final : public ImageEffect {
public:
    float intensity = 0.2f;
    void ProcessImage(RenderTexture& src, RenderTexture& dst) override;

private:
    int frame_ = 0;
};

// Colour grading approximated by a colour modulation of the final image plus a
// saturation blend.
class ColorGradeEffect final : public ImageEffect {
public:
    Color tint = Color::white();
    float brightness = 1.0f;
    float saturation = 1.0f;  // below 1 blends towards grey
    void ProcessImage(RenderTexture& src, RenderTexture& dst) override;
};

// A copy through a material (the alien effects, developer experiments).
class MaterialEffect final : public ImageEffect {
public:
    MaterialPtr material;
    void ProcessImage(RenderTexture& src, RenderTexture& dst) override { Blit(&src, &dst, material.get()); }
};

}  // namespace eng
