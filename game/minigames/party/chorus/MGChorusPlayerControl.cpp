// Registration of the rhythm maze's player control and its beat states.
#include "game/minigames/party/chorus/MGChorusPlayerControl.h"

#include "engine/core/Fields.h"
#include "engine/core/Registry.h"

namespace zot {

namespace {

using BEATSTATE = MGChorusPlayerControl::MGBeat::BEATSTATE;

// The comma expression drops the registration's result and yields true, so initialising this
// constant is what runs the call. Each name must stay paired with its own enumerator.
const bool kEnums = (eng::RegisterEnum<BEATSTATE>("MGChorusPlayerControl.MGBeat.BEATSTATE",
                                                  {{"READY", BEATSTATE::READY},
                                                   {"CANPRESS", BEATSTATE::CANPRESS},
                                                   {"GONE", BEATSTATE::GONE}}),
                     true);

// Just the two events are registered; the fields of MGBeat are plain running state and have no
// entries here.
const auto kRegControl = eng::Register<MGChorusPlayerControl, eng::Component>("MGChorusPlayerControl")
                             .Field("OnNewBeat", &MGChorusPlayerControl::OnNewBeat)
                             .Field("OnBeatExpired", &MGChorusPlayerControl::OnBeatExpired);

}  // namespace

}  // namespace zot
