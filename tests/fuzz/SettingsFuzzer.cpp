// The settings documents (options, keyboard remap, skin sets): each reads the text, and what it read,
// written and read again, must write the same text. Then the text is put in a save store under the three
// keys and the game takes it as its saved copy: the options push their volumes, pick the voice banks,
// invert the pads and step through their values; the remap binds both keyboard players and resets them;
// the skin sets hand out and change their colours; each document saves again.
#include "FuzzSupport.h"

#include <cstdlib>
#include <optional>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/platform/KeyValueStore.h"
#include "game/save/CharacterSkinSetsLibrary.h"
#include "game/save/KeyboardRemap.h"
#include "game/save/Options.h"
#include "game/save/SaveManager.h"

namespace {

template <class T>
void RoundTrip(std::string_view text) {
    auto first = zot::Serializer::FromString<T>(text);
    if (!first) return;
    const std::string written = zot::Serializer::ToString(*first);
    auto second = zot::Serializer::FromString<T>(written);
    if (!second || zot::Serializer::ToString(*second) != written) std::abort();
}

// One step each way: a language step loads the language's tables and voice banks, which is slow.
void StepThrough(zot::OptionsEnum* option) {
    if (!option) return;
    option->Next();
    option->Prev();
    option->Prev();
}

void Apply(std::string_view text) {
    eng::KeyValueStore store;
    if (!store.Open(fuzz::TargetFolder("settings"))) return;
    for (const char* key :
         {zot::Options::FILE_NAME, zot::KeyboardRemap::FILE_NAME, zot::CharacterSkinSetsLibrary::FILE_NAME})
        store.SetString(key, text);
    {
        zot::SaveManager manager(&store);
        manager.Start();
        zot::UserSaveObject::SetSaveManager(&manager);

        zot::Options* options = zot::Options::instance();
        if (options) {
            options->ApplyVideoSettings();
            for (zot::OptionsEnum* o : {static_cast<zot::OptionsEnum*>(options->language.get()),
                                        static_cast<zot::OptionsEnum*>(options->language_voiceover.get()),
                                        static_cast<zot::OptionsEnum*>(options->difficultyLevel.get()),
                                        static_cast<zot::OptionsEnum*>(options->invertY.get()),
                                        static_cast<zot::OptionsEnum*>(options->jb_mode.get())})
                StepThrough(o);
            for (zot::OptionsEnum_FLOAT* v : {options->musicVolume.get(), options->sfxVolume.get(),
                                              options->voVolume.get(), options->jb_musicVolume.get()})
                if (v) v->Add(-15.0f);
            options->SyncMusicVolume();
            options->SyncSfxVolume();
            options->SyncVoVolume();
            options->SyncMusicVolume_JukeBox();
            options->SyncSfxVolume_JukeBox();
            zot::Options::SyncInvertY();
            options->Save();
        }

        if (zot::KeyboardRemap* remap = zot::KeyboardRemap::instance()) {
            for (int player : {0, 1}) {
                remap->Apply(player, false);
                remap->GetCurrentKeyName(player, player == 0 ? remap->player1.attack0 : remap->player2.moveUp);
                remap->CheckConflicts(remap->player1.run.keyCodeInt, player);
                remap->Apply(player, true);
            }
            remap->Save();
        }

        if (zot::CharacterSkinSetsLibrary* skins = zot::CharacterSkinSetsLibrary::instance()) {
            std::size_t elements = 0;
            for (zot::CharacterSkinSet& set : skins->sets) {
                skins->GetSetByID(set.ID);
                set.GetElementByID("NO_SUCH_PART", false);
                for (zot::CharacterSkinSetElement& element : set.elements) {
                    if (++elements > 256) break;
                    if (const auto* color = element.GetSelectedColor()) color->GetColor();
                    if (!element.colors.empty()) element.SetIndex(element.colors.back().INDEX);
                    if (const auto* color = element.GetSelectedColor()) color->GetColor();
                }
            }
            skins->Save();
        }

        zot::Options::Empty();
        zot::KeyboardRemap::Empty();
        zot::CharacterSkinSetsLibrary::Empty();
        zot::UserSaveObject::SetSaveManager(nullptr);
    }
    store.Close();
    fuzz::EmptyFolder(fuzz::TargetFolder("settings"));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    eng::AudioSettings settings;
    settings.output = eng::AudioOutputKind::Recording;
    eng::Audio::Init(settings);
    eng::Input::Initialize();
    fuzz::TargetFolder("settings");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    RoundTrip<zot::Options>(text);
    RoundTrip<zot::KeyboardRemap>(text);
    RoundTrip<zot::CharacterSkinSetsLibrary>(text);
    Apply(text);
    return 0;
}
