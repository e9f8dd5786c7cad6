/*
 * Animates a choir figure made of separate sprite pieces and keeps its song in time when another
 * animation cuts in. Init picks the random pieces and colours once and stores them in Clothings;
 * Play then sends one animation name to those pieces, each adding its own clip prefix. The mouth
 * stays outside that list: Sing and CanSing run it, while SyncBeard and LateUpdate make a beard
 * follow it. MGChorister plays the reactions on top and relies on Idle, called by a timer or by
 * the code that moves the figure, to bring back the idle cycle and the song.
 */
#include "game/minigames/rhythmmaze/MGChorister.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/tween/Tweens.h"
#include "game/camera/CameraManager.h"
#include "game/characters/drawer/SpriteAnimatorFrameTracker.h"

namespace zot {

namespace {

eng::SpriteRendererBase* SpriteOf(const eng::SpriteAnimator* a) {
    return a ? a->gameObject()->GetComponent<eng::SpriteRendererBase>() : nullptr;
}

void Show(eng::Component* c, bool on) {
    if (c) c->gameObject()->SetActive(on);
}

}  // namespace

// ---- pieces ----

std::string MGChoristerClothing::ClipPrefix(const eng::SpriteAnimator* animator) {
    const eng::SpriteClip* clip = animator ? animator->defaultClip() : nullptr;
    if (!clip) return {};
    // Without an underscore in the name the prefix is empty, and Play then looks for clips named
    // by the bare animation name.
    const std::size_t cut = clip->name.rfind('_');
    return cut == std::string::npos ? std::string() : clip->name.substr(0, cut + 1);
}

// Switches the piece to its own version of the animation. Leaving an idle clip notes where it
// stood and when, so that a later "idle" can resume in phase with the rest of the choir. With the
// idle cut at clip time 1.2 and game time 10.0, a return at 10.5 starts it at 1.2 + 0.5 = 1.7.
void MGChoristerClothing::Play(const std::string& anim, int frame) {
    eng::SpriteAnimator* a = animator.Get();
    if (!a) return;
    // This has to be read before Stop and Play below replace the clip and its time. Asking for
    // "idle" during idle also passes here, and then resumes at the same clip time because no game
    // time has gone by.
    if (const eng::SpriteClip* now = a->currentClip(); now && now->name.find("idle") != std::string::npos) {
        idleBaseTime = a->clipTime();
        offIdleTime = eng::Time::Now();
    }
    const std::string clip = animBase + anim;
    // A piece that has no clip for this animation is hidden, and stays so until a later Play finds
    // one.
    if (!a->GetClipByName(clip)) {
        a->gameObject()->SetActive(false);
        return;
    }
    a->gameObject()->SetActive(true);
    a->Stop();
    // A stored time of 0 means that nothing was cut. A stored idle time takes precedence over the
    // frame argument.
    if (anim == "idle" && idleBaseTime != 0.0f) {
        // The idle cycle goes on as if it had never been cut.
        a->Play(clip, idleBaseTime + static_cast<float>(eng::Time::Now() - offIdleTime));
        idleBaseTime = 0.0f;
        offIdleTime = 0.0;
    } else if (frame != 0) {
        a->PlayAtFrame(clip, frame);
    } else {
        a->Play(clip);
    }
}

void MGChoristerClothing::SetColor(const eng::Color& c) {
    if (auto* s = SpriteOf(animator.Get())) s->SetColor(c);
}

void MGChoristerClothing::ResetColor() { SetColor(color); }

void MGChoristerClothing::SetLocalPosition(const eng::Vec3& p) {
    if (eng::SpriteAnimator* a = animator.Get()) a->transform()->SetLocalPosition(p);
}

// ---- drawer ----

void MGChoristerDrawer::Start() {
    Init();
    Play("idle", 1);
}

// The colour is kept in the piece as well as painted, because ResetColor returns to it after a
// tint. A null animator adds nothing, so the length of Clothings depends on which parts the figure
// has.
void MGChoristerDrawer::AddPiece(eng::SpriteAnimator* a, const eng::Color& c) {
    if (!a) return;
    MGChoristerClothing piece;
    piece.animator = a;
    piece.color = c;
    piece.animBase = MGChoristerClothing::ClipPrefix(a);
    piece.ResetColor();
    Clothings.push_back(piece);
}

eng::Color MGChoristerDrawer::RandomColorVar() const {
    return {eng::Random::Float(-colorVarInt, colorVarInt), eng::Random::Float(-colorVarInt, colorVarInt),
            eng::Random::Float(-colorVarInt, colorVarInt), 1.0f};
}

// Shows one random piece of the list and hides the others. The result is null for an empty list or
// when the chosen reference is empty; AddPiece ignores a null.
eng::SpriteAnimator* MGChoristerDrawer::SetRandomPiece(const std::vector<eng::Ref<eng::SpriteAnimator>>& pieces) {
    if (pieces.empty()) return nullptr;
    const int k = eng::Random::Int(0, static_cast<int>(pieces.size()));
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) Show(pieces[static_cast<std::size_t>(i)].Get(), i == k);
    return pieces[static_cast<std::size_t>(k)].Get();
}

// Dresses the figure once; the flag makes later calls return at once, so the random look stays and
// no piece is added twice.
void MGChoristerDrawer::Init() {
    if (_initialized) return;
    _initialized = true;
    auto pick = [](const std::vector<eng::Color>& palette) {
        return palette.empty()
                   ? eng::Color::white()
                   : palette[static_cast<std::size_t>(eng::Random::Int(0, static_cast<int>(palette.size())))];
    };
    auto add = [](eng::Color a, eng::Color b) { return eng::Color{a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; };
    AddPiece(main.Get(), eng::Color::white());
    // The mouth is not added to Clothings, so the drawer's Play never touches it. It starts hidden
    // and shows when Sing finds a clip for it.
    if (eng::SpriteAnimator* m = mouth.Get()) {
        _mouthAnim = MGChoristerClothing::ClipPrefix(m);
        m->gameObject()->SetActive(false);
    }
    AddPiece(accessory.Get(), eng::Color::white());
    const eng::Color top = add(pick(clothesColors), RandomColorVar());
    if (!topClothes.empty()) AddPiece(SetRandomPiece(topClothes), top);
    const eng::Color bottom = add(pick(clothesSecondaryColors), RandomColorVar());
    if (!bottomClothes.empty()) AddPiece(SetRandomPiece(bottomClothes), bottom);
    // One hair colour is drawn and shared by the hair, the eyes sprite and the beard, so that they
    // match.
    const eng::Color hair = pick(hairColors);
    if (!hairs.empty()) AddPiece(SetRandomPiece(hairs), hair);
    if (auto* s = SpriteOf(eyes.Get())) s->SetColor(hair);
    if (isMale && !beards.empty()) {
        if (eng::SpriteAnimator* b = SetRandomPiece(beards)) {
            AddPiece(b, hair);
            // The beard is the piece just pushed, hence the last index. Later pieces such as the
            // glow are appended behind it, so the index holds as long as Clothings is neither
            // reordered nor shortened.
            _beard = static_cast<int>(Clothings.size()) - 1;
        }
    }
    if (eng::SpriteAnimator* g = glow.Get()) {
        auto* s = SpriteOf(g);
        // The glow keeps the colour its sprite already has. It is read first because AddPiece
        // paints the piece with whatever it is given.
        AddPiece(g, s ? s->color() : eng::Color::white());
    }
}

// A flip of -1 mirrors the body through its x scale and 1 shows it as drawn. Linked drawers are
// always played unmirrored. They pass the animation on to their own links, and only a direct link
// to itself is skipped, so the links must not form a ring.
void MGChoristerDrawer::Play(const std::string& anim, int flip) {
    eng::Transform* body = main.Get() ? main->transform() : transform();
    body->SetLocalScale(eng::Vec3(static_cast<float>(flip), 1, 1));
    Show(eyes.Get(), false);
    for (auto& piece : Clothings) piece.Play(anim, 0);
    for (auto& linked : linkedChoristers)
        if (linked.Get() && linked.Get() != this) linked->Play(anim, 1);
}

void MGChoristerDrawer::CanSing(bool toggle) {
    if (eng::GameObject* s = singer.Get()) s->SetActive(toggle);
    eng::SpriteAnimator* m = mouth.Get();
    if (!m) return;
    const double now = eng::Time::Now();
    if (toggle) {
        if (const eng::SpriteClip* clip = m->currentClip()) {
            // The product is zero when either value is zero, meaning no pause is stored, and the
            // clip then starts from its beginning.
            const float t =
                _songBaseTime * _songOffTime != 0.0 ? _songBaseTime + static_cast<float>(now - _songOffTime) : 0.0f;
            // The name is copied before Stop, so the Play call does not depend on the clip pointer
            // still being valid.
            const std::string name = clip->name;
            m->Stop();
            m->Play(name, t);
        }
        _songBaseTime = 0.0f;
        _songOffTime = 0.0;
        SyncBeard();
    } else {
        _songOffTime = now;
        _songBaseTime = m->clipTime();
    }
}

void MGChoristerDrawer::Sing(bool male, const std::string& anim, bool aaa) {
    eng::SpriteAnimator* m = mouth.Get();
    // "STOP" is handled before the voice test, so it closes the mouth of any figure whatever the
    // other two arguments say.
    if (anim == "STOP") {
        if (!m) return;
        _song.clear();
        m->gameObject()->SetActive(false);
        SyncBeard();
        return;
    }
    // Women ignore the aaa flag; a man answers only when it matches his own part.
    if (male != isMale || (isMale && aaa != isAAA) || !m) return;
    if (!m->GetClipByName(_mouthAnim + anim)) {
        m->gameObject()->SetActive(false);
        _song.clear();
        return;
    }
    _song = anim;
    // Drops a pause stored under the previous cue, so CanSing does not apply its time to the new
    // clip.
    _songBaseTime = 0.0f;
    m->gameObject()->SetActive(true);
    m->Play(_mouthAnim + anim);
    SyncBeard();
}

// While the mouth sings, the beard plays the same song at the mouth's current frame; otherwise it
// idles at the body's frame. With the mouth on frame 3 of "BOBOM", the beard starts "BOBOM" at
// frame 3. It must run after the mouth has changed clip, or it would copy the old frame.
void MGChoristerDrawer::SyncBeard() {
    if (!isMale || _beard < 0) return;
    const eng::SpriteAnimator* m = mouth.Get();
    const bool singing = m && m->gameObject()->activeInHierarchy() && !_song.empty();
    const int frame = singing ? m->currentFrame() : (main.Get() ? main->currentFrame() : 0);
    const std::string anim = singing ? _song : std::string("idle");
    Clothings[static_cast<std::size_t>(_beard)].Play(anim, frame);
    for (auto& linked : linkedChoristers)
        if (MGChoristerDrawer* d = linked.Get(); d && d != this && d->_beard >= 0)
            d->Clothings[static_cast<std::size_t>(d->_beard)].Play(anim, frame);
}

// Looks up the mouth point tracked for the body sprite now shown and turns pixels into local
// units. The point (128, 128) is the origin, and y is negated because it grows downwards in the
// picture: (160, 96) gives (32, 32) divided by the pixels per metre. An unknown frame gives the
// origin.
eng::Vec3 MGChoristerDrawer::GetMouthPosition() const {
    auto* body = main.Get() ? main->gameObject()->GetComponent<eng::ToolkitSprite>() : nullptr;
    const std::string frame = body ? body->CurrentSpriteName() : std::string();
    if (frame.empty()) return {};
    SpriteAnimatorFrameTracker* tracker = SpriteAnimatorFrameTracker::instance();
    if (!tracker || !tracker->HasPoint("Chorus", frame)) return {};
    const eng::Vec2 p = tracker->GetPoint("Chorus", frame).point;
    const float ppm = CameraManager::PIXELS_PER_METERS;
    return {(p.x - 128.0f) / ppm, -(p.y - 128.0f) / ppm, 0.0f};
}

void MGChoristerDrawer::LateUpdate() {
    eng::SpriteAnimator* m = mouth.Get();
    if (!m) return;
    const eng::Vec3 at = GetMouthPosition();
    m->transform()->SetLocalPosition(at);
    if (!isMale || _beard < 0) return;
    const bool shown = m->gameObject()->activeSelf();
    // The beard leaves the origin only while the mouth is shown.
    Clothings[static_cast<std::size_t>(_beard)].SetLocalPosition(shown ? at : eng::Vec3());
    for (auto& linked : linkedChoristers)
        if (MGChoristerDrawer* d = linked.Get(); d && d != this && d->_beard >= 0)
            d->Clothings[static_cast<std::size_t>(d->_beard)].SetLocalPosition(shown ? at : eng::Vec3());
}

void MGChoristerDrawer::SetColor(const eng::Color& color) {
    // White means "back to each piece's own colour", not a white tint. The squared distance leaves
    // room for float error, and alpha counts too: (1, 1, 1, 0.5) is painted like any other colour.
    const bool white = std::pow(color.r - 1, 2.0f) + std::pow(color.g - 1, 2.0f) + std::pow(color.b - 1, 2.0f) +
                           std::pow(color.a - 1, 2.0f) <
                       1e-10f;
    for (auto& piece : Clothings) {
        if (white) piece.ResetColor();
        else piece.SetColor(color);
    }
}

// ---- figure ----

void MGChorister::Awake() {
    if (!drawer.Get()) drawer = gameObject()->GetComponentInChildren<MGChoristerDrawer>(true);
    if (!sorting.Get()) sorting = gameObject()->GetComponent<eng::SortGroup>();
}

int MGChorister::sortingOrder() const { return sorting.Get() ? sorting->sortingOrder() : 0; }

void MGChorister::SetSortingOrder(int order) {
    if (eng::SortGroup* g = sorting.Get()) g->SetSortingOrder(order);
}

std::string MGChorister::CurrentBodyClip() const {
    const MGChoristerDrawer* d = drawer.Get();
    const eng::SpriteAnimator* body = d ? d->main.Get() : nullptr;
    const eng::SpriteClip* clip = body ? body->currentClip() : nullptr;
    return clip ? clip->name : std::string();
}

void MGChorister::StopSinging() {
    if (MGChoristerDrawer* d = drawer.Get()) d->CanSing(false);
}

void MGChorister::ShiftDrawer(float xOffset) {
    if (MGChoristerDrawer* d = drawer.Get()) d->transform()->SetLocalPosition(eng::Vec3(xOffset, 0, 0));
}

// Ends a reaction: it undoes the sideways shift, restarts the idle and resumes the song. CanSing
// comes last because Play has just put the beard on idle, and CanSing sets it back in step with
// the mouth.
void MGChorister::Idle() {
    MGChoristerDrawer* d = drawer.Get();
    if (!d) return;
    d->transform()->SetLocalPosition(eng::Vec3());
    d->Play("idle", 1);
    d->CanSing(true);
}

void MGChorister::DelayedIdle() { Idle(); }

namespace {
// The timer holds a reference rather than a raw pointer and tests it when it fires, so a figure
// destroyed in the meantime is left alone.
void After(MGChorister* c, float seconds) {
    eng::Ref<MGChorister> self(c);
    eng::Tweens::Wait(seconds).SetOwner(self).OnComplete([self] {
        if (self != nullptr) self->DelayedIdle();
    });
}
}  // namespace

void MGChorister::Dodge() {
    MGChoristerDrawer* d = drawer.Get();
    if (!d) return;
    StopSinging();
    d->Play("dodge", 1);
    After(this, 0.4f);
}

void MGChorister::Error() {
    MGChoristerDrawer* d = drawer.Get();
    if (!d) return;
    StopSinging();
    d->Play("error", 1);
    After(this, 0.2666f);
}

// The longer axis picks the clip and a tie counts as vertical; a zero direction plays nothing. The
// flip is opposite to that of SwitchIntro: when a mover goes right (flip 1), the figure it
// displaces goes left and also gets flip 1. No timer is set, so the caller must call Idle when the
// move ends.
void MGChorister::Taken(eng::Vec2 direction) {
    MGChoristerDrawer* d = drawer.Get();
    if (!d) return;
    StopSinging();
    if (std::fabs(direction.x) > std::fabs(direction.y)) d->Play("takenSide", direction.x > 0 ? -1 : 1);
    else if (direction.y > 0) d->Play("takenUp", 1);
    else if (direction.y < 0) d->Play("takenDown", 1);
}

// Sets no timer either: the pose lasts until the caller ends the move with Idle, which also clears
// the shift made for a sideways switch.
void MGChorister::SwitchIntro(eng::Vec2 direction, bool stopSing, float xOffset) {
    MGChoristerDrawer* d = drawer.Get();
    if (!d) return;
    if (stopSing) StopSinging();
    if (std::fabs(direction.x) > std::fabs(direction.y)) {
        d->Play("switchIntro", direction.x > 0 ? 1 : -1);
        ShiftDrawer(xOffset);
    } else if (direction.y > 0) {
        d->Play("switchUpIntro", 1);
    } else if (direction.y < 0) {
        d->Play("switchDownIntro", 1);
    }
}

void MGChorister::SwitchOutro(eng::Vec2 direction, bool success, bool stopSing, float xOffset) {
    MGChoristerDrawer* d = drawer.Get();
    if (!d) return;
    if (stopSing) StopSinging();
    if (std::fabs(direction.x) > std::fabs(direction.y)) {
        d->Play(success ? "switchOutro" : "switchFail", direction.x > 0 ? 1 : -1);
        ShiftDrawer(xOffset);
    } else if (direction.y > 0) {
        d->Play(success ? "switchUpOutro" : "switchUpFail", 1);
    } else if (direction.y < 0) {
        d->Play(success ? "switchDownOutro" : "switchDownFail", 1);
    }
    // The return to idle is set even when a zero direction played no clip.
    After(this, 0.5f);
}

void MGChorister::PlayBhbhHe(const std::string& anim) {
    MGChoristerDrawer* d = drawer.Get();
    if (!d) return;
    StopSinging();
    // Only a body whose present clip has "quab" in its name takes part. Of the animations passed
    // in, "he" alone returns to idle by timer; others hold until something else is played.
    if (CurrentBodyClip().find("quab") == std::string::npos) return;
    d->Play(anim, 1);
    if (anim == "he") After(this, 0.5f);
}

namespace {
const auto kRegClothing = eng::RegisterRecord<MGChoristerClothing>("MGChoristerClothing")
                              .Field("animator", &MGChoristerClothing::animator)
                              .Field("color", &MGChoristerClothing::color)
                              .Field("animBase", &MGChoristerClothing::animBase);
// Clothings, the beard index and the song state are not registered: Init and the singing calls
// build them at run time.
const auto kRegDrawer = eng::Register<MGChoristerDrawer, eng::Component>("MGChoristerDrawer")
                            .Field("isMale", &MGChoristerDrawer::isMale)
                            .Field("isAAA", &MGChoristerDrawer::isAAA)
                            .Field("main", &MGChoristerDrawer::main)
                            .Field("eyes", &MGChoristerDrawer::eyes)
                            .Field("mouth", &MGChoristerDrawer::mouth)
                            .Field("singer", &MGChoristerDrawer::singer)
                            .Field("hairs", &MGChoristerDrawer::hairs)
                            .Field("beards", &MGChoristerDrawer::beards)
                            .Field("topClothes", &MGChoristerDrawer::topClothes)
                            .Field("bottomClothes", &MGChoristerDrawer::bottomClothes)
                            .Field("accessory", &MGChoristerDrawer::accessory)
                            .Field("glow", &MGChoristerDrawer::glow)
                            .Field("colorVarInt", &MGChoristerDrawer::colorVarInt)
                            .Field("hairColors", &MGChoristerDrawer::hairColors)
                            .Field("clothesColors", &MGChoristerDrawer::clothesColors)
                            .Field("clothesSecondaryColors", &MGChoristerDrawer::clothesSecondaryColors)
                            .Field("linkedChoristers", &MGChoristerDrawer::linkedChoristers);
const auto kRegChorister = eng::Register<MGChorister, eng::Component>("MGChorister")
                               .Field("CAN_MOVE", &MGChorister::CAN_MOVE)
                               .Field("drawer", &MGChorister::drawer)
                               .Field("sorting", &MGChorister::sorting)
                               .Method("DelayedIdle", &MGChorister::DelayedIdle);
}  // namespace

}  // namespace zot
