// Loaded in Awake, so the banks are there before any emitter of the scene first plays.
#include "game/audio/AudioLevelInit.h"

#include "engine/audio/Audio.h"
#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/localization/Localization.h"

namespace zot {

void AudioLevelInit::Awake() {
    for (const std::string& b : banks) eng::Audio::LoadBank(b, false);
    const Localization::VOICELANG lang = Localization::CurrentVoiceLang();
    for (const std::string& b : localizedBanks) Localization::SetVoiceLanguage(lang, b);
}

void AudioLevelInit::OnDestroy() {
    for (const std::string& b : banks) eng::Audio::UnloadBank(b);
    Localization::UnloadVoices();
}

static const auto kRegBanks = eng::Register<AudioLevelInit, eng::Component>("AudioLevelInit")
                                  .Field("banks", &AudioLevelInit::banks)
                                  .Field("localizedBanks", &AudioLevelInit::localizedBanks);

}  // namespace zot
