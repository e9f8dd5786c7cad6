// SDL's software triangles drawn the quick way, to the same pixels. SDL's software renderer tests every
// pixel of a triangle's bounding box against its three edges and works each pixel's texel out with two
// divisions; a long slanted quad covers a fraction of its box, and a glyph's texel columns and rows are
// the same all along. These take SDL's own sums (corners cut to whole pixels and counted in half pixels,
// the top-left rule, the texel interpolation) and solve them once per row and per column instead.
#pragma once

#include <SDL.h>

#include <array>
#include <vector>

namespace eng {

class Texture;

// The pixels SDL's software renderer gives the triangle `p` (pixels of the viewport, before SDL cuts them
// to whole ones), as one-pixel-high rows appended to `rows`, clipped to [0, w) × [0, h). False for corners
// so far out that SDL's sums would overflow: those are left to SDL.
bool SoftTriangleRows(const std::array<SDL_FPoint, 3>& p, int w, int h, std::vector<SDL_Rect>& rows);

// The pixels SDL's software renderer covers with SDL_RenderCopyExF of a picture of one colour onto `d`
// (viewport pixels) turned by `degrees` about its centre, mirrored or not, sampled without smoothing (it
// scales the texels onto a scratch surface, turns that into another and blends it back), as rows appended
// to `rows`. False where SDL would not turn it (a whole number of full turns unmirrored) or the sizes are
// out of reach.
bool SoftTurnedRows(const SDL_FRect& d, double degrees, bool mirrored, std::vector<SDL_Rect>& rows);

// SDL_RenderFillRectF of `rect` (viewport pixels) in `colour`, blended (alpha neither 0 nor 255), with the
// pixels SDL's blended fill gives it, its sums worked four pixels at a time: written straight into the
// headless screen, or into the render target drawn on, read back and written again. Only on SDL's software
// renderer at its own scale; false, with nothing drawn, on another screen.
bool BlendFillSoft(SDL_Renderer* sdl, const SDL_FRect& rect, const SDL_Color& colour);

// SDL_RenderFillRectF of `rect` (viewport pixels) in `colour`, unblended, on SDL's software renderer at its
// own scale: the pixels it takes hold the colour, written straight into the headless screen, or into the
// render target drawn on a row at a time, through the cache where SDL's fill writes past it (what is drawn
// next blends onto them). False, with nothing drawn, on another screen.
bool FillSoft(SDL_Renderer* sdl, const SDL_FRect& rect, const SDL_Color& colour);

// SDL_RenderCopy of texels `from` of `tex` (the display copy of `texture`) scaled onto `to` (viewport pixels),
// blended or added as the texture's blend mode, colour and alpha say, written straight into the headless
// screen with the pixels SDL's scaled copy gives it (its nearest sampling and its sums): only a scaled copy
// of 1024 pixels or more wholly inside the viewport and clip, sampled without smoothing, from a picture
// that is not a render target. False, with nothing drawn, where any of that fails.
bool CopyScaledSoft(SDL_Renderer* sdl, SDL_Texture* tex, const Texture& texture, const SDL_Rect& from,
                    const SDL_Rect& to, SDL_BlendMode blend);

// A scaled copy of `w`×`h` texels (ARGB8888, rows one after the other, read back from a render target),
// modulated by `c`, blended or added onto `to` (viewport pixels) of the headless screen with the pixels
// SDL's scaled copy of them gives it: only wholly inside the viewport and clip, and scaled. False, with
// nothing drawn, where any of that fails.
bool BlendScaledOntoScreen(SDL_Renderer* sdl, const Uint32* texels, int w, int h, const SDL_Rect& to, SDL_Color c,
                           SDL_BlendMode blend);

// SDL_RenderCopy of texels `from` of `tex` (a picture's display copy) onto `to` (viewport pixels), blended
// or added as its blend mode, colour and alpha say (unscaled and unmodulated, blended only, with the other
// sums SDL's unscaled blend takes), written with the pixels SDL gives it: straight into the headless screen, or into the
// render target drawn on, read back and written again. Only a copy of 1024 pixels or more wholly inside
// the viewport and clip, on SDL's software renderer at its own scale, scaled only without smoothing.
// False, with nothing drawn, where any of that fails.
bool BlendCopySoft(SDL_Renderer* sdl, SDL_Texture* tex, const SDL_Rect& from, const SDL_Rect& to, SDL_BlendMode blend);

// SDL_RenderCopy of texels `from` of `tex` (the display copy of `texture`) onto `to` (viewport pixels) of the
// headless screen, unscaled, unmodulated and blended, where every one of those texels is clear or opaque:
// SDL's blend leaves a pixel under a clear texel as it was and one under an opaque texel the texel itself,
// which is written straight into the screen. Only a copy of 1024 pixels or more wholly inside the viewport
// and clip, from a picture that is not a render target; whether its texels are clear or opaque is kept per
// picture and rectangle as long as the picture stays the same. False, with nothing drawn, where any of
// that fails.
bool CopyClearOrOpaqueSoft(SDL_Renderer* sdl, SDL_Texture* tex, const Texture& texture, const SDL_Rect& from,
                           const SDL_Rect& to);

// SDL_RenderCopyExF of texels `from` of `tex` (the display copy of `texture`) onto `to` (viewport pixels) turned
// by `degrees` about its centre, mirrored or not, blended or added as its blend mode, colour and alpha say,
// written straight into the headless screen with the pixels SDL gives it: SDL scales the texels onto a
// scratch surface, turns that into another and blends it onto the screen, which is done here in one pass
// with its sampling and its sums. Only a copy of 1024 pixels or more whose turned box lies wholly inside the
// viewport and clip, turned by other than whole quarters, sampled without smoothing, from a picture that is
// not a render target. False, with nothing drawn, where any of that fails.
bool CopyTurnedSoft(SDL_Renderer* sdl, SDL_Texture* tex, const Texture& texture, const SDL_Rect& from,
                    const SDL_FRect& to, double degrees, bool mirrored);

// SDL_RenderGeometry of `vertices` through `indices` with `tex` (the display copy of `texture`) blended (`blend`: blend or add),
// written straight into the headless screen with the pixels SDL would give it: only triangles of one
// colour each whose texels run along the screen's axes (upright glyphs), onto the screen itself, from a
// texture whose memory copy is what SDL holds and whose serial changes with its texels (a glyph atlas). False,
// with nothing drawn, where any of that fails. Glyphs blown up far past the screen (corners out to a million
// pixels) are taken too, only their pixels on the screen sampled: where SDL's own int sums would overflow
// there, these take the sums exact: each pixel the texel SDL interpolates for its centre.
bool BlitSoftTriangles(SDL_Renderer* sdl, SDL_Texture* tex, const Texture& texture,
                       const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, SDL_BlendMode blend);

// SDL_RenderGeometry of the quad `quad` (triangles 0 1 2 and 0 2 3) with `tex`, blended or added, its
// corners of one colour, its texels slanted across the screen or not (a flattened, sheared shadow): written
// with the pixels SDL's software triangles give it, straight into the headless screen or into the render
// target drawn on, read back and written again. Only on SDL's software renderer at its own scale, from a
// streaming texture that is not tinted or faded itself, with texel coordinates inside it. False, with
// nothing drawn, where any of that fails.
bool BlitSoftQuad(SDL_Renderer* sdl, SDL_Texture* tex, const std::array<SDL_Vertex, 4>& quad, SDL_BlendMode blend);

}  // namespace eng
