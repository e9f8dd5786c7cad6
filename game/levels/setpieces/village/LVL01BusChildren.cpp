// Timed follow-ups look at the mood when they fire, so a later mood change cancels a pending repeat; the
// end of a single cheer is not cancelled: the children always lean out once it is over.
#include "game/levels/setpieces/village/LVL01BusChildren.h"

#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"

namespace zot {

// Every child draws separately, so one cheer mixes both poses. Empty references are skipped.
void LVL01BusChildren::Cheer() {
    for (auto& ref : children)
        if (LVL01Child* c = ref.Get()) {
            if (eng::Random::Float(0.0f, 1.0f) > 0.5f) c->Exult2();
            else c->Exult1();
        }
}

// Stores the mood before posing the children, because the pending routines compare against status
// when they wake. Asking for the current mood again is not ignored: it poses the children anew.
void LVL01BusChildren::ChangeStatus(STATUS mood) {
    status = mood;
    switch (mood) {
        case STATUS::ALLIN:
            for (auto& ref : children)
                if (LVL01Child* c = ref.Get()) c->BackInside();
            break;
        case STATUS::ALLOUT:
            for (auto& ref : children)
                if (LVL01Child* c = ref.Get()) c->LookOut();
            break;
        case STATUS::WAITING:
            for (auto& ref : children)
                if (LVL01Child* c = ref.Get()) {
                    // Each round draws again for every child, so some change places and others
                    // keep theirs.
                    if (eng::Random::Float(0.0f, 1.0f) > 0.5f) c->LookOut();
                    else c->BackInside();
                }
            // The repeat comes back through ChangeStatus, which starts the next one; the mood thus
            // renews itself every 10 seconds until status differs.
            StartRoutine(RepeatAfter(STATUS::WAITING, 10.0f));
            break;
        case STATUS::EXULT:
            Cheer();
            StartRoutine(AllOutAfterCheer());
            break;
        case STATUS::EXULTLOOP:
            Cheer();
            // The pause is drawn anew for each round, so the cheers come at uneven intervals of 1
            // to 4 seconds.
            StartRoutine(RepeatAfter(STATUS::EXULTLOOP, eng::Random::Float(1.0f, 4.0f)));
            break;
    }
}

// If WAITING begins at 0 s and ALLOUT follows at 4 s, the routine wakes at 10 s, finds ALLOUT and
// ends without touching the children.
eng::Routine LVL01BusChildren::RepeatAfter(STATUS mood, float seconds) {
    co_await eng::Seconds(seconds);
    if (status == mood) ChangeStatus(mood);
}

eng::Routine LVL01BusChildren::AllOutAfterCheer() {
    co_await eng::Seconds(1.0f);
    ChangeStatus(STATUS::ALLOUT);
}

// Runs the preset mood through ChangeStatus, so a bus placed in a looping mood also gets its first
// timer.
void LVL01BusChildren::Start() { ChangeStatus(status); }

namespace {

// The comma expression yields true, which lets the registration run as the initialiser of a
// constant, ahead of kReg below.
const bool kEnums = (eng::RegisterEnum<LVL01BusChildren::STATUS>("LVL01BusChildren.STATUS",
                                                                 {{"ALLIN", LVL01BusChildren::STATUS::ALLIN},
                                                                  {"ALLOUT", LVL01BusChildren::STATUS::ALLOUT},
                                                                  {"WAITING", LVL01BusChildren::STATUS::WAITING},
                                                                  {"EXULT", LVL01BusChildren::STATUS::EXULT},
                                                                  {"EXULTLOOP", LVL01BusChildren::STATUS::EXULTLOOP}}),
                     true);

const auto kReg = eng::Register<LVL01BusChildren, eng::Component>("LVL01BusChildren")
                      .Field("status", &LVL01BusChildren::status)
                      .Field("children", &LVL01BusChildren::children)
                      .Field("_exulting", &LVL01BusChildren::_exulting)
                      .Method("AllIn", &LVL01BusChildren::AllIn)
                      .Method("AllOut", &LVL01BusChildren::AllOut)
                      .Method("Waiting", &LVL01BusChildren::Waiting)
                      .Method("Exult", &LVL01BusChildren::Exult)
                      .Method("ExultLoop", &LVL01BusChildren::ExultLoop);

}  // namespace

}  // namespace zot
