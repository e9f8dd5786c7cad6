// What the ninja's kick and step attack share: the clip itself shows the lunge, so the drawing is let go
// of the character while the attack plays, the body slides under it to keep the hit areas on the foot,
// and at the end the body is put where the clip ends and the drawing taken back.
#pragma once

#include "engine/core/math/Vector.h"

namespace zot {

class Character;

namespace ninjalunge {

// +1 facing right (or straight on), -1 facing left.
float SideOf(Character* c);
// The side its drawing shows (the drawer's side; the facing when it has no drawer).
float DrawnSide(Character* c);
// Frees the drawing from the character (it stays where it is drawn) and locks the facing.
void Detach(Character* c);
// Takes the drawing back at the character's feet and gives the facing back to the AI.
void Attach(Character* c);
// Slides the body along x without asking the navigation mesh: the end snap puts it back on.
void Slide(Character* c, float side, float speed);
// The start of a lunge: where the body stands now, kept in `startPosition`, and the drawing let go.
void Start(Character* c, eng::Vec3& startPosition);
// One frame of a lunge: the facing held to `side` and the body slid under the drawing.
void Step(Character* c, float side, float speed);
// Puts the body `offset` (for a character drawn facing right) from `start`, mirrored by the side its
// drawing shows, on the navigation mesh.
void PlaceAtEnd(Character* c, const eng::Vec3& start, const eng::Vec3& offset);

}  // namespace ninjalunge
}  // namespace zot
