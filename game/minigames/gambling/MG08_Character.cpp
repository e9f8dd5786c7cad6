/*
 * Poses a seated character by building clip names from a prefix, a part and a pose, and sending
 * them to separate body, head and shadow animators. Start settles the four prefixes and, for two
 * party skins, the scales and offsets; the later pose calls depend on them, since the prefixes are
 * empty before it runs. The sleeve card is driven apart from the poses: the cheating calls slide
 * it in and out, and a frame event during an animation makes it punch.
 */
#include "game/minigames/gambling/MG08_Character.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/core/Utils.h"
#include "game/minigames/gambling/MG08Player.h"
#include "game/minigames/gambling/MGGambling.h"

namespace zot {

namespace {
// These helpers accept null, so a character with an unassigned part still poses the rest.
void PlayOn(eng::SpriteAnimator* a, const std::string& clip) {
    if (a) a->Play(clip);
}

void Place(eng::Component* c, const eng::Vec3& local) {
    if (c) c->transform()->SetLocalPosition(local);
}

// A skin mirrors a part's sprite by the toolkit scale: the part's transform keeps the size the scene gave it
// (a smaller head, a flattened shadow).
void ScaleSprite(eng::Component* c, const eng::Vec3& scale) {
    if (auto* s = c ? c->gameObject()->GetComponent<eng::ToolkitSprite>() : nullptr) s->SetScale(scale);
}
}  // namespace

// "yardlo_body_rest" gives "yardlo"; an empty name gives an empty prefix.
std::string MG08_Character::PrefixOf(const std::string& spriteName) {
    const auto at = spriteName.find('_');
    return at == std::string::npos ? spriteName : spriteName.substr(0, at);
}

// The sprite the scene put on the body decides the default prefix for every part, so a scene can
// change character without a change here.
void MG08_Character::Start() {
    const auto* bodySprite = body.Get() ? body->gameObject()->GetComponent<eng::ToolkitSprite>() : nullptr;
    const std::string prefix = PrefixOf(bodySprite ? bodySprite->CurrentSpriteName() : std::string());
    _animPrefix = _animHeadPrefix = _animShadowPrefix = _animCardPrefix = prefix;
    const MGGambling* game = MGGambling::instance.Get();
    const MG08Player* seat = myPlayer.Get();
    // Outside the party, or with no seat linked, the scene's own prefix, scales and positions
    // stay.
    if (game && game->IsPartyGame && seat) {
        const eng::Vec3 mirrored(-1, 1, 1);
        switch (seat->forceCharacterInStory) {
            case Player::CHARACTER::ORVANEL_ALT:
                _animPrefix = _animShadowPrefix = _animCardPrefix = "yardlo";
                // Only the head takes another prefix: "idle" becomes "yardlo_body_idle" beside
                // "fornaxi_head_idle".
                _animHeadPrefix = "fornaxi";
                for (eng::Component* c :
                     {static_cast<eng::Component*>(body.Get()), static_cast<eng::Component*>(head.Get()),
                      static_cast<eng::Component*>(punchFx.Get()), static_cast<eng::Component*>(shadow.Get()),
                      static_cast<eng::Component*>(sleeveCard.Get())})
                    ScaleSprite(c, mirrored);
                // Mirroring flips the sprites but leaves the parts where they were, so their local
                // offsets are replaced as well.
                Place(body.Get(), {-0.745f, 1.215f, 0});
                Place(thumb.Get(), {-2.51f, 0.54f, 0});
                Place(head.Get(), {1.88f, 0.9f, 0});
                Place(shadow.Get(), {-0.318f, -0.158f, 0});
                Place(sleeveCard.Get(), {-0.094f, -3.21f, 0});
                break;
            case Player::CHARACTER::QUAB_ALT: {
                _animPrefix = _animHeadPrefix = _animShadowPrefix = _animCardPrefix = "caddoro";
                // Negative x and y together amount to a half turn in the plane. The sleeve card is
                // set to plain scale and stays upright; body and head keep their scene positions.
                const eng::Vec3 flipped(-1, -1, 1), shadowScale(-1, -1, -1), plain(1, 1, 1);
                ScaleSprite(body.Get(), flipped);
                ScaleSprite(head.Get(), flipped);
                ScaleSprite(shadow.Get(), shadowScale);
                ScaleSprite(sleeveCard.Get(), plain);
                Place(shadow.Get(), {1.26f, -0.495f, 0});
                Place(thumb.Get(), {2.37f, 0.59f, 0});
                Place(sleeveCard.Get(), {0.3f, -3.165f, 0});
                break;
            }
            default: break;
        }
    }
    // Resting has to follow the skin choice, because the clip names are built from the prefixes at
    // the moment of the call.
    Rest();
    if (eng::SpriteAnimator* b = body.Get()) _eventToken = b->onFrameEvent.Add(this, &MG08_Character::AnimationEvents);
}

// A token of 0 means nothing was subscribed. Removing the handler keeps the animator from calling
// into a destroyed component.
void MG08_Character::OnDestroy() {
    if (eng::SpriteAnimator* b = body.Get(); b && _eventToken) b->onFrameEvent.Remove(_eventToken);
}

void MG08_Character::ShowFx(bool on) { SetActive(punchFx.Get(), on); }
void MG08_Character::ShowThumb(bool on) { SetActive(thumb.Get(), on); }

void MG08_Character::PlayAnim(const std::string& type) {
    PlayOn(body.Get(), _animPrefix + "_body_" + type);
    PlayOn(head.Get(), _animHeadPrefix + "_head_" + type);
    PlayOn(shadow.Get(), _animShadowPrefix + "_shadow_" + type);
}

// Halts the three posed parts only; the sleeve card and the punch effect run on.
void MG08_Character::StopAnim() {
    for (eng::SpriteAnimator* a : {body.Get(), head.Get(), shadow.Get()})
        if (a) a->Stop();
}

void MG08_Character::Rest() {
    PlayAnim("rest");
    ShowThumb(false);
    ShowFx(false);
}

void MG08_Character::Idle() {
    PlayAnim("idle");
    ShowThumb(true);
    ShowFx(false);
}

void MG08_Character::FinalWin() {
    StopAnim();
    PlayAnim("win");
    ShowThumb(true);
    ShowFx(false);
}

void MG08_Character::FinalLose() {
    StopAnim();
    PlayAnim("lose");
    ShowThumb(false);
    ShowFx(false);
}

// The card is activated before its clip is played, and the flag picks the looping variant of the
// slide.
void MG08_Character::StartCheating(bool glowOnCheatCard) {
    SetActive(sleeveCard.Get(), true);
    PlayOn(sleeveCard.Get(), _animPrefix + (glowOnCheatCard ? "_card_slideIn_loop" : "_card_slideIn"));
}

// The card stays active here so that its way out can be seen; nothing in this class hides it
// afterwards.
void MG08_Character::StopCheating() {
    SetActive(sleeveCard.Get(), true);
    PlayOn(sleeveCard.Get(), _animPrefix + "_card_slideOut");
}

// Leaves the sleeve card alone: its own punch waits for the frame event handled in
// AnimationEvents.
void MG08_Character::CheatPunch() {
    PlayAnim("punch");
    ShowFx(true);
    if (eng::SpriteAnimator* fx = punchFx.Get()) {
        // Stopping first lets a new punch start its effect from a halted animator.
        fx->Stop();
        fx->Play(_animPrefix + "_punchFx");
    }
}

// Only the head reacts to a turn's result; body and shadow keep the clip they were playing.
void MG08_Character::TurnWin() {
    PlayOn(head.Get(), _animHeadPrefix + "_head_win");
    ShowFx(false);
}

void MG08_Character::TurnLose() {
    PlayOn(head.Get(), _animHeadPrefix + "_head_lose");
    ShowFx(false);
}

void MG08_Character::AnimationEvents(eng::SpriteAnimator*, const eng::SpriteClip* clip, int frame) {
    // The range is tested before the cast below, where a negative frame would turn into a huge
    // index.
    if (!clip || frame < 0 || frame >= clip->frameCount()) return;
    if (clip->frames[static_cast<std::size_t>(frame)].eventText != "PunchFx") return;
    SetActive(sleeveCard.Get(), true);
    PlayOn(sleeveCard.Get(), _animCardPrefix + "_card_punch");
}

// The prefixes are not registered as fields because Start derives them.
static const auto kReg = eng::Register<MG08_Character, eng::Component>("MG08_Character")
                             .Field("myPlayer", &MG08_Character::myPlayer)
                             .Field("body", &MG08_Character::body)
                             .Field("head", &MG08_Character::head)
                             .Field("sleeveCard", &MG08_Character::sleeveCard)
                             .Field("punchFx", &MG08_Character::punchFx)
                             .Field("thumb", &MG08_Character::thumb)
                             .Field("shadow", &MG08_Character::shadow);

}  // namespace zot
