/*
 * Runs the hero guide and acts out the attacks shown in it. Opening it selects Quab's page and
 * hooks one handler to the attack buttons of both heroes. A press then reaches that handler, which
 * takes the attack's name from the button's object, plays it on the current hero's view and writes
 * the matching description. The two select methods switch the current hero, text and background
 * target together, so the handler needs no page of its own. Update only eases the background
 * towards that target.
 */
#include "game/ui/screens/GUIWikiContainer.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/text/TextMesh.h"
#include "game/localization/Localization.h"
#include "game/ui/menu/GUIManager.h"

namespace zot {

void GUICharacterAttackView::PlayAnimation(std::string clipName) {
    for (const eng::Ref<eng::SpriteAnimator>& a : animators)
        if (eng::SpriteAnimator* anim = a.Get()) anim->Play(clipName);
}

// The first entry with a matching name wins, so a second entry of the same name would not be
// reached. The clip list is copied into the routine, which runs on over later frames.
void GUICharacterAttackView::Play(std::string attackName) {
    for (const Attack& attack : attacks) {
        if (attack.name != attackName) continue;
        StartRoutine(PlayAttack(attack.animations));
        return;
    }
}

// The clips are taken by value because the routine is suspended between frames and must own the
// list it walks.
eng::Routine GUICharacterAttackView::PlayAttack(std::vector<std::string> clips) {
    for (const std::string& clip : clips) {
        PlayAnimation(clip);
        float t = 0.0f;
        // The first animator is looked up again on each check, as it may be gone by the time the
        // routine resumes. With no animator the answer is false and the clip counts as over at
        // once.
        auto playing = [this] {
            eng::SpriteAnimator* first = animators.empty() ? nullptr : animators.front().Get();
            return first && first->isPlaying();
        };
        // A clip ends when the first animator stops or the time limit is reached. The timer starts
        // at zero for each clip, so three looping clips take about 4.5 seconds.
        while (playing() && t < kMaxClipSeconds) {
            t += eng::Time::Delta();
            co_await eng::EndOfFrame;
        }
        // This frame passes between clips even if the loop above never waited, so a view without
        // animators still goes through its list one clip per frame.
        co_await eng::NextFrame;
    }
    PlayAnimation("idle");
    co_await eng::NextFrame;
}

void GUIWikiContainer::Subscribe(std::vector<eng::Ref<GUIButton>>& buttons) {
    for (const eng::Ref<GUIButton>& b : buttons)
        if (GUIButton* button = b.Get()) {
            // Opening again must not act an attack out twice.
            button->OnConfirmDown.Remove(this, &GUIWikiContainer::hOnAttackBTConfirmUp);
            // The handler runs on the press, although its name speaks of the release.
            button->OnConfirmDown.Add(this, &GUIWikiContainer::hOnAttackBTConfirmUp);
        }
}

// The guide opens on Quab's page, whichever hero was shown last. Both button lists are hooked up
// here, so changing the page later needs no new subscription.
void GUIWikiContainer::Open() {
    GUIVerticalMenu::Open();
    hSelectQuab();
    Subscribe(quabAttackButtons);
    Subscribe(orvanelAttackButtons);
}

// The other hero's page is switched off before this one is switched on, and the cursor moves to
// the biography button once its page is active.
void GUIWikiContainer::hSelectQuab() {
    _currentCharacter = quab;
    _currentText = quabText;
    if (eng::GameObject* o = orvanelWiki.Get()) o->SetActive(false);
    if (eng::GameObject* q = quabWiki.Get()) q->SetActive(true);
    if (GUIButton* b = quabBioBT.Get()) GUIManager::instance()->SelectElement(b);
    _backgroundTarget = {8.6145f, 11.3144f, 0.0f};
}

void GUIWikiContainer::hSelectOrvanel() {
    _currentCharacter = orvanel;
    _currentText = orvanelText;
    if (eng::GameObject* q = quabWiki.Get()) q->SetActive(false);
    if (eng::GameObject* o = orvanelWiki.Get()) o->SetActive(true);
    if (GUIButton* b = orvanelBioBT.Get()) GUIManager::instance()->SelectElement(b);
    _backgroundTarget = {8.6843f, 11.3144f, 0.0f};
}

// The object's name serves twice: as the attack to play and as part of the text key. A button
// object named JUMP on Quab's page gives WIKI_QUAB_JUMP_TEXT.
void GUIWikiContainer::hOnAttackBTConfirmUp(GUISelectableElement* element) {
    if (!element) return;
    const std::string attack = element->gameObject()->name();
    GUICharacterAttackView* view = _currentCharacter.Get();
    if (view) view->Play(attack);
    const bool isQuab = view && view == quab.Get();
    if (eng::TextMesh* t = _currentText.Get())
        // The description names its buttons in markup; the guide is read from the main menu, where nobody has
        // joined yet: it shows the first player's keys or buttons.
        t->SetText(Localization::GetParsedSentence(
            "WIKI_" + std::string(isQuab ? "QUAB_" : "ORVANEL_") + attack + "_TEXT", 0));
}

// Each frame covers a share of the distance left: a sixth at 60 frames a second. The clamp makes a
// frame of 0.1 seconds or longer land on the target instead of passing it.
void GUIWikiContainer::Update() {
    GUIVerticalMenu::Update();
    if (eng::Transform* bg = background.Get())
        bg->SetLocalPosition(eng::Vec3::Lerp(bg->localPosition(), _backgroundTarget,
                                             std::clamp(eng::Time::Delta() * 10.0f, 0.0f, 1.0f)));
}

// Both heroes go back to idle, not just the one on show, since the player may have changed pages
// after playing an attack.
void GUIWikiContainer::Close(bool disable) {
    GUIVerticalMenu::Close(disable);
    if (GUICharacterAttackView* q = quab.Get()) q->PlayAnimation("idle");
    if (GUICharacterAttackView* o = orvanel.Get()) o->PlayAnimation("idle");
}

static const auto kRegAttack = eng::RegisterRecord<GUICharacterAttackView::Attack>("GUICharacterAttackView.Attack")
                                   .Field("name", &GUICharacterAttackView::Attack::name)
                                   .Field("animations", &GUICharacterAttackView::Attack::animations);

static const auto kRegView = eng::Register<GUICharacterAttackView, eng::Component>("GUICharacterAttackView")
                                 .Field("animators", &GUICharacterAttackView::animators)
                                 .Field("attacks", &GUICharacterAttackView::attacks)
                                 .Method("Play", &GUICharacterAttackView::Play)
                                 .Method("PlayAnimation", &GUICharacterAttackView::PlayAnimation);

// The current hero, current text and background target are not registered: the select methods fill
// them in when the guide opens. The attack handler is not registered either, as Subscribe attaches
// it in code.
static const auto kRegWiki = eng::Register<GUIWikiContainer, GUIVerticalMenu>("GUIWikiContainer")
                                 .Field("quab", &GUIWikiContainer::quab)
                                 .Field("orvanel", &GUIWikiContainer::orvanel)
                                 .Field("quabAttackButtons", &GUIWikiContainer::quabAttackButtons)
                                 .Field("orvanelAttackButtons", &GUIWikiContainer::orvanelAttackButtons)
                                 .Field("quabWiki", &GUIWikiContainer::quabWiki)
                                 .Field("orvanelWiki", &GUIWikiContainer::orvanelWiki)
                                 .Field("quabBioBT", &GUIWikiContainer::quabBioBT)
                                 .Field("orvanelBioBT", &GUIWikiContainer::orvanelBioBT)
                                 .Field("quabText", &GUIWikiContainer::quabText)
                                 .Field("orvanelText", &GUIWikiContainer::orvanelText)
                                 .Field("background", &GUIWikiContainer::background)
                                 .Method("hSelectQuab", &GUIWikiContainer::hSelectQuab)
                                 .Method("hSelectOrvanel", &GUIWikiContainer::hSelectOrvanel);

}  // namespace zot
