/*
 * Builds a lane as a chain of modules cloned from the race's templates, each placed from the
 * ending point of the one before. The template lane decides order and lengths in
 * BuildTrainingPathTemplate; the other lanes then repeat them through CopyTrainingPath, so the
 * template must be built first. Both go through AddModule, which keeps traningSequence in course
 * order, and NextStart depends on that order. Copying ends by handing the finished list to the
 * racer.
 */
#include "game/minigames/training/MGTraining_Sequence.h"

#include <algorithm>
#include <string>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneLoader.h"
#include "game/minigames/training/MGTraining.h"
#include "game/minigames/training/MGTraining_Player.h"
#include "game/pools/ShuffleList.h"

namespace zot {

namespace {
// The member pointer picks which of the race's templates to read, so the four getters share one
// null check for a missing race.
MGTraining_TrainingModule* RaceTemplate(eng::Ref<MGTraining_TrainingModule> MGTraining::*which) {
    MGTraining* race = MGTraining::instance.Get();
    return race ? (race->*which).Get() : nullptr;
}
}  // namespace

MGTraining_TrainingModule* MGTraining_Sequence::runTemplateModule() const {
    return RaceTemplate(&MGTraining::runTemplateModule);
}
MGTraining_TrainingModule* MGTraining_Sequence::wallTemplateModule() const {
    return RaceTemplate(&MGTraining::wallTemplateModule);
}
MGTraining_TrainingModule* MGTraining_Sequence::obstacleTemplateModule() const {
    return RaceTemplate(&MGTraining::obstacleTemplateModule);
}
MGTraining_TrainingModule* MGTraining_Sequence::shootTemplateModule() const {
    return RaceTemplate(&MGTraining::shootTemplateModule);
}

// A type without a template here gives null, which AddModule answers by adding nothing.
MGTraining_TrainingModule* MGTraining_Sequence::TemplateOfType(TrainingModuleType type) const {
    switch (type) {
        case TrainingModuleType::RUNNING: return runTemplateModule();
        case TrainingModuleType::WALL: return wallTemplateModule();
        case TrainingModuleType::OBSTACLE: return obstacleTemplateModule();
        case TrainingModuleType::STATIC_TARGET: return shootTemplateModule();
        default: return nullptr;
    }
}

// Reads the last module's endingPoint, so that module must already be built. The gap also precedes
// the first one: from a lane start at x = 0 it begins at 0.5, and if it ends at 12.5 the next
// begins at 13.
eng::Vec3 MGTraining_Sequence::NextStart() const {
    if (!traningSequence.empty())
        if (const MGTraining_TrainingModule* last = traningSequence.back().Get())
            return last->endingPoint + eng::Vec3(MODULE_GAP, 0, 0);
    const eng::Vec3 start = startPoint.Get() ? startPoint->transform()->position() : transform()->position();
    return start + eng::Vec3(MODULE_GAP, 0, 0);
}

// Returns null and leaves the list as it was when there is no template or the clone carries no
// module. A length of 0 leaves the choice to the module.
MGTraining_TrainingModule* MGTraining_Sequence::AddModule(MGTraining_TrainingModule* tpl, const eng::Vec3& at,
                                                          TrainingModulePosition place, float length) {
    if (!tpl) return nullptr;
    eng::GameObject* copy = eng::Instantiate(tpl->gameObject());
    auto* module = copy ? copy->GetComponent<MGTraining_TrainingModule>() : nullptr;
    if (!module) return nullptr;
    copy->SetName(tpl->gameObject()->name() + "_" + std::to_string(traningSequence.size()));
    module->modulePosition = place;
    // Built before it joins the list, because the next NextStart call takes its endingPoint.
    module->BuildModule(at, myPlayer.Get(), place, length);
    if (eng::GameObject* r = root.Get()) copy->transform()->SetParent(r->transform(), true);
    traningSequence.emplace_back(module);
    return module;
}

void MGTraining_Sequence::BuildTrainingPathTemplate(int q) {
    // Beyond 13 the odd places would need more than the six challenges listed below, so the number
    // is clamped rather than refused.
    if (q > MAX_MODULES || q < 1) {
        eng::Log::Warning("A course holds 1 to " + std::to_string(MAX_MODULES) + " modules, not " + std::to_string(q),
                          this);
        q = std::clamp(q, 1, MAX_MODULES);
    }
    trainingModulesList = {TrainingModuleType::WALL,          TrainingModuleType::WALL,
                           TrainingModuleType::OBSTACLE,      TrainingModuleType::OBSTACLE,
                           TrainingModuleType::STATIC_TARGET, TrainingModuleType::STATIC_TARGET};
    ShuffleList::Shuffle(trainingModulesList);
    moduleQuantity = q;
    // Emptied before the first NextStart call, which then measures from the lane's start.
    traningSequence.clear();
    AddModule(runTemplateModule(), NextStart(), TrainingModulePosition::START, 0.0f);
    for (int i = 1; i < q; ++i) {
        // Odd places take challenges and even ones running stretches: i = 1, 3, 5 read entries 0,
        // 1, 2. Seven modules thus use three of the six shuffled challenges, and thirteen use them
        // all, up to i = 11 and entry 5.
        const TrainingModuleType type =
            i % 2 == 1 ? trainingModulesList[static_cast<std::size_t>(i / 2)] : TrainingModuleType::RUNNING;
        // The last module is marked WIN whatever its type, so an even q ends on a challenge. With
        // q = 1 the loop does not run and the only module stays START.
        const auto place = i == q - 1 ? TrainingModulePosition::WIN : TrainingModulePosition::CONTINUOUS;
        AddModule(TemplateOfType(type), NextStart(), place, 0.0f);
    }
}

// The source must be another lane, since this lane's list is cleared before the source is read. A
// null source leaves the lane empty and its racer not initialised.
void MGTraining_Sequence::CopyTrainingPath(const MGTraining_Sequence* from) {
    traningSequence.clear();
    if (!from) return;
    bool first = true;
    for (const auto& ref : from->traningSequence) {
        const MGTraining_TrainingModule* m = ref.Get();
        if (!m) continue;
        // The course always opens with a running stretch, whatever the template lane begins with.
        const TrainingModuleType type = first ? TrainingModuleType::RUNNING : m->trainingModuleType;
        const auto place = first ? TrainingModulePosition::START : m->modulePosition;
        first = false;
        // Passing the source's moduleLenght keeps the lanes equally long; a 0 here would let each
        // running stretch draw its own. A missing template is logged and skipped, and the next
        // module closes up the space.
        if (!AddModule(TemplateOfType(type), NextStart(), place, m->moduleLenght))
            eng::Log::Warning("No template for a module of type " + eng::EnumName(m->trainingModuleType), this);
    }
    // Comes after the loop because InitPlayer copies the list as it stands.
    if (MGTraining_Player* p = myPlayer.Get()) p->InitPlayer(this);
    if (eng::ToolkitSprite* sign = finishSign.Get())
        if (!traningSequence.empty()) {
            // Only x moves, to the end of the last module; the sign keeps its own y and z.
            eng::Vec3 pos = sign->transform()->position();
            pos.x = traningSequence.back()->endingPoint.x;
            sign->transform()->SetPosition(pos);
        }
}

static const auto kReg = eng::Register<MGTraining_Sequence, eng::Component>("MGTraining_Sequence")
                             .Field("myPlayer", &MGTraining_Sequence::myPlayer)
                             .Field("root", &MGTraining_Sequence::root)
                             .Field("startPoint", &MGTraining_Sequence::startPoint)
                             .Field("moduleQuantity", &MGTraining_Sequence::moduleQuantity)
                             .Field("finishSign", &MGTraining_Sequence::finishSign);

}  // namespace zot
