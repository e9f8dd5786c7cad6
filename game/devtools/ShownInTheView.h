// A thing of a level that tells the player's view (PlayerView.h) what a player sees of it, so that the view
// reads a set piece's own objects without knowing their classes: an arrow floated over a thing to use, a
// helicopter at its moves, a bomb with its fuse burning, the shadow of what is about to land, a cage to
// hammer open, a bulldozer charging, a leg of a race track, a car in the traffic. The view asks every
// enabled one on an active object, each frame it is read.
#pragma once

#include "game/devtools/PlayerView.h"

namespace eng {
class Collider;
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

// What `rider` rides in a chase, among the mounts; the caller may fill in more of it (a vehicle's seats, its
// speed).
PlayerView::Mount& ShowTheMount(PlayerView& view, const eng::Component& mount, Character* rider, bool onTheGround,
                                float health = 0.0f, float maxHealth = 0.0f);

// How a vehicle among the mounts drives: the way it faces on the ground and its speed that way, from its
// rigid body.
void ShowTheDrive(PlayerView::Mount& mount, const eng::Component& vehicle);

// Something on the road in a vehicle's way, among the obstacles: its body is the thing's collider (or
// `collider`, when given), marked in view while the picture shows its middle.
void ShowTheObstacle(PlayerView& view, const eng::Component& thing, const eng::Vec3& velocity, bool vehicle,
                     bool solid = true, const eng::Collider* collider = nullptr);

// Whether the main camera's picture shows `at` (with a small margin round its edges): the vehicles' levels
// have no beat'em-up camera.
bool InThePicture(const eng::Vec3& at);

// The input player whose keys drive `hero`, as the view's figures have it: -1 for a computer-driven one.
int InputPlayerOf(Character& hero);

}  // namespace zot
