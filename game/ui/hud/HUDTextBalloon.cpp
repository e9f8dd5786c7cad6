/*
 * Creates a balloon from a template, keeps it over its target and removes it after its time.
 * ShowMessage reserves the speaker in a shared map, fills in the new balloon and calls Show, which
 * starts the tweens, the voice and the ShowCR routine. ShowCR sizes the bubble, waits, fades it
 * out, frees the speaker's entry and destroys the object. Every way out after the reservation has
 * to free that entry, or the speaker is refused until the caches are reset.
 */
#include "game/ui/hud/HUDTextBalloon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/characters/Character.h"
#include "game/core/Game.h"
#include "game/core/GameElements.h"
#include "game/fx/ZotGFXS.h"
#include "game/levels/cutscenes/AudioTableTrack.h"
#include "game/localization/Localization.h"
#include "game/save/Options.h"
#include "game/ui/hud/HUDManager.h"

namespace zot {

namespace {

// Balloons of a scene die with it; so must their speakers' entries, or a name stays muted in the next one.
const bool kResetOnLoad = [] {
    eng::Statics::Register([] { HUDTextBalloon::ResetCaches(); });
    eng::SceneManager::OnSceneLoaded().Add([](const std::string&) { HUDTextBalloon::ResetCaches(); });
    return true;
}();

template <class R>
void FadeTo(R* r, float alpha, float d) {
    if (r) eng::Tweens::MemberAlpha(r, &R::color, &R::SetColor, alpha, d);
}

}  // namespace

std::map<std::string, bool>& HUDTextBalloon::_balloonByCharacter() {
    // Built on the first call, so code that runs during static initialisation cannot meet an
    // unconstructed map.
    static std::map<std::string, bool> map;
    return map;
}

void HUDTextBalloon::ResetCaches() { _balloonByCharacter().clear(); }

bool HUDTextBalloon::IsShowingFor(const std::string& speakerName) {
    auto it = _balloonByCharacter().find(speakerName);
    return it != _balloonByCharacter().end() && it->second;
}

IGameElement* HUDTextBalloon::target() const { return dynamic_cast<IGameElement*>(targetGameElement.Get()); }

HUDTextBalloon* HUDTextBalloon::ShowMessage(const std::string& sentenceID, IGameElement* target,
                                            const eng::Vec3& offset, std::string eventName, bool useAudioTable) {
    // Plain event names lose their underscores, "a_b" becoming "ab"; names for the audio table are
    // passed on unchanged.
    if (!useAudioTable) eventName.erase(std::remove(eventName.begin(), eventName.end(), '_'), eventName.end());
    std::string speaker;
    // Only characters are limited to one balloon. The key is the object's name, so two characters
    // with the same name share one entry.
    if (auto* c = dynamic_cast<Character*>(target)) {
        speaker = c->gameObject()->name();
        if (IsShowingFor(speaker)) return nullptr;
        _balloonByCharacter()[speaker] = true;
    }
    auto tmpl = eng::Resources::Load<eng::Template>(TEMPLATE);
    eng::GameObject* go = tmpl ? eng::Instantiate(tmpl) : nullptr;
    HUDTextBalloon* balloon = go ? go->GetComponent<HUDTextBalloon>() : nullptr;
    if (!balloon) {
        eng::Log::Error(std::string("Speech balloon template missing: ") + TEMPLATE);
        if (go) eng::Destroy(go);
        // Undoes the reservation made above, since no ShowCR will run to do it.
        if (!speaker.empty()) _balloonByCharacter()[speaker] = false;
        return nullptr;
    }
    if (HUDManager* hud = HUDManager::instance()) go->transform()->SetParent(hud->transform(), false);
    // Must be set before Show, because ShowCR takes its copy of the name when it starts.
    balloon->speakerName_ = speaker;
    if (target) {
        // The reference needs an engine object, so the interface is cast across here and target()
        // casts it back on each use.
        balloon->targetGameElement = dynamic_cast<eng::Object*>(target);
        balloon->offset = offset;
    }
    if (Options* o = Options::instance(); o && o->language_voiceover) o->language_voiceover->SyncAudio();
    balloon->eventName = std::move(eventName);
    balloon->useAudioTable = useAudioTable;
    balloon->Show(sentenceID);
    return balloon;
}

HUDTextBalloon* HUDTextBalloon::ShowMessage_AUDIOTABLE(const std::string& sentenceID, IGameElement* target,
                                                       const eng::Vec3& offset, const std::string& voiceEventName,
                                                       const std::string& voiceKey) {
    // Show has already started the voice routine when this returns, yet audioKey is set only
    // below. That works because PlayAudioTableCR waits for the end of the frame before it reads
    // the key.
    HUDTextBalloon* b = ShowMessage(sentenceID, target, offset, voiceEventName, true);
    if (b) {
        b->useAudioTable = true;
        b->eventName = voiceEventName;
        b->audioKey = voiceKey;
    }
    return b;
}

void HUDTextBalloon::Show(const std::string& sentenceID) {
    if (text != nullptr) {
        text->SetText(Localization::instance().GetSentence(sentenceID));
        eng::Log::Info("Balloon text width: " + std::to_string(text->textRect().width));
    }
    if (container != nullptr) eng::Tweens::LocalMoveY(container.Get(), 30.0f, 0.3f).SetEase(eng::Ease::InOutQuad);
    if (arrow != nullptr) eng::Tweens::LocalMoveY(arrow->transform(), 20.0f, 0.3f).SetEase(eng::Ease::InOutQuad);
    FadeTo(background.Get(), 0.9f, 0.2f);
    FadeTo(text.Get(), 1.0f, 0.2f);
    FadeTo(arrow.Get(), 1.0f, 0.2f);
    // The routine runs on Game when there is one, so that it can outlive the balloon and still
    // free the speaker's entry.
    if (Game* game = Game::existing()) game->StartRoutine(ShowCR());
    else StartRoutine(ShowCR());
    if (useAudioTable) {
        PlayAudioTable();
    } else if (IGameElement* t = target()) {
        AudioManager::PlayEvent(eventName, t->GetPosition(), 1.0f);
    }
}

eng::Routine HUDTextBalloon::ShowCR() {
    // The balloon may be destroyed during any wait, so self is tested again after each one, and
    // the name is copied because the member goes with the balloon.
    eng::Ref<HUDTextBalloon> self(this);
    const std::string speaker = speakerName_;
    co_await eng::EndOfFrame;
    if (self != nullptr) {
        // An empty text counts as one line. Two lines give a bubble of 96 by 18: two rows of 6
        // plus one row of margin.
        const int lines = text != nullptr ? std::max(1, text->lineCount()) : 1;
        if (background != nullptr) background->SetDimensions(BubbleSize(lines));
        co_await Game::WaitForSecondsWithPause(duration);
    }
    if (self != nullptr) {
        eng::Transform* t = transform();
        eng::Tweens::LocalMoveY(t, t->localPosition().y - 20.0f, 0.3f).SetEase(eng::Ease::InOutQuad);
        if (container != nullptr) eng::Tweens::LocalMoveY(container.Get(), 4.0f, 0.5f).SetEase(eng::Ease::InOutCubic);
        FadeTo(background.Get(), 0.0f, 0.5f);
        FadeTo(text.Get(), 0.0f, 0.5f);
        FadeTo(arrow.Get(), 0.0f, 0.5f);
        // Slightly longer than the 0.5 second fades, so they can finish before the object is
        // destroyed.
        co_await Game::WaitForSecondsWithPause(0.52f);
    }
    // The speaker may talk again even when the balloon went early (its scene unloading).
    if (!speaker.empty() && _balloonByCharacter().count(speaker)) _balloonByCharacter()[speaker] = false;
    if (self != nullptr) eng::Destroy(gameObject());
}

void HUDTextBalloon::LateUpdate() {
    IGameElement* t = target();
    if (!t) return;
    // Projected anew each frame, so the balloon follows a moving target or camera. Once the target
    // is gone this is skipped.
    transform()->SetPosition(ZotGFXS::GameWorldToScreenCamera(t->GetPosition() + offset));
}

void HUDTextBalloon::PlayAudioTable() {
    if (!eventName.empty()) StartRoutine(PlayAudioTableCR());
}

eng::Routine HUDTextBalloon::PlayAudioTableCR() {
    co_await eng::EndOfFrame;
    eng::Log::Info("****** PLAY AUDIOTABLE: " + eventName + " key:" + audioKey);
    DialogueAudio::Play(eventName, audioKey, false);
}

// The target and the speaker name are not registered; ShowMessage fills them in.
static const auto kReg = eng::Register<HUDTextBalloon, eng::Component>("HUDTextBalloon")
                             .Field("useAudioTable", &HUDTextBalloon::useAudioTable)
                             .Field("container", &HUDTextBalloon::container)
                             .Field("background", &HUDTextBalloon::background)
                             .Field("text", &HUDTextBalloon::text)
                             .Field("arrow", &HUDTextBalloon::arrow)
                             .Field("offset", &HUDTextBalloon::offset)
                             .Field("duration", &HUDTextBalloon::duration)
                             .Field("eventName", &HUDTextBalloon::eventName)
                             .Field("audioKey", &HUDTextBalloon::audioKey);

}  // namespace zot
