/*
 * Runs small background loops without any Update. The lights, the idle character and the scientist
 * each start a timer in Start, and the method it calls by name makes a random choice and sets the
 * timer again. The towel dispenser has no loop: each call of SpawnPaper makes one more paper and
 * lets a tween carry it down.
 */
#include "game/props/scenery/LVL_LAB_Scenery.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/characters/drawer/CharacterDrawer.h"

namespace zot {

// ---- computer lights ----

void LVL_LAB_ComputerLights::Start() {
    if (!sprite) sprite = GetComponent<eng::ToolkitSprite>();
    Invoke("RandomChangeLights", eng::Random::Float(0.1f, 1.25f));
}

void LVL_LAB_ComputerLights::RandomChangeLights() {
    // The upper bound of Int is exclusive, so the index stays inside the list. With no sprite or
    // an empty list only the change is skipped; the timer below still runs on.
    if (eng::ToolkitSprite* s = sprite.Get(); s && !randomSprites.empty())
        s->SetSprite(randomSprites[std::size_t(eng::Random::Int(0, int(randomSprites.size())))]);
    Invoke("RandomChangeLights", eng::Random::Float(0.1f, 0.65f));
}

// ---- idle poses ----

void LVL_LAB_GnoccaIdle::Start() {
    if (!gnocca) gnocca = GetComponent<Character>();
    Invoke("IdleRandomizer", 5.0f);
}

void LVL_LAB_GnoccaIdle::Play(const std::string& clip) {
    // Without a character or drawer the clip is dropped silently, yet the callers still record it
    // as being in play.
    if (Character* c = gnocca.Get(); c && c->drawer) c->drawer->PlayCutsceneAnimation(clip);
}

void LVL_LAB_GnoccaIdle::IdleRandomizer() {
    // An empty list ends the loop for good, since no new timer is set.
    if (gnoccaIdles.empty()) return;
    animationToPlay = gnoccaIdles[std::size_t(eng::Random::Int(0, int(gnoccaIdles.size())))];
    // The pose already in play is not restarted; another draw follows after a shorter wait. This
    // also means that the fists branch below is reached only when the pose is really being left.
    if (animationToPlay == animationInPlay) {
        Invoke("IdleRandomizer", eng::Random::Float(2.0f, 4.0f));
        return;
    }
    // The fists pose is come into and left through its own short clips.
    if (animationInPlay == kFists) {
        Play("fists_outro");
        // The queued pose starts after 0.11 seconds, well before the next draw at 3 seconds or
        // later, so animationToPlay still holds it. From fists to idle: fists_outro plays, then
        // idle.
        Invoke("PlayQueuedAnimation", 0.11f);
    } else if (animationToPlay == kFists) {
        Play("fists_intro");
        Invoke("PlayQueuedAnimation", 0.11f);
    } else {
        Play(animationToPlay);
        animationInPlay = animationToPlay;
    }
    Invoke("IdleRandomizer", eng::Random::Float(3.0f, 7.0f));
}

void LVL_LAB_GnoccaIdle::PlayQueuedAnimation() {
    Play(animationToPlay);
    animationInPlay = animationToPlay;
}

// ---- scientist ----

void LVL_LAB_Scientist::Start() { Invoke("ChangeAnimation", eng::Random::Float(0.15f, 1.25f)); }

void LVL_LAB_Scientist::ChangeAnimation() {
    // One number from 1 to 4 serves both sprites, so hair and head always show the same look: a 3
    // is appended to both names.
    const std::string n = std::to_string(eng::Random::Int(1, 5));
    if (eng::ToolkitSprite* s = hairSprite.Get()) s->SetSprite(hairSpriteName + n);
    if (eng::ToolkitSprite* s = headSprite.Get()) s->SetSprite(bodySpriteName + n);
    Invoke("ChangeAnimation", eng::Random::Float(0.25f, 1.5f));
}

// ---- towel dispenser ----

void LVL_LAB_TowelPaper::SpawnPaper() {
    // The dispenser moves and sounds even when there is no paper to copy.
    if (eng::SpriteAnimator* t = towel.Get()) t->Play();
    AudioManager::PlayOneShot(kWhoosh);
    eng::GameObject* original = paper.Get();
    if (!original) return;
    // The copy shares the template's parent, so the local height the tween aims for means the same
    // for every paper.
    eng::GameObject* copy = eng::Instantiate(original, original->transform()->parent());
    if (!copy) return;
    paperino = copy;
    eng::Transform* t = copy->transform();
    t->SetPosition(original->transform()->position() + eng::Random::InSphere() / 10.0f);
    // The template is inactive and so is its copy, which is switched on only once it has been
    // placed.
    copy->SetActive(true);
    // The tween ends 0.95 seconds later, when the paper may be gone or paperino may already name a
    // newer one, so the callback keeps its own reference.
    eng::Ref<eng::GameObject> made = copy;
    eng::Tweens::LocalMoveY(t, -3.45f, 0.75f).SetDelay(0.2f).OnComplete([made] {
        if (eng::GameObject* p = made.Get())
            if (auto* a = p->GetComponentInChildren<eng::SpriteAnimator>()) a->Play(kPaperOutro);
    });
}

namespace {

// The method names registered here are the strings passed to Invoke, so both have to change
// together.
const auto kLights = eng::Register<LVL_LAB_ComputerLights, eng::Component>("LVL_LAB_ComputerLights")
                         .Field("randomSprites", &LVL_LAB_ComputerLights::randomSprites)
                         .Method("RandomChangeLights", &LVL_LAB_ComputerLights::RandomChangeLights);
const auto kGnocca = eng::Register<LVL_LAB_GnoccaIdle, eng::Component>("LVL_LAB_GnoccaIdle")
                         .Field("gnoccaIdles", &LVL_LAB_GnoccaIdle::gnoccaIdles)
                         .Method("IdleRandomizer", &LVL_LAB_GnoccaIdle::IdleRandomizer)
                         .Method("PlayQueuedAnimation", &LVL_LAB_GnoccaIdle::PlayQueuedAnimation);
const auto kScientist = eng::Register<LVL_LAB_Scientist, eng::Component>("LVL_LAB_Scientist")
                            .Field("hairSprite", &LVL_LAB_Scientist::hairSprite)
                            .Field("headSprite", &LVL_LAB_Scientist::headSprite)
                            .Field("hairSpriteName", &LVL_LAB_Scientist::hairSpriteName)
                            .Field("bodySpriteName", &LVL_LAB_Scientist::bodySpriteName)
                            .Method("ChangeAnimation", &LVL_LAB_Scientist::ChangeAnimation);
const auto kTowel = eng::Register<LVL_LAB_TowelPaper, eng::Component>("LVL_LAB_TowelPaper")
                        .Field("towel", &LVL_LAB_TowelPaper::towel)
                        .Field("paper", &LVL_LAB_TowelPaper::paper)
                        .Method("SpawnPaper", &LVL_LAB_TowelPaper::SpawnPaper);

}  // namespace

}  // namespace zot
