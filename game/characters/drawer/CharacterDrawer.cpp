// The drawer contract and the default sprite drawer: clip table, playing on every layer, scrubbing, still
// frames, facing, the ground shadow and skins. Clip events and frame anchors are in
// CharacterDrawer_Events.cpp, fades, flashes and power-up looks in CharacterDrawer_Effects.cpp.
#include "game/characters/drawer/CharacterDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "game/characters/Character.h"
#include "game/core/Game.h"
#include "game/core/ZotCONSTS.h"
#include "game/fx/ZotGFXS.h"
#include "game/levels/runtime/LevelManager.h"
#include "game/levels/runtime/RayCastManager.h"

namespace zot {
namespace {

// Indexed by the numeric value of the animation id, so the order must follow the enum. A list
// shorter than COUNT would still compile and leave null pointers at its end, which Parse would
// then compare with.
constexpr std::array<const char*, CharacterAnimation::COUNT> kAnimationNames = {
    "IDLE",    "WALK",         "ATTACK0",     "ATTACK0_MISS", "ATTACK0_HIT", "ATTACK1", "ATTACK1_MISS", "ATTACK1_HIT",
    "ATTACK2", "ATTACK2_MISS", "ATTACK2_HIT", "BLOCK",        "JUMP",        "HITTED",  "WALKBACK",     "GRAB",
    "RUN",     "DEAD",         "PICKED",      "THROW",        "STAND_UP",    "CUSTOM",  "STUNNED",      "SUMMON"};

// The clip name looked up when a death state asks by a name that is no animation id: no library has it.
constexpr const char* kNoSuchClip = "OHNOQUESTAANIMAZIONCINABELLANONESISTE!";

}  // namespace

// The match is exact, case included. The out value is written only on success, so a default set by
// the caller survives an unknown name.
bool CharacterAnimation::Parse(std::string_view name, Animation& out) {
    for (int i = 0; i < COUNT; ++i)
        if (name == kAnimationNames[std::size_t(i)]) {
            out = static_cast<Animation>(i);
            return true;
        }
    return false;
}

// Ids outside the table, negative ones included, give an empty string and not null, so the result
// can be used as text without a check.
const char* CharacterAnimation::Name(Animation a) {
    const int i = static_cast<int>(a);
    return i >= 0 && i < COUNT ? kAnimationNames[std::size_t(i)] : "";
}

// ---- CharacterDrawer ----

void CharacterDrawer::Initialize() {
    CharacterComponent::Initialize();
    // Copies the configured list into the id-to-clip map that the playing methods search. If an id
    // is listed twice, the later entry wins.
    for (const CharacterAnimation& a : animations) SetAnimationClipName(a.animation, a.clipName, false);
}

// Returns 1 or -1 from the first sprite found below this object, and 1 if there is none. A sprite
// with x scale -1 and its flip set gives 1, while the same scale without the flip gives -1.
float CharacterDrawer::side() {
    // Our sprites mirror by their flip; a negative x scale mirrors them too, and the two undo each other.
    for (eng::ToolkitSprite* s : gameObject()->GetComponentsInChildren<eng::ToolkitSprite>())
        return (s->scale().x < 0.0f) != s->flipX() ? -1.0f : 1.0f;
    return 1.0f;
}

// The base drawer has nothing to play, so it reports failure; drawers with animators override
// this.
bool CharacterDrawer::PlayAnimation(AnimationId, float, float) { return false; }

// The new clip name stays mapped after the call: a later PlayAnimation with this id plays that
// clip too.
int CharacterDrawer::SetAnimationFrame(AnimationId animation, const std::string& animationClipName, float time,
                                       bool convertNegativeFramesToPositive) {
    SetAnimationClipName(animation, animationClipName, false);
    return SetAnimationFrame(animation, time, convertNegativeFramesToPositive);
}

// The point is zeroed along with the empty result, so a caller that skips the check reads the
// origin and not a stale position.
std::optional<SpriteAnimationFramePoint> CharacterDrawer::GetHandPosition(int, eng::Vec3& worldPosition) {
    worldPosition = {};
    return std::nullopt;
}

std::optional<SpriteAnimationFramePoint> CharacterDrawer::GetPointOfCurrentFrame(std::string_view,
                                                                                 eng::Vec3& worldPosition) {
    worldPosition = {};
    return std::nullopt;
}

eng::Vec3 CharacterDrawer::GetMidPoint() {
    if (Character* c = character()) return c->GetPosition();
    return transform()->position();
}

// Only a direction with x below zero counts as flipped; x of exactly zero, or no character at all,
// leaves the drawing unmirrored.
bool CharacterDrawer::_flipped() const {
    const Character* c = _character.Get();
    return c && c->direction().x < 0.0f;
}

void CharacterDrawer::SetAnimationClipName(AnimationId animation, const std::string& clipName, bool replace) {
    // Replacing and adding end the same way: the id names this clip from now on.
    if (replace) _animationsClips.erase(animation);
    _animationsClips[animation] = clipName;
}

// The default is for ids without an entry. An id mapped to an empty name returns that empty name.
std::string CharacterDrawer::GetAnimationClipName(AnimationId animation, const std::string& defaultName) const {
    auto it = _animationsClips.find(animation);
    return it != _animationsClips.end() ? it->second : defaultName;
}

// ---- CharacterDrawer_DEFAULT ----

eng::SpriteAnimator* CharacterDrawer_DEFAULT::mainAnimator() const {
    // The first animator leads: frame events, progress and clip queries come from it, while play,
    // pause and stop go to the whole list. Callers must be ready for null, which is the answer for
    // an empty list.
    return _animators.empty() ? nullptr : _animators.front().Get();
}

// The order of the steps matters. The animators are collected first because the shadow is made
// from the main one, and the renderers come after the shadow so that one placed below this object
// is found as well. Event binding and anchor import then work on the finished list.
void CharacterDrawer_DEFAULT::Initialize() {
    CharacterDrawer::Initialize();
    drawerInitialized_ = true;
    _animators.clear();
    _renderers.clear();
    for (eng::SpriteAnimator* a : gameObject()->GetComponentsInChildren<eng::SpriteAnimator>())
        _animators.emplace_back(a);
    // The shadow list is not cleared above, so running Initialize again keeps the existing shadow
    // and does not create a second one.
    if (generateShadow && !_animators.empty() && _shadows.empty())
        if (eng::SpriteAnimator* shadow = ZotGFXS::CreateShadowFromSprite(mainAnimator()))
            _shadows.emplace_back(shadow);
    // The search through the children may already have picked the shadow up. The check keeps it
    // from being listed twice and then driven twice by each play or pause.
    for (const auto& s : _shadows)
        if (std::find(_animators.begin(), _animators.end(), s) == _animators.end()) _animators.push_back(s);
    for (eng::Renderer* r : gameObject()->GetComponentsInChildren<eng::Renderer>()) _renderers.emplace_back(r);
    BindEventHandler();
    for (const auto& a : _animators) ImportAnchorsOf(a.Get());
    // Shadow tracking starts from the current place, with the drawer's own height taken as ground
    // height. SyncShadowY asks for the real ground once the height changes.
    _lastPosition = transform()->position();
    _lastY = _groundY = _lastPosition.y;
}

// Rebuilds the lists from the current children, for when animated parts were added or removed.
// Unlike Initialize it neither creates a shadow nor appends the shadow list, so a shadow stays
// among the animators only if it is below this object. The clip map is kept.
void CharacterDrawer_DEFAULT::RefreshAnimators() {
    _animators.clear();
    _renderers.clear();
    for (eng::SpriteAnimator* a : gameObject()->GetComponentsInChildren<eng::SpriteAnimator>())
        _animators.emplace_back(a);
    for (eng::Renderer* r : gameObject()->GetComponentsInChildren<eng::Renderer>()) _renderers.emplace_back(r);
    BindEventHandler();
    for (const auto& a : _animators) ImportAnchorsOf(a.Get());
}

// Dropping the old subscription first keeps a single one alive, however often the lists are
// rebuilt. Without that, one frame event would reach the handler several times.
void CharacterDrawer_DEFAULT::BindEventHandler() {
    UnbindEventHandler();
    eng::SpriteAnimator* main = mainAnimator();
    if (!main) return;
    eventSource_ = main;
    eventToken_ = main->onFrameEvent.Add(this, &CharacterDrawer_DEFAULT::hAnimationEvent);
}

// Uses the remembered source and not mainAnimator(), because the list may have been rebuilt since
// the handler was added. Clearing source and token makes a second call do nothing.
void CharacterDrawer_DEFAULT::UnbindEventHandler() {
    if (eng::SpriteAnimator* old = eventSource_.Get()) old->onFrameEvent.Remove(eventToken_);
    eventSource_ = nullptr;
    eventToken_ = 0;
}

void CharacterDrawer_DEFAULT::ImportAnchorsOf(eng::SpriteAnimator* animator) {
    if (!animator || !animator->library()) return;
    SpriteAnimatorFrameTracker* store = nullptr;
    // Remembers the previous collection to skip runs of frames from the same one. It is no full
    // duplicate check: frames from collections A, A, B, A lead to three imports.
    const eng::SpriteCollection* last = nullptr;
    for (const eng::SpriteClip& clip : animator->library()->clips())
        for (const eng::ClipFrame& f : clip.frames) {
            if (!f.collection || f.collection.get() == last) continue;
            last = f.collection.get();
            // The tracker is fetched only when a frame with a collection turns up, so a library
            // without one never asks for it.
            if (!store) store = SpriteAnimatorFrameTracker::instance();
            store->ImportAnchors(*f.collection);
        }
}

// The animator may outlive this component, and its event must not call into a destroyed drawer.
void CharacterDrawer_DEFAULT::OnDestroy() { UnbindEventHandler(); }

// Enabling can happen before Initialize has filled the animator list; there is nothing to resume
// then.
void CharacterDrawer_DEFAULT::OnEnable() {
    if (!drawerInitialized_) return;
    for (const auto& a : _animators)
        if (eng::SpriteAnimator* an = a.Get()) an->Resume();
}

void CharacterDrawer_DEFAULT::Exec() {
    CharacterDrawer::Exec();
    if (enableSyncDirection) SyncDirection();
    if (enableShadowSyncY) SyncShadowY();
}

// Plays the clip mapped to the id on all animators, shadows included, and initializes the drawer
// if nobody has yet. True means that the id has a mapped clip; whether an animator's library holds
// that clip is not checked here.
bool CharacterDrawer_DEFAULT::PlayAnimation(AnimationId animation, float fps, float startTime) {
    if (!drawerInitialized_) Initialize();
    // Mirroring is brought up to date before the clip starts, so that its first frame does not
    // show the old facing.
    if (enableSyncDirection) SyncDirection();
    // This comes before the lookup, so the events are cleared even when the id has no clip and the
    // call returns false.
    ClearEvents();
    auto it = _animationsClips.find(animation);
    if (it == _animationsClips.end()) return false;
    for (const auto& ref : _animators) {
        eng::SpriteAnimator* a = ref.Get();
        if (!a) continue;
        // Animators follow the game's delta time unless they already have a custom clock, which is
        // left in place.
        if (a->clock() != eng::SpriteAnimator::Clock::Custom) a->SetClockFunction(&Game::deltaTime);
        a->Play(it->second, startTime, fps);
    }
    return true;
}

void CharacterDrawer_DEFAULT::StopAnimation() {
    ClearEvents();
    for (const auto& a : _animators)
        if (eng::SpriteAnimator* an = a.Get()) an->Stop();
}

// Clears the clip events as well. PauseAnimators leaves them alone, which is why the still frames
// use that one: the animation goes on afterwards with its events intact.
void CharacterDrawer_DEFAULT::PauseAnimation() {
    ClearEvents();
    PauseAnimators();
}

void CharacterDrawer_DEFAULT::ResumeAnimation() {
    ClearEvents();
    ResumeAnimators();
}

void CharacterDrawer_DEFAULT::PauseAnimators() {
    for (const auto& a : _animators)
        if (eng::SpriteAnimator* an = a.Get()) an->Pause();
}

void CharacterDrawer_DEFAULT::ResumeAnimators() {
    for (const auto& a : _animators)
        if (eng::SpriteAnimator* an = a.Get()) an->Resume();
}

// Compares by clip name on the main animator, so two ids mapped to the same clip both count as
// playing.
bool CharacterDrawer_DEFAULT::IsAnimationPlaying(AnimationId animation) {
    eng::SpriteAnimator* main = mainAnimator();
    auto it = _animationsClips.find(animation);
    if (!main || it == _animationsClips.end()) return false;
    return main->IsPlaying(it->second);
}

// Takes a clip name directly, so the clip needs no entry in the id map. Unlike PlayAnimation it
// leaves the clip events, the facing and the animators' clock as they are.
void CharacterDrawer_DEFAULT::PlayCutsceneAnimation(std::string_view animationClipName) {
    if (!drawerInitialized_) Initialize();
    for (const auto& a : _animators)
        if (eng::SpriteAnimator* an = a.Get()) an->Play(animationClipName, 0.0f, 0.0f);
}

bool CharacterDrawer_DEFAULT::IsCutsceneAnimationIsPlaying(std::string_view animationClipName) {
    eng::SpriteAnimator* main = mainAnimator();
    return main && main->IsPlaying(animationClipName);
}

// An empty search text matches whenever there is a current clip, since it is found in any string.
bool CharacterDrawer_DEFAULT::IsCurrentAnimationNameContains(std::string_view animNameSubStr) {
    const eng::SpriteClip* clip = GetCurrentClip();
    return clip && clip->name.find(animNameSubStr) != std::string::npos;
}

// The last name read is kept, so the call still answers with it while there is no main sprite.
std::string CharacterDrawer_DEFAULT::GetCurrentSpriteName() {
    if (eng::ToolkitSprite* s = GetMainSprite()) _currentSpriteName = s->CurrentSpriteName();
    return _currentSpriteName;
}

// The id is ignored: the progress is that of whatever clip the main animator has.
float CharacterDrawer_DEFAULT::GetCurrentAnimationPercentage(AnimationId) {
    eng::SpriteAnimator* main = mainAnimator();
    return main ? main->progress() : 0.0f;
}

const eng::SpriteClip* CharacterDrawer_DEFAULT::GetCurrentClip() {
    eng::SpriteAnimator* main = mainAnimator();
    return main ? main->currentClip() : nullptr;
}

const eng::SpriteClip* CharacterDrawer_DEFAULT::GetClipByName(std::string_view animationClipName) {
    eng::SpriteAnimator* main = mainAnimator();
    return main ? main->GetClipByName(animationClipName) : nullptr;
}

// An unknown animation name and a known id without a clip end the same way, with a lookup of the
// name that no library has.
const eng::SpriteClip* CharacterDrawer_DEFAULT::GetClipByCharacterAnimationName(std::string_view name) {
    CharacterAnimation::Animation id{};
    std::string clipName = kNoSuchClip;
    if (CharacterAnimation::Parse(name, id)) clipName = GetAnimationClipName(id, kNoSuchClip);
    return GetClipByName(clipName);
}

eng::ToolkitSprite* CharacterDrawer_DEFAULT::GetMainSprite() {
    eng::SpriteAnimator* main = mainAnimator();
    return main ? main->GetComponent<eng::ToolkitSprite>() : nullptr;
}

// Tells how far the body extends sideways from the character's root. It takes the widest side of
// any frame in the idle, walk and run clips, scales it and adds the sprite's distance from the
// root. Zero means that nothing could be measured.
float CharacterDrawer_DEFAULT::BodyReach() {
    eng::SpriteAnimator* main = mainAnimator();
    eng::ToolkitSprite* body = GetMainSprite();
    if (!main || !body) return 0.0f;
    // Mirroring can make the scale negative; the absolute value keeps the reach a distance.
    const float scale = std::abs(body->scale().x * body->transform()->lossyScale().x);
    const eng::Transform* root = _character ? _character->transform() : transform();
    const float offset = std::abs(body->transform()->position().x - root->position().x);
    float reach = 0.0f;
    for (const AnimationId id : {CharacterAnimation::IDLE, CharacterAnimation::WALK, CharacterAnimation::RUN}) {
        auto it = _animationsClips.find(id);
        const eng::SpriteClip* clip = it != _animationsClips.end() ? main->GetClipByName(it->second) : nullptr;
        if (!clip) continue;
        for (const eng::ClipFrame& f : clip->frames) {
            const eng::SpriteFrame* frame = f.collection ? f.collection->GetFrame(f.spriteId) : nullptr;
            // Also guards the division below against a collection without a positive pixel scale.
            if (!frame || f.collection->pixelsPerUnit() <= 0.0f) continue;
            // Both are distances in pixels from the pivot to the edges of the trimmed frame. With
            // pivot 40, offset 10 and width 50, back is 30 and front is 10 + 50 - 40 = 20. At 100
            // pixels per unit this frame reaches 0.3.
            const float back = frame->pivot.x - frame->offset.x;
            const float front = frame->offset.x + frame->rect.width - frame->pivot.x;
            reach = std::max(reach, std::max(back, front) / f.collection->pixelsPerUnit());
        }
    }
    // The offset is added only if a frame was measured, so that zero keeps its meaning. A reach of
    // 0.3 with scale 2 and offset 0.1 gives 0.7.
    return reach > 0.0f ? reach * scale + offset : 0.0f;
}

// Shows the frame that belongs to a given time and leaves the animators stopped on it. Each
// animator looks the clip up in its own library, so the frame count and speed may differ between
// them.
int CharacterDrawer_DEFAULT::SetAnimationFrame(AnimationId animation, float time,
                                               bool convertNegativeFramesToPositive) {
    if (!drawerInitialized_) Initialize();
    // Callers only scrub ids they map; an unmapped id leaves the animators as they are.
    auto it = _animationsClips.find(animation);
    if (it == _animationsClips.end()) return 0;
    int index = 0;
    for (const auto& ref : _animators) {
        eng::SpriteAnimator* a = ref.Get();
        if (!a) continue;
        const eng::SpriteClip* clip = a->GetClipByName(it->second);
        // An animator without the clip, or with an empty one, is only stopped. Skipping it here
        // also keeps the frame count below from being zero in fmod.
        if (!clip || clip->frameCount() == 0) {
            a->Stop();
            index = 0;
            continue;
        }
        const float n = float(clip->frameCount());
        // The time wraps around the clip, and fmod keeps the sign of the time. At 10 fps with 6
        // frames, 0.75 s gives 7.5, wraps to 1.5 and shows frame 1. A time of -0.25 s gives -2.5,
        // which becomes 3.5 and frame 3 with conversion, or frame 0 without it.
        float f = std::fmod(clip->fps * time, n);
        if (convertNegativeFramesToPositive && f < 0.0f) f += n;
        if (f < 0.0f) f = 0.0f;
        // Adding n to a tiny negative value can round to n itself, so the index is held at the
        // last frame.
        index = std::min(int(f), clip->frameCount() - 1);
        a->Stop();
        if (a->currentClip() == clip) {
            a->SetFrame(index);
        } else {
            // The animator has no "make current without playing": start it on the frame and stop it there.
            a->PlayAtFrame(clip->name, index);
            a->Stop();
        }
    }
    // This is the index from the last animator handled, not from the main one.
    return index;
}

float CharacterDrawer_DEFAULT::GetAnimatorTime() {
    eng::SpriteAnimator* main = mainAnimator();
    return main ? main->clipTime() : 0.0f;
}

// Freezes the animators for a number of frames, with the flag set for as long as the freeze lasts.
// A count of zero or less pauses and resumes without waiting.
eng::Routine CharacterDrawer_DEFAULT::StillFrameRoutine(int frames) {
    _inStillFrame = true;
    PauseAnimators();
    for (int i = 0; i < frames; ++i) co_await eng::EndOfFrame;
    ResumeAnimators();
    _inStillFrame = false;
}

eng::Routine CharacterDrawer_DEFAULT::StillFrameRoutine(eng::Seconds wait) {
    _inStillFrame = true;
    PauseAnimators();
    co_await wait;
    ResumeAnimators();
    _inStillFrame = false;
}

// Returns without waiting for the freeze to end. The argument's type picks the unit: a plain
// integer counts frames, eng::Seconds gives a duration.
void CharacterDrawer_DEFAULT::StillFrame(int frames) { StartRoutine(StillFrameRoutine(frames)); }

void CharacterDrawer_DEFAULT::StillFrame(eng::Seconds wait) { StartRoutine(StillFrameRoutine(wait)); }

// Brings sprites and materials in line with the character's facing. Both PlayAnimation and Exec
// call it, so a turn shows even while one clip keeps playing.
void CharacterDrawer_DEFAULT::SyncDirection() {
    // Slow motion and the pause keep the mirroring as it is.
    if (eng::Time::Scale() < 0.5f) return;
    const bool flipped = _flipped();
    for (const auto& ref : _animators) {
        eng::SpriteAnimator* a = ref.Get();
        // Parts that are inactive now are passed over and get the current facing from a later
        // call, once they are active again.
        if (!a || !a->gameObject()->activeInHierarchy()) continue;
        if (eng::ToolkitSprite* s = a->GetComponent<eng::ToolkitSprite>())
            if (s->flipX() != flipped) s->SetFlipX(flipped);
    }
    for (const auto& ref : _renderers) {
        eng::Renderer* r = ref.Get();
        if (!r || !r->gameObject()->activeInHierarchy()) continue;
        // The material is told the facing too, as -1 for mirrored and 1 for not. Unlike the
        // sprite's flip, it is written on each call without comparing.
        if (eng::Material* m = r->material()) m->SetFloat("_FlipX", flipped ? -1.0f : 1.0f);
    }
}

float CharacterDrawer_DEFAULT::GroundYBelow(const eng::Vec3& position) const {
    // The ground under a point, asked from one unit above it. Over a hole the probe answers its own start,
    // which would lift the shadow a unit above the feet: the shadow stays at the drawer's height instead.
    RayCastManager* rays = LevelManager::instance()->rayCastManager();
    const eng::Vec3 ground = rays->GetGroundPointFromPosition(position + eng::Vec3{0, 1, 0});
    // The hit flag has to be read right after the probe, before another cast can change it. For a
    // point at height 3 the probe starts at 4: ground at 1 gives 1, and a miss gives 3.
    return rays->lastHit() ? ground.y : position.y;
}

// Keeps the shadows on the ground while the drawer rises and falls. Without a level there is
// nothing to probe, and without movement the call ends early.
void CharacterDrawer_DEFAULT::SyncShadowY() {
    if (!LevelManager::exists()) return;
    const eng::Vec3 p = transform()->position();
    if (p == _lastPosition) return;
    _lastPosition = p;
    // The probe runs only when the height has changed. A purely sideways move reuses the last
    // ground height, but the shadows are still set to it below.
    if (p.y != _lastY) {
        _groundY = GroundYBelow(p);
        _lastY = p.y;
    }
    for (const auto& ref : _shadows) {
        eng::SpriteAnimator* s = ref.Get();
        if (!s) continue;
        eng::Vec3 sp = s->transform()->position();
        // Only the height is replaced; x and z stay as the shadow's own transform has them.
        sp.y = _groundY;
        s->transform()->SetPosition(sp);
    }
}

// Hidden shadows stay in the list and SyncShadowY goes on placing them, so they are at the right
// height when shown again.
void CharacterDrawer_DEFAULT::ToggleShadow(bool toggle) {
    for (const auto& ref : _shadows)
        if (eng::SpriteAnimator* s = ref.Get()) s->gameObject()->SetActive(toggle);
}

// The animator list contains the shadows too, so they keep the same speed as the body.
void CharacterDrawer_DEFAULT::SetSpeed(float fps) {
    for (const auto& a : _animators)
        if (eng::SpriteAnimator* an = a.Get()) an->SetFps(fps);
}

void CharacterDrawer_DEFAULT::UpdateGeoms() {
    for (const auto& a : _animators)
        if (eng::SpriteAnimator* an = a.Get())
            if (eng::ToolkitSprite* s = an->GetComponent<eng::ToolkitSprite>()) s->Rebuild();
}

// Gives the main animator the template's library and takes over two textures. The id-to-clip map
// is not touched, so the new library must use the same clip names as the old one.
void CharacterDrawer_DEFAULT::ChangeSkin(eng::GameObject* skinTemplate) {
    eng::SpriteAnimator* main = mainAnimator();
    eng::SpriteAnimator* from = skinTemplate ? skinTemplate->GetComponent<eng::SpriteAnimator>() : nullptr;
    if (!main || !from) {
        eng::Log::Warning("CharacterDrawer_DEFAULT: a skin needs a template with a sprite animator", this);
        return;
    }
    main->SetLibrary(from->library());
    // The new library can bring collections whose anchors have not been imported yet.
    ImportAnchorsOf(main);
    eng::Renderer* skinRenderer = skinTemplate->GetComponent<eng::Renderer>();
    eng::ToolkitSprite* body = GetMainSprite();
    if (skinRenderer && body && skinRenderer->sharedMaterial()) {
        if (eng::Material* m = body->material()) {
            // The template's material is only read. Apart from the main texture and the mask, the
            // body's material keeps its own settings.
            m->SetMainTexture(skinRenderer->sharedMaterial()->mainTexture());
            m->SetTexture("_Mask", skinRenderer->sharedMaterial()->GetTexture("_Mask"));
        }
    }
    // The clip that was playing came from the old library, so the drawer starts again from idle.
    // This also clears the clip events.
    StopAnimation();
    PlayAnimation(CharacterAnimation::IDLE, 0.0f, 0.0f);
}

// The bool exists only so that the lambda runs during static initialization, before main code asks
// for these types by name.
static const bool kRegDrawers = [] {
    // These names repeat kAnimationNames. A new animation has to be added to both: there for Parse
    // and Name, here for the registered enum.
    std::initializer_list<std::pair<const char*, CharacterAnimation::Animation>> names = {
        {"IDLE", CharacterAnimation::IDLE},
        {"WALK", CharacterAnimation::WALK},
        {"ATTACK0", CharacterAnimation::ATTACK0},
        {"ATTACK0_MISS", CharacterAnimation::ATTACK0_MISS},
        {"ATTACK0_HIT", CharacterAnimation::ATTACK0_HIT},
        {"ATTACK1", CharacterAnimation::ATTACK1},
        {"ATTACK1_MISS", CharacterAnimation::ATTACK1_MISS},
        {"ATTACK1_HIT", CharacterAnimation::ATTACK1_HIT},
        {"ATTACK2", CharacterAnimation::ATTACK2},
        {"ATTACK2_MISS", CharacterAnimation::ATTACK2_MISS},
        {"ATTACK2_HIT", CharacterAnimation::ATTACK2_HIT},
        {"BLOCK", CharacterAnimation::BLOCK},
        {"JUMP", CharacterAnimation::JUMP},
        {"HITTED", CharacterAnimation::HITTED},
        {"WALKBACK", CharacterAnimation::WALKBACK},
        {"GRAB", CharacterAnimation::GRAB},
        {"RUN", CharacterAnimation::RUN},
        {"DEAD", CharacterAnimation::DEAD},
        {"PICKED", CharacterAnimation::PICKED},
        {"THROW", CharacterAnimation::THROW},
        {"STAND_UP", CharacterAnimation::STAND_UP},
        {"CUSTOM", CharacterAnimation::CUSTOM},
        {"STUNNED", CharacterAnimation::STUNNED},
        {"SUMMON", CharacterAnimation::SUMMON},
    };
    eng::RegisterEnum<CharacterAnimation::Animation>("CharacterAnimation.Animation", names);
    eng::RegisterRecord<CharacterAnimation>("CharacterAnimation")
        .Field("animation", &CharacterAnimation::animation)
        .Field("clipName", &CharacterAnimation::clipName);
    eng::Register<CharacterDrawer, CharacterComponent>("CharacterDrawer")
        .Field("animations", &CharacterDrawer::animations)
        .Field("ignoreOptimizations", &CharacterDrawer::ignoreOptimizations);
    // The strings are the names by which the registry knows these members, so renaming a method in
    // C++ leaves its registered name unchanged.
    eng::Register<CharacterDrawer_DEFAULT, CharacterDrawer>("CharacterDrawer_DEFAULT")
        .Field("generateShadow", &CharacterDrawer_DEFAULT::generateShadow)
        .Field("enableShadowSyncY", &CharacterDrawer_DEFAULT::enableShadowSyncY)
        .Field("enableSyncDirection", &CharacterDrawer_DEFAULT::enableSyncDirection)
        .Method("StopAnimation", &CharacterDrawer_DEFAULT::StopAnimation)
        .Method("PauseAnimation", &CharacterDrawer_DEFAULT::PauseAnimation)
        .Method("ResumeAnimation", &CharacterDrawer_DEFAULT::ResumeAnimation)
        .Method("RefreshAnimators", &CharacterDrawer_DEFAULT::RefreshAnimators)
        .Method("FadeOut", &CharacterDrawer_DEFAULT::FadeOut)
        .Method("FadeIn", &CharacterDrawer_DEFAULT::FadeIn)
        .Method("SetFade", &CharacterDrawer_DEFAULT::SetFade)
        .Method("WhiteFlash", &CharacterDrawer_DEFAULT::WhiteFlash)
        .Method("StopWhiteFlash", &CharacterDrawer_DEFAULT::StopWhiteFlash)
        .Method("Toggle", &CharacterDrawer_DEFAULT::Toggle)
        .Method("PowerupFX", &CharacterDrawer_DEFAULT::PowerupFX)
        .Method("StopTimedPowerupFX", &CharacterDrawer_DEFAULT::StopTimedPowerupFX)
        .Method("TogglePsychicFX", &CharacterDrawer_DEFAULT::TogglePsychicFX);
    return true;
}();

}  // namespace zot
