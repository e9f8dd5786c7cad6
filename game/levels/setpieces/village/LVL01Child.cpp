// The bus child's look is drawn once at start; the poses swap which figure and which shirt is shown.
#include "game/levels/setpieces/village/LVL01Child.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"

namespace zot {

namespace {

// Both overloads accept null, so a child with some parts left unassigned can still change pose.
void SetShown(eng::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Switches the renderer's whole object, which takes everything below it along.
void SetShown(eng::SpriteRendererBase* s, bool on) {
    if (s) s->gameObject()->SetActive(on);
}

}  // namespace

// Gives one clip to every animator found under the root, so the separate sprites of a figure
// change together.
void LVL01Child::PlayUnder(eng::GameObject* root, std::string_view clip) {
    if (!root) return;
    for (eng::SpriteAnimator* a : root->GetComponentsInChildren<eng::SpriteAnimator>(true)) a->Play(clip);
}

// The pose shirts are left alone here, since they are chosen again at the next LeanOut.
void LVL01Child::BackInside() {
    SetShown(inside.Get(), true);
    SetShown(outside.Get(), false);
    PlayUnder(gameObject(), "kid_busSitting");
}

// Shared by the three outside poses: swaps the figures, shows the one shirt that fits the pose and
// animates only the outside figure.
void LVL01Child::LeanOut(eng::SpriteRendererBase* poseShirt, std::string_view clip) {
    SetShown(inside.Get(), false);
    SetShown(outside.Get(), true);
    // For Exult1 the list hides the LookOut and Exult2 shirts and shows its own. A null poseShirt
    // matches no assigned shirt, so all of them are hidden.
    for (eng::SpriteRendererBase* s : {inShirtLookOut.Get(), inShirtExult1.Get(), inShirtExult2.Get()})
        SetShown(s, s == poseShirt);
    PlayUnder(outside.Get(), clip);
}

void LVL01Child::LookOut() { LeanOut(inShirtLookOut.Get(), "kid_lookOut"); }
void LVL01Child::Exult1() { LeanOut(inShirtExult1.Get(), "kid_exult1"); }
void LVL01Child::Exult2() { LeanOut(inShirtExult2.Get(), "kid_exult2"); }

// An empty name leaves the current clip running, which is what happens when startAnimation was
// never set.
void LVL01Child::PlayAnimation(std::string_view name) {
    if (!name.empty()) PlayUnder(gameObject(), name);
}

// Gender is settled first because the hiding of parts depends on it; colours and the idle clip
// follow.
void LVL01Child::Start() {
    if (RandomGender) gender = eng::Random::Float(0.0f, 1.0f) > 0.5f ? GENDER::Male : GENDER::Female;
    const bool girl = gender == GENDER::Female;
    // Only the other gender's parts are switched off. The chosen ones are not switched on, so they
    // must be active as placed.
    SetShown(girl ? maleObjs.Get() : femaleObjs.Get(), false);
    if (eng::SpriteAnimator* lostHair = girl ? ousideMaleHair.Get() : ousideFemaleHair.Get())
        lostHair->gameObject()->SetActive(false);

    // Needs a non-empty list, as there is no valid index otherwise; each caller checks that first.
    auto draw = [](const std::vector<eng::Color>& colors) {
        return colors[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(colors.size())))];
    };
    if (!shirtColors.empty()) {
        // One draw serves all five shirts, so the child keeps its colour when a pose swaps the
        // shirt.
        const eng::Color c = draw(shirtColors);
        for (eng::SpriteRendererBase* s :
             {shirt.Get(), inShirtLookOut.Get(), inShirtExult1.Get(), inShirtExult2.Get(), outShirt.Get()})
            if (s) s->SetColor(c);
    }
    if (!shortColors.empty() && shorts.Get()) shorts->SetColor(draw(shortColors));
    if (!skirtColors.empty() && skirt.Get()) skirt->SetColor(draw(skirtColors));

    // A cutscene child still gets its random look, but no clip is started that could compete with
    // the cutscene's.
    if (!IsCutscene) {
        if (isPauseAnimation) StartRoutine(PauseLoop());
        else PlayAnimation(startAnimation);
    }
    // Replaces the full local scale of each sprite: y and z become 1 whatever they were before.
    for (eng::SpriteRendererBase* s : gameObject()->GetComponentsInChildren<eng::SpriteRendererBase>(true))
        s->transform()->SetLocalScale({startDirection, 1.0f, 1.0f});
}

// Plays first and checks the flag after the wait, so StopPauseAnimation does not cut the current
// clip; it only prevents the next one.
eng::Routine LVL01Child::PauseLoop() {
    do {
        const int n = eng::Random::Int(2, 8);
        const int k = eng::Random::Int(0, 5);
        // A list shorter than the draw's range is allowed: with three clips, a k of 3 starts
        // nothing and the current clip simply goes on for this round.
        if (static_cast<std::size_t>(k) < pauseAnimations.size())
            PlayAnimation(pauseAnimations[static_cast<std::size_t>(k)]);
        // A draw of n = 3 waits about 2 seconds.
        co_await eng::Seconds(static_cast<float>(n) * 0.6666f);
    } while (isPauseAnimation);
}

namespace {

const bool kEnums =
    (eng::RegisterEnum<LVL01Child::GENDER>(
         "LVL01Child.GENDER", {{"Male", LVL01Child::GENDER::Male}, {"Female", LVL01Child::GENDER::Female}}),
     true);

const auto kReg = eng::Register<LVL01Child, eng::Component>("LVL01Child")
                      .Field("gender", &LVL01Child::gender)
                      .Field("RandomGender", &LVL01Child::RandomGender)
                      .Field("maleObjs", &LVL01Child::maleObjs)
                      .Field("femaleObjs", &LVL01Child::femaleObjs)
                      .Field("shirt", &LVL01Child::shirt)
                      .Field("shorts", &LVL01Child::shorts)
                      .Field("skirt", &LVL01Child::skirt)
                      .Field("shirtColors", &LVL01Child::shirtColors)
                      .Field("shortColors", &LVL01Child::shortColors)
                      .Field("skirtColors", &LVL01Child::skirtColors)
                      .Field("isPauseAnimation", &LVL01Child::isPauseAnimation)
                      .Field("startAnimation", &LVL01Child::startAnimation)
                      .Field("pauseAnimations", &LVL01Child::pauseAnimations)
                      .Field("startDirection", &LVL01Child::startDirection)
                      .Field("inside", &LVL01Child::inside)
                      .Field("outside", &LVL01Child::outside)
                      .Field("ousideMaleHair", &LVL01Child::ousideMaleHair)
                      .Field("ousideFemaleHair", &LVL01Child::ousideFemaleHair)
                      .Field("inShirtLookOut", &LVL01Child::inShirtLookOut)
                      .Field("inShirtExult1", &LVL01Child::inShirtExult1)
                      .Field("inShirtExult2", &LVL01Child::inShirtExult2)
                      .Field("outShirt", &LVL01Child::outShirt)
                      .Field("IsCutscene", &LVL01Child::IsCutscene)
                      .Method("BackInside", &LVL01Child::BackInside)
                      .Method("LookOut", &LVL01Child::LookOut)
                      .Method("Exult1", &LVL01Child::Exult1)
                      .Method("Exult2", &LVL01Child::Exult2)
                      .Method("StopPauseAnimation", &LVL01Child::StopPauseAnimation);

}  // namespace

}  // namespace zot
