/*
 * Drives one eater's body clips, arms and blinks. The contest calls InitCharacter once the eater
 * has a seat, and that call builds the clip prefix which PlayBody puts before every clip name, so
 * it has to come before any eating or result clip. While a clip plays, its frame events come back
 * through AnimationEvents to OnFrameEvent, which shows or hides the arms and the eyes.
 */
#include "game/minigames/binge/MGBinge_Character.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/audio/AudioManager.h"
#include "game/core/Utils.h"
#include "game/minigames/base/MGPlayer.h"
#include "game/minigames/binge/MGBinge.h"

namespace zot {

using CH = Player::CHARACTER;

// Builds the prefix first because the Idle clip below depends on it: QUAB gives "quab_" and so
// "quab_Idle". Hero kinds without a case of their own share one branch, where a party game selects
// a different prefix.
void MGBinge_Character::InitCharacter() {
    const MGBinge* contest = MGBinge::instance.Get();
    const bool party = contest && contest->IsPartyGame;
    switch (characterType) {
        case CH::QUAB: _charPrefix = "quab"; break;
        case CH::ORVANEL: _charPrefix = "orvanel"; break;
        case CH::QUAB_ALT: _charPrefix = "caddoro"; break;
        default: _charPrefix = party ? "fornaxi" : "kelvash"; break;
    }
    _charPrefix += "_";
    // A token of 0 means not yet subscribed, so a repeated call does not add a second handler that
    // would run each event twice. Subscribing before Idle is played lets events from its first
    // frame through.
    if (eng::SpriteAnimator* body = mainBody.Get(); body && _eventToken == 0) {
        eng::Ref<MGBinge_Character> self(this);
        _eventToken = body->onFrameEvent.Add([self](eng::SpriteAnimator* a, const eng::SpriteClip* c, int f) {
            if (self != nullptr) self->AnimationEvents(a, c, f);
        });
    }
    PlayBody("Idle");
    if (eng::ToolkitSprite* a = arms.Get()) a->SetSprite(GetArmsSpriteName());
    SetEyesAnims();
    SetHeightFromName();
}

std::string MGBinge_Character::GetArmsSpriteName() const {
    switch (characterType) {
        case CH::QUAB: return "MG02_BINGE_quab-arms_eating";
        case CH::ORVANEL: return "MG02_BINGE_orvanel-arms_eating";
        case CH::QUAB_ALT: return "MG02_BINGE_caddoro-arms_eating";
        default: return "MG02_BINGE_generic-arms_eating";
    }
}

// Only two hero kinds are handled; for the others the blink objects stay as the scene has them. A
// later blink event can still switch QUAB's eyes on again.
void MGBinge_Character::SetEyesAnims() {
    if (characterType == CH::QUAB) {
        SetActive(idleBlink, false);
        SetActive(chewBlink, false);
    } else if (characterType == CH::ORVANEL) {
        if (eng::SpriteAnimator* b = idleBlink.Get()) b->Play("orvanel_LeftBlink");
        if (eng::SpriteAnimator* b = chewBlink.Get()) b->Play("orvanel_RightBlink");
    }
}

// Replaces the whole local position, so x and z become 0 as well. A kind without a case gets
// height 0.
void MGBinge_Character::SetHeightFromName() {
    float h = 0;
    switch (characterType) {
        case CH::QUAB: h = -2.36f; break;
        case CH::ORVANEL: h = -2.54f; break;
        case CH::QUAB_ALT: h = -2.28f; break;
        case CH::ORVANEL_ALT: h = -2.2f; break;
        default: break;
    }
    if (eng::SpriteAnimator* body = mainBody.Get()) body->transform()->SetLocalPosition(eng::Vec3(0, h, 0));
}

// Outside a party game the sprites keep their colours. Arms and chewing eyes are tinted by
// reference as well, which covers them even when they do not sit below this object.
void MGBinge_Character::InitColorForPartyGame(MGPlayer* player) {
    const MGBinge* contest = MGBinge::instance.Get();
    if (!player || !contest || !contest->IsPartyGame) return;
    const eng::Color c = player->GetLightColor();
    for (eng::ToolkitSprite* s : gameObject()->GetComponentsInChildren<eng::ToolkitSprite>(true)) s->SetColor(c);
    if (eng::ToolkitSprite* a = arms.Get()) a->SetColor(c);
    if (eng::SpriteAnimator* b = chewBlink.Get())
        if (auto* s = b->GetComponent<eng::ToolkitSprite>()) s->SetColor(c);
}

void MGBinge_Character::PlayBody(const std::string& name, bool restart) {
    lastClip = _charPrefix + name;
    eng::SpriteAnimator* body = mainBody.Get();
    if (!body) return;
    // Stopping first makes the clip begin again even if it is already playing, which Bite needs
    // when bites follow each other quickly.
    if (restart) body->Stop();
    body->Play(lastClip);
}

void MGBinge_Character::StartEating() { PlayBody("StartEating"); }
void MGBinge_Character::Bite() { PlayBody("Bite", true); }
void MGBinge_Character::FinishEating() { PlayBody("StopEating"); }

// The arms are hidden after the clip has been started, so the overlay is off when the result pose
// begins; Lose does the same.
void MGBinge_Character::Win() {
    PlayBody("Win");
    SetActive(arms, false);
    PlayWinSound();
}

void MGBinge_Character::Lose() {
    PlayBody("Lose");
    SetActive(arms, false);
    PlayLooseSound();
}

void MGBinge_Character::PlayWinSound() {
    const char* e = nullptr;
    switch (characterType) {
        case CH::QUAB: e = "event:/Minigames/Binge/BrokenBones"; break;
        case CH::ORVANEL: e = "event:/Minigames/Binge/OrvanelTalk"; break;
        case CH::QUAB_ALT: e = "event:/Minigames/Binge/CaddoroWin"; break;
        case CH::ORVANEL_ALT: e = "event:/Minigames/Binge/FornaxiWin"; break;
        default: break;
    }
    // Kinds without a sound leave the pointer null and stay silent.
    if (e) AudioManager::PlayOneShot(e, gameObject());
}

void MGBinge_Character::PlayLooseSound() {
    if (characterType == CH::QUAB) AudioManager::PlayOneShot("event:/Minigames/Binge/FacePalm", gameObject());
}

// The other eye object is switched off whatever `on` says, so both are never shown together;
// Blink(true, false) hides both.
void MGBinge_Character::Blink(bool idle, bool on) {
    SetActive(idle ? idleBlink : chewBlink, on);
    SetActive(idle ? chewBlink : idleBlink, false);
}

void MGBinge_Character::AnimationEvents(eng::SpriteAnimator*, const eng::SpriteClip* clip, int frame) {
    // The frame number indexes the clip's frames directly, so a missing clip or a number outside
    // its range is dropped here.
    if (!clip || frame < 0 || frame >= static_cast<int>(clip->frames.size())) return;
    const eng::ClipFrame& f = clip->frames[static_cast<std::size_t>(frame)];
    OnFrameEvent(f.eventText, f.eventInt);
}

// The blink events read the integer as a switch, above 0 for on and otherwise off, while the arm
// events ignore it. Text that matches nothing has no effect.
void MGBinge_Character::OnFrameEvent(std::string_view text, int value) {
    if (text == "ShowArms") SetActive(arms, true);
    else if (text == "HideArms") SetActive(arms, false);
    else if (text == "IdleBlink") Blink(true, value > 0);
    else if (text == "ChewBlink") Blink(false, value > 0);
}

static const auto kReg = eng::Register<MGBinge_Character, eng::Component>("MGBinge_Character")
                             .Field("characterType", &MGBinge_Character::characterType)
                             .Field("mainBody", &MGBinge_Character::mainBody)
                             .Field("arms", &MGBinge_Character::arms)
                             .Field("idleBlink", &MGBinge_Character::idleBlink)
                             .Field("chewBlink", &MGBinge_Character::chewBlink);

}  // namespace zot
