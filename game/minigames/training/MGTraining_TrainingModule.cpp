#include "game/minigames/training/MGTraining_TrainingModule.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/input/InputPlayer.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/core/Game.h"
#include "game/minigames/training/MGTraining.h"
#include "game/minigames/training/MGTraining_Player.h"
#include "game/ui/prompts/MGButtonHint.h"
#include "game/ui/touch/MobileMGInput.h"

namespace zot {

MGTraining_TrainingModule* MGTraining_TrainingModule::BuildModule(const eng::Vec3& startPos, MGTraining_Player* player,
                                                                  TrainingModulePosition /*position*/,
                                                                  float /*overrideLenght*/) {
    if (!myBox.Get()) myBox = GetComponentInChildren<eng::BoxCollider>(true);
    myPlayer = player;
    transform()->SetPosition(startPos + eng::Vec3(moduleLenght * 0.5f, 0, 0));
    if (eng::BoxCollider* box = myBox.Get()) {
        eng::Vec3 s = box->transform()->localScale();
        s.x = moduleLenght;
        box->transform()->SetLocalScale(s);
    }
    gameObject()->SetActive(true);
    startPoint = startPos;
    endingPoint = startPos + eng::Vec3(moduleLenght, 0, 0);
    const int id = player ? player->id : 0;
    for (auto& hint : mgButtons)
        if (MGButtonHint* h = hint.Get()) h->SetPlayerIndex(id);
    return this;
}

void MGTraining_TrainingModule::SetHintsActive(bool on) {
    for (auto& hint : mgButtons)
        if (MGButtonHint* h = hint.Get()) h->gameObject()->SetActive(on);
}

void MGTraining_TrainingModule::EnterModule() {
    const MGTraining_Player* p = myPlayer.Get();
    SetHintsActive(p && !p->IsCpu());
}

void MGTraining_TrainingModule::UpdateModule(MGTraining_Player* player, bool isCPU) {
    if (isEnding) return;
    if (isCPU) {
        UpdateModule_CPU();
        if (isEnding) return;
    }
    if (IsEndReached(player)) EndModule();
}

void MGTraining_TrainingModule::UpdateModule_CPU() {
    const MGTraining_Player* p = myPlayer.Get();
    if (!p) return;
    ai_timer += eng::Time::Delta();
    if (ai_timer > p->AI_Frequency()) {
        if (p->AI_IsCorrect()) OnCorrectInput_CPU();
        else OnWrongInput_CPU();
        ai_timer = 0.0f;
    }
}

bool MGTraining_TrainingModule::IsEndReached(const MGTraining_Player* player) const {
    return player && player->transform()->position().x >= endingPoint.x;
}

void MGTraining_TrainingModule::EndModule() {
    if (isEnding) return;
    isEnding = true;
    SetHintsActive(false);
    Invoke("OnEndModuleAnimationComplete", endingAnimationDuration);
}

void MGTraining_TrainingModule::OnEndModuleAnimationComplete() {
    MGTraining_Player* p = myPlayer.Get();
    if (!p) return;
    eng::Log::Info(p->gameObject()->name() + " ended", this);
    p->EndModule();
}

bool MGTraining_TrainingModule::PressedThisFrame(std::string_view action, ButtonState InputState::*touchButton) const {
    const MGTraining_Player* p = myPlayer.Get();
    if (!p) return false;
    if (const eng::InputPlayer* input = p->GetInputPlayer(); input && input->GetButtonDown(action)) return true;
    MobileMGInput* touch = Minigame::TouchInput();
    return touch && touch->state().*touchButton == ButtonState::DOWN;
}

eng::SpriteAnimator* MGTraining_TrainingModule::Body() const {
    const MGTraining_Player* p = myPlayer.Get();
    return p ? p->spriteAnimator.Get() : nullptr;
}

bool MGTraining_TrainingModule::BodyClipIs(std::string_view clip) const {
    const eng::SpriteAnimator* a = Body();
    return a && a->currentClip() && a->currentClip()->name == clip;
}

void MGTraining_TrainingModule::PlayAtModule(std::string_view sfx) { AudioManager::PlayOneShot(sfx, gameObject()); }

void MGTraining_TrainingModule::ThrowPieces(const std::vector<eng::Ref<eng::ToolkitSprite>>& pieces, float dx0,
                                            float dx1, float down0, float down1, float h0, float h1, float jumpTime,
                                            float fadeDelay) {
    for (const auto& ref : pieces) {
        eng::ToolkitSprite* piece = ref.Get();
        if (!piece) continue;
        eng::Tweens::MemberAlpha(piece, &eng::ToolkitSprite::color, &eng::ToolkitSprite::SetColor, 0.0f, 0.666f)
            .SetDelay(fadeDelay);
        const eng::Vec3 to = piece->transform()->position() +
                             eng::Vec3(eng::Random::Float(dx0, dx1), -eng::Random::Float(down0, down1), 0);
        eng::Tweens::Jump(piece->transform(), to, eng::Random::Float(h0, h1), 1, jumpTime);
    }
}

void MGTraining_TrainingModule::ShowBroken(const std::vector<eng::Ref<eng::ToolkitSprite>>& intact,
                                           const std::vector<eng::Ref<eng::ToolkitSprite>>& broken, bool destroyed) {
    for (auto& r : intact)
        if (r.Get()) r->SetEnabled(!destroyed);
    for (auto& r : broken)
        if (r.Get()) r->SetEnabled(destroyed);
}

void MGTraining_TrainingModule::SetSortingOrderUnder(eng::Transform* t, int order) {
    if (!t) return;
    for (eng::ToolkitSprite* s : t->gameObject()->GetComponentsInChildren<eng::ToolkitSprite>(true))
        s->SetSortingOrder(order);
}

static const auto kRegType = [] {
    using T = MGTraining_TrainingModule::TrainingModuleType;
    using P = MGTraining_TrainingModule::TrainingModulePosition;
    eng::RegisterEnum<T>("TrainingModuleType", {{"TEST", T::TEST},
                                                {"RUNNING", T::RUNNING},
                                                {"WALL", T::WALL},
                                                {"OBSTACLE", T::OBSTACLE},
                                                {"MOVING_TARGET", T::MOVING_TARGET},
                                                {"STATIC_TARGET", T::STATIC_TARGET}});
    eng::RegisterEnum<P>("TrainingModulePosition",
                         {{"START", P::START}, {"CONTINUOUS", P::CONTINUOUS}, {"END", P::END}, {"WIN", P::WIN}});
    return 0;
}();

static const auto kReg =
    eng::Register<MGTraining_TrainingModule, eng::Component>("MGTraining_TrainingModule")
        .Field("mgButtons", &MGTraining_TrainingModule::mgButtons)
        .Field("myBox", &MGTraining_TrainingModule::myBox)
        .Field("moduleLenght", &MGTraining_TrainingModule::moduleLenght)
        .Field("moveStep", &MGTraining_TrainingModule::moveStep)
        .Field("endingAnimationDuration", &MGTraining_TrainingModule::endingAnimationDuration)
        .Field("modulePosition", &MGTraining_TrainingModule::modulePosition)
        .Field("trainingModuleType", &MGTraining_TrainingModule::trainingModuleType)
        .Method("OnEndModuleAnimationComplete", &MGTraining_TrainingModule::OnEndModuleAnimationComplete);

}  // namespace zot
