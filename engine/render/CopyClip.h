// Clipping of SDL copies to what the target shows. SDL's software renderer
// scales a copy that reaches past its target through a scratch surface as large
// as the whole copy, so a picture tweened far past the screen (a pulse grown to
// sixty times its size) costs its full size every frame; cut to the target
// first, a copy costs only what shows.
#pragma once

#include <SDL.h>

#include <array>

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"

namespace eng {

// One piece of a cut copy: texels `src` drawn onto target pixels `dst`.
struct CopyPiece {
    SDL_Rect src;
    SDL_Rect dst;
};
using CopyPieces = std::array<CopyPiece, 9>;

// The pieces of an upright copy of texels `src` onto whole pixels `dst`
// (mirrored along x and/or y) that fall inside `bounds`, each one wholly inside
// it, so that together they show what the whole copy shows there with nearest
// sampling: exactly at whole-number scales, else with texel edges at most a
// pixel apart. A texel cut by the edge becomes a piece of its own, a single
// texel stretched over what remains of it, so the texels inside never slide as
// the copy grows: on each axis a leading cut texel, the whole texels, a
// trailing cut texel. A copy already inside comes back whole, a copy entirely
// outside gives no piece. Returns the number of pieces written to `out`.
int ClipCopy(const SDL_Rect& src, const SDL_Rect& dst, bool flipX, bool flipY, const SDL_Rect& bounds, CopyPieces& out);

// A turned copy (SDL rotates those whole) keeps only the whole texels that can
// show inside `bounds`: the part of the picture drawn on the parallelogram with
// corners bottom-left, bottom-right, top-right, top-left (`corners`) from texels
// `src` (top-left origin) whose bounding box in the picture covers the preimage
// of `bounds`. Writes that texel rectangle and its corners, the same points of
// the target as before; false when no part of the picture can show.
bool ClipTurnedCopy(const SDL_Rect& src, const std::array<Vec2, 4>& corners, const Rect& bounds, SDL_Rect& srcOut,
                    std::array<Vec2, 4>& cornersOut);

}  // namespace eng
