// A thing of a level that tells the player's view (PlayerView.h) what a player sees of it, so that the view
// reads a set piece's own objects without knowing their classes: an arrow floated over a thing to use, a
// helicopter at its moves, a bomb with its fuse burning, the shadow of what is about to land, a cage to
// hammer open, a bulldozer charging. The view asks every enabled one on an active object, each frame it is
// read.
#pragma once

#include "game/devtools/PlayerView.h"

namespace eng {
class Component;
class GameObject;
}  // namespace eng

namespace zot {

class Character;
class PickableItem;

class ShownInTheView {
public:
    virtual ~ShownInTheView() = default;
    // Adds what shows of it now to `view`; nothing while nothing does.
    virtual void ShowIn(PlayerView& view) = 0;
};

// An arrow over a thing to use, while it shows: the point of the world it floats at, among the markers.
void ShowTheArrow(PlayerView& view, const eng::GameObject* arrow);

// A thing a run of blows breaks or opens (a cage, a barricade), among the affordances: struck by any hero
// from beside its body, whose middle the blows must reach, until it gives.
void ShowToStrike(PlayerView& view, const eng::Component& thing);

// Something charging along the street, among the chargers: its body is the thing's collider.
void ShowCharging(PlayerView& view, const eng::Component& thing, float way, float speed, bool hurts);

// A pickable thing with its fuse burning, among the bombs: `fuse` seconds left, `blast` its reach.
void ShowTheBomb(PlayerView& view, PickableItem& bomb, float fuse, float blast);

// What `rider` rides in a chase, among the mounts.
void ShowTheMount(PlayerView& view, const eng::Component& mount, Character* rider, bool onTheGround,
                  float health = 0.0f, float maxHealth = 0.0f);

// The input player whose keys drive `hero`, as the view's figures have it: -1 for a computer-driven one.
int InputPlayerOf(Character& hero);

}  // namespace zot
