/*
 * Rolls a swing for a set time after an attack and strikes characters that enter its trigger.
 * Activate picks the side and starts RollCR on the game, which swaps the resting and moving
 * objects and plays the clips. Meanwhile the clips' frame events switch the left and right
 * colliders, and StrikeIfCharacter reads the left one to choose the push.
 */
#include "game/items/devices/hazards/RotatingSwingItem.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteAnimator.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterCommander.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"

namespace zot {

void RotatingSwingItem::Start() {
    if (eng::SpriteAnimator* a = swingAnimator.Get())
        _frameToken = a->onFrameEvent.Add(this, &RotatingSwingItem::hFrameEvent);
    SetActive(colliderL, false);
    SetActive(colliderR, false);
    SetActive(movingObstacle, false);
}

void RotatingSwingItem::OnDestroy() {
    // The animator may outlive this item, so the handler is removed; a token of 0 means none was
    // added.
    if (eng::SpriteAnimator* a = swingAnimator.Get(); a && _frameToken) a->onFrameEvent.Remove(_frameToken);
    _frameToken = 0;
}

void RotatingSwingItem::Activate(Character* character) {
    // One roll at a time: RollCR lowers the flag as its last step.
    if (_rotating) return;
    _rotating = true;
    ActivatorByAttack::Activate(character);
    // Without a character the swing rolls to the left.
    _isRight = character && character->direction().x > 0.0f;
    if (Game* game = Game::existing()) game->StartRoutine(RollCR(this));
}

eng::Routine RotatingSwingItem::RollCR(eng::Ref<RotatingSwingItem> self) {
    if (!self) co_return;
    // Built once before the waits, so the stop clip always matches the side of the roll.
    const std::string side = self->_isRight ? "right" : "left";
    SetActive(self->swingSide, false);
    SetActive(self->movingObstacle, true);
    if (eng::SpriteAnimator* a = self->swingAnimator.Get()) a->Play("swing_roll_" + side);
    co_await Game::WaitForSecondsWithPause(self->rollNumber * ROLL_TIME);
    if (!self) co_return;
    if (eng::SpriteAnimator* a = self->swingAnimator.Get()) a->Play("swing_stop_" + side);
    co_await Game::WaitForSecondsWithPause(STOP_TIME);
    if (!self) co_return;
    SetActive(self->swingSide, true);
    // The last frame event may have left a collider on, so both are switched off here.
    SetActive(self->colliderL, false);
    SetActive(self->colliderR, false);
    SetActive(self->movingObstacle, false);
    self->_rotating = false;
}

void RotatingSwingItem::hFrameEvent(eng::SpriteAnimator*, const eng::SpriteClip* clip, int frame) {
    if (!clip || frame < 0 || frame >= clip->frameCount()) return;
    ApplyFrameEvent(clip->frames[static_cast<std::size_t>(frame)].eventText);
}

void RotatingSwingItem::ApplyFrameEvent(const std::string& text) {
    // "ONL" switches the left collider on and "OFFR" the right one off. A text with an L or R but
    // no "ON" switches off, so even "ROLL" would turn off both; one with neither letter changes
    // nothing.
    const bool on = text.find("ON") != std::string::npos;
    if (text.find('L') != std::string::npos) SetActive(colliderL, on);
    if (text.find('R') != std::string::npos) SetActive(colliderR, on);
}

void RotatingSwingItem::StrikeIfCharacter(eng::Collider* other) {
    Character* c = other ? other->gameObject()->GetComponent<Character>() : nullptr;
    if (!c || c->IsIgnorable() || !c->commander) return;
    // If both colliders are on, the left one wins and the push goes left.
    const bool leftSide = colliderL && colliderL->activeSelf();
    const eng::Vec3 v = leftSide ? transform()->right() * -1.0f : transform()->right();
    c->commander->ProcessHit(this, v * 2.0f, DamagerHitType::ENVIRONMENTAL);
}

void RotatingSwingItem::OnTriggerEnter(eng::Collider* other) { StrikeIfCharacter(other); }

static const auto kReg = eng::Register<RotatingSwingItem, ActivatorByAttack>("RotatingSwingItem")
                             .Field("swingAnimator", &RotatingSwingItem::swingAnimator)
                             .Field("swingSide", &RotatingSwingItem::swingSide)
                             .Field("colliderL", &RotatingSwingItem::colliderL)
                             .Field("colliderR", &RotatingSwingItem::colliderR)
                             .Field("movingObstacle", &RotatingSwingItem::movingObstacle)
                             .Field("rollNumber", &RotatingSwingItem::rollNumber)
                             .Field("damage", &RotatingSwingItem::damage);

}  // namespace zot
