/*
 * Forwards slider changes to the matching Sync call on the Options instance, each handler doing
 * nothing while that instance is absent. No volume passes through here: the handlers take no
 * argument and keep no state.
 */
#include "game/ui/screens/options/GUIAudioContainer.h"

#include "engine/core/Registry.h"
#include "game/save/Options.h"

namespace zot {

void GUIAudioContainer::hMusicChanged() {
    if (Options* o = Options::instance()) o->SyncMusicVolume();
}
void GUIAudioContainer::hSfxChanged() {
    if (Options* o = Options::instance()) o->SyncSfxVolume();
}
void GUIAudioContainer::hVoChanged() {
    if (Options* o = Options::instance()) o->SyncVoVolume();
}

static const auto kReg = eng::Register<GUIAudioContainer, GUIVerticalMenu>("GUIAudioContainer")
                             .Method("hMusicChanged", &GUIAudioContainer::hMusicChanged)
                             .Method("hSfxChanged", &GUIAudioContainer::hSfxChanged)
                             .Method("hVoChanged", &GUIAudioContainer::hVoChanged);

}  // namespace zot
