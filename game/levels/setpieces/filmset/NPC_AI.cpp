/*
 * Update measures the character's screen x each frame and, until he has to flee, only turns him to
 * the middle of the picture. Once the level's current logic item is an LEnemyGroup and his x lies
 * in the near range, _escaping is set and EscapeCR takes over: a delay, the run, then the object
 * is switched off. Nothing here clears _escaping, so the decision is final.
 */
#include "game/levels/setpieces/filmset/NPC_AI.h"

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/camera/CameraManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"
#include "game/core/Game.h"
#include "game/core/Utils.h"
#include "game/levels/logic/LEnemyGroup.h"
#include "game/levels/logic/LevelLogic.h"

namespace zot {

void NPC_AI::Start() {
    _character = GetComponent<Character>();
    _logic = LevelLogic::Instance();
}

bool NPC_AI::ScreenX(float& sx) const {
    CameraManager* cm = CameraManager::existing();
    eng::Camera* cam = cm ? cm->gameCamera.Get() : nullptr;
    if (!cam) return false;
    sx = cam->WorldToScreenPoint(transform()->position()).x;
    return true;
}

// With no forced side he runs across the middle, not to the nearer edge: from x 120 the sign is
// +1, from x 450 it is -1.
float NPC_AI::EscapeSign(Direction forced, float sx) {
    if (forced == Direction::LEFT) return -1.0f;
    if (forced == Direction::RIGHT) return 1.0f;
    return sx <= kMiddle ? 1.0f : -1.0f;
}

void NPC_AI::Update() {
    Character* c = _character.Get();
    if (_escaping || !c) return;
    if (!_logic) _logic = LevelLogic::Instance();
    float sx = 0.0f;
    if (!ScreenX(sx)) return;
    LevelLogic* logic = _logic.Get();
    if (ShouldEscape(logic && dynamic_cast<LEnemyGroup*>(logic->currentLogicItem()), sx)) {
        eng::Log::Info(std::to_string(sx));
        _escaping = true;
        // The x measured now goes along, so the delay before the run cannot change his direction.
        StartOnGame(this, EscapeCR(this, sx));
        return;
    }
    c->SetDirection(sx > kMiddle ? eng::Vec3{-1, 0, 0} : eng::Vec3{1, 0, 0});
}

eng::Routine NPC_AI::EscapeCR(eng::Ref<NPC_AI> self, float sx) {
    if (!self) co_return;
    self->_escaping = true;
    co_await eng::Seconds(static_cast<float>(eng::Random::Int(0, 2)));
    co_await Game::StopOnPause{};
    // The object may be destroyed during a wait, so self is tested again before members are used.
    if (!self) co_return;
    const float sign = EscapeSign(self->forceEscapeDirection, sx);
    if (Character* c = self->_character.Get()) {
        c->SetDirection({sign, 0, 0});
        if (CharacterDrawer* d = c->drawer.Get()) d->PlayAnimation(CharacterAnimation::RUN, 0.0f, 0.0f);
    }
    eng::Transform* t = self->transform();
    eng::Tweens::MoveX(t, t->position().x + sign * kRunDistance, kRunSeconds).SetEase(eng::Ease::Linear);
    co_await eng::Seconds(kRunSeconds);
    co_await Game::StopOnPause{};
    if (!self) co_return;
    self->gameObject()->SetActive(false);
}

static const bool kRegDirection =
    (eng::RegisterEnum<NPC_AI::Direction>(
         "NPC_AI.Direction",
         {{"NONE", NPC_AI::Direction::NONE}, {"LEFT", NPC_AI::Direction::LEFT}, {"RIGHT", NPC_AI::Direction::RIGHT}}),
     true);
static const auto kRegNpc =
    eng::Register<NPC_AI, eng::Component>("NPC_AI").Field("forceEscapeDirection", &NPC_AI::forceEscapeDirection);

}  // namespace zot
