/*
 * Moves and zooms the race camera once per FollowTarget call. The call gathers the mean position
 * and velocity of the followed buggies, eases the orthographic size toward AimedOrtho, then passes
 * the wished position through SnapInsideScreen and eases the rig there. Zoom comes before position
 * because the map limits depend on the camera's current size. With the rig placed, a two-player
 * race is checked for a buggy outside the view, and DuneBugged_RaceManager is asked to start the
 * respawn. Race phase and player count are read from the static fields of DuneBugged_RaceState.
 */
#include "game/vehicles/race/AutoCam.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "game/vehicles/race/CarUserControl.h"
#include "game/vehicles/race/DuneBugged_Car.h"
#include "game/vehicles/race/DuneBugged_RaceManager.h"
#include "game/vehicles/race/WaypointProgressTracker.h"

namespace zot {
namespace {

using Phase = DuneBugged_RaceState::RacePhase;

// A lower bound above the upper one gives the lower bound.
float ClampLowWins(float v, float lo, float hi) { return std::max(lo, std::min(v, hi)); }

}  // namespace

// Answers the cached rig, or finds it by object name. A failed search caches null, so the next
// call searches again; FollowTarget stores the running rig here and spares later callers the
// search.
AutoCam* AutoCam::Instance() {
    if (AutoCam* cam = instance_.Get()) return cam;
    eng::GameObject* rig = eng::World::FindByName("CarCameraRig");
    AutoCam* cam = rig ? rig->GetComponent<AutoCam>() : nullptr;
    instance_ = eng::Ref<AutoCam>(cam);
    return cam;
}

// The size grows by 1 for each 3.25 units of distance, from a base of 13. The lower limit of 18
// holds up to 16.25 units (5 + 13), and the default maxOrtho of 38 is reached at 81.25 units (25 +
// 13).
float AutoCam::AimedOrtho(float distance) const {
    return eng::Mathf::Clamp(distance / 3.25f + 18.0f - 5.0f, 18.0f, maxOrtho);
}

// Limits a rig position so that the view stays within the map, with limits that tighten as the
// view widens. World x is limited by the yOffset pair and world z by the xOffset pair.
eng::Vec3 AutoCam::SnapInsideScreen(eng::Vec3 pos) {
    // Zero means not yet measured; the ratio is then kept for later calls. A screen height of zero
    // falls back to 16:9.
    if (aspect == 0.0f) {
        const int h = eng::Application::ScreenHeight();
        aspect = h > 0 ? float(eng::Application::ScreenWidth()) / float(h) : 16.0f / 9.0f;
    }
    // The division is done in whole numbers: 4096 / 2 / 10 gives 204, not 204.8.
    PixelPerfectOrthoSizeY = float((mapHeight / 2) / PIXELS_FOR_UNIT);
    PixelPerfectOrthoSizeX = float(mapWidth) / aspect * 0.5f / float(PIXELS_FOR_UNIT);
    const eng::Camera* cam = camera.Get();
    const float o = cam ? cam->orthographicSize() : camOrtho;
    tempCameraZoomValue.orthoSize = o;
    // With the defaults at 16:9, PixelPerfectOrthoSizeX is 115.2. Size 18 then gives an extension
    // of 43.2 and a z range of 21.8 to 103.2; size 38 gives about 34.3 and a range of 30.7 to
    // 94.3.
    tempCameraZoomValue.xExtension = (mapWidth - mapWidth * o / PixelPerfectOrthoSizeX) * UNITS_FOR_PIXEL * 0.5f;
    tempCameraZoomValue.yExtension = (mapHeight - mapHeight * o / PixelPerfectOrthoSizeY) * UNITS_FOR_PIXEL * 0.5f;
    const float xe = tempCameraZoomValue.xExtension, ye = tempCameraZoomValue.yExtension;
    pos.x = ClampLowWins(pos.x, yOffsetTop - ye, yOffsetBot + ye);
    pos.z = ClampLowWins(pos.z, xOffsetBot - xe, xOffsetTop + xe);
    return pos;
}

void AutoCam::FollowTarget(float dt) {
    instance_ = eng::Ref<AutoCam>(this);
    DuneBugged_RaceManager* race = DuneBugged_RaceManager::Instance();
    const bool respawning = DuneBugged_RaceState::RaceStatus == Phase::WAIT_FOR_RESPAWN;
    eng::Vec3 sumPos, sumVel;
    int count = 0;
    DuneBugged_Car* followed = nullptr;
    auto body = [](eng::GameObject* g) { return g ? g->GetComponent<eng::RigidBody>() : nullptr; };
    // During the respawn pause the view centres on the slowed buggy alone. The includes-inactive
    // search finds its DuneBugged_Car tag even on a disabled child.
    if (respawning && race && race->carToSlowDown.Get()) {
        CarUserControl* slow = race->carToSlowDown.Get();
        sumPos = slow->transform()->position();
        if (eng::RigidBody* b = body(slow->gameObject())) sumVel = b->velocity();
        count = 1;
        followed = slow->gameObject()->GetComponentInChildren<DuneBugged_Car>(true);
    } else {
        const int n = std::min<int>(DuneBugged_RaceState::playerCount, static_cast<int>(carsToFollow.size()));
        float least = 0.0f;
        for (int i = 0; i < n; ++i) {
            DuneBugged_Car* tag = carsToFollow[static_cast<std::size_t>(i)].Get();
            eng::GameObject* car = tag ? tag->myCar.Get() : nullptr;
            if (!car) continue;
            sumPos += car->transform()->position();
            if (eng::RigidBody* b = body(car)) sumVel += b->velocity();
            ++count;
            WaypointProgressTracker* t = car->GetComponent<WaypointProgressTracker>();
            const float p = t ? t->progressDistance : 0.0f;
            // The buggy with the least progress becomes m_Target; on a tie the earlier slot keeps
            // it.
            if (!followed || p < least) {
                followed = tag;
                least = p;
            }
        }
    }
    // With nothing to follow the rig stays where it is, and the means below are not divided by
    // zero.
    if (count == 0) return;
    if (respawning) {
        // A distance of 1 is under the 16.25 threshold of AimedOrtho, so the pause zooms in to
        // size 18.
        carDistance = 1.0f;
    } else if (DuneBugged_RaceState::playerCount >= 2 && carsToFollow.size() >= 2 && carsToFollow[0].Get() &&
               carsToFollow[1].Get() && carsToFollow[0]->myCar.Get() && carsToFollow[1]->myCar.Get()) {
        carDistance = eng::Vec3::Distance(carsToFollow[0]->myCar->transform()->position(),
                                          carsToFollow[1]->myCar->transform()->position());
    }
    camOrtho = AimedOrtho(carDistance);
    if (eng::Camera* cam = camera.Get())
        cam->SetOrthographicSize(eng::Mathf::Lerp(cam->orthographicSize(), camOrtho, eng::Mathf::Clamp01(dt)));
    if (followed && followed->myCar.Get()) m_Target = eng::Ref<eng::Transform>(followed->myCar->transform());
    const eng::Vec3 meanPos = sumPos / float(count), meanVel = sumVel / float(count);
    // The vertical speed is dropped so that jumps and falls don't push the camera's lead up or
    // down.
    velocityPos = {meanVel.x * 0.5f, 0.0f, meanVel.z * 0.5f};
    newPos = SnapInsideScreen(meanPos + cameraOffset + velocityPos);
    eng::Transform* t = transform();
    // The start phase closes in at a steady 15 units per second; later phases cover a share of the
    // remaining gap, so the rig slows as it arrives.
    if (DuneBugged_RaceState::RaceStatus == Phase::START)
        t->SetPosition(eng::Vec3::MoveTowards(t->position(), newPos, dt * 15.0f));
    else t->SetPosition(eng::Vec3::Lerp(t->position(), newPos, eng::Mathf::Clamp01(dt * 2.5f)));

    // The respawn watch of a two-player race: a human buggy wholly out of the view waits behind the other.
    if (!DuneBugged_RaceState::IsStarted || DuneBugged_RaceState::playerCount == 1 || respawning || !race) return;
    const int n = std::min<int>(DuneBugged_RaceState::playerCount, static_cast<int>(carsToFollow.size()));
    std::vector<CarUserControl*> humans;
    for (int i = 0; i < n; ++i) {
        DuneBugged_Car* tag = carsToFollow[static_cast<std::size_t>(i)].Get();
        CarUserControl* c = tag && tag->myCar.Get() ? tag->myCar->GetComponent<CarUserControl>() : nullptr;
        // A missing or computer-driven buggy in a followed slot calls off the whole watch, since
        // it needs two humans.
        if (!c) return;
        if (c->isControlledByAI) return;
        humans.push_back(c);
    }
    eng::Camera* cam = camera.Get();
    if (!cam || humans.size() < 2) return;
    const eng::FrustumPlanes planes = eng::CalculateFrustumPlanes(*cam);
    bool outside = false;
    for (CarUserControl* c : humans) {
        eng::Collider* col = c->gameObject()->GetComponentInChildren<eng::Collider>();
        // A buggy counts as outside when its collider's bounds miss the view entirely; one without
        // a collider doesn't count.
        if (col && !eng::TestPlanesAABB(planes, col->bounds())) outside = true;
    }
    if (!outside) return;
    auto progress = [](CarUserControl* c) {
        WaypointProgressTracker* t = c->GetComponent<WaypointProgressTracker>();
        return t ? t->progressDistance : 0.0f;
    };
    // The buggy with less progress is put behind the other, whichever of them left the view. Equal
    // progress sends the second player back.
    if (progress(humans[1]) <= progress(humans[0])) {
        eng::Log::Info("Respawn P2 behind P1");
        race->WaitForRespawn(humans[1], humans[0]);
    } else {
        eng::Log::Info("Respawn P1 behind P2");
        race->WaitForRespawn(humans[0], humans[1]);
    }
}

// Members not listed here, such as PIXELS_FOR_UNIT and UNITS_FOR_PIXEL, start from the header's
// defaults.
static const auto kReg = eng::Register<AutoCam, PivotBasedCameraRig>("AutoCam")
                             .Field("carsToFollow", &AutoCam::carsToFollow)
                             .Field("cameraOffset", &AutoCam::cameraOffset)
                             .Field("camera", &AutoCam::camera)
                             .Field("maxOrtho", &AutoCam::maxOrtho)
                             .Field("mapWidth", &AutoCam::mapWidth)
                             .Field("mapHeight", &AutoCam::mapHeight)
                             .Field("xOffsetBot", &AutoCam::xOffsetBot)
                             .Field("xOffsetTop", &AutoCam::xOffsetTop)
                             .Field("yOffsetBot", &AutoCam::yOffsetBot)
                             .Field("yOffsetTop", &AutoCam::yOffsetTop);

}  // namespace zot
