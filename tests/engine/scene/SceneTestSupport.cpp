// Registration of the scene tests' components and records.
#include "SceneTestSupport.h"

#include "engine/core/World.h"

namespace scenetest {

// The list is built on the first call, so static initialisers in other test sources can use it
// too. Callers share one instance by reference; SceneTest::SetUp empties it so entries don't leak
// between tests.
std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

void Probe::OnDestroy() {
    // The flag is read while the hook runs, so a scene switch logs "Unload:InA" where a plain
    // destroy logs "Destroy:InA".
    Journal().push_back(std::string(eng::World::IsUnloading() ? "Unload:" : "Destroy:") + name());
}

namespace {
// The initialiser registers the types during static initialisation, ahead of the test bodies; the
// bool exists only to trigger it.
const bool kRegistered = [] {
    eng::RegisterEnum<Facing>("Facing", {{"LEFT", Facing::LEFT}, {"RIGHT", Facing::RIGHT}});
    eng::RegisterRecord<Area>("ST_Area")
        .Field("size", &Area::size)
        .Field("label", &Area::label)
        .Field("anchor", &Area::anchor);
    // targetAtAwake is left out because Awake computes it; a new Probe member needs its own line
    // here to be registered.
    eng::Register<Probe, eng::Component>("ST_Probe")
        .Field("speed", &Probe::speed)
        .Field("count", &Probe::count)
        .Field("open", &Probe::open)
        .Field("label", &Probe::label)
        .Field("facing", &Probe::facing)
        .Field("offset", &Probe::offset)
        .Field("pos", &Probe::pos)
        .Field("rot", &Probe::rot)
        .Field("tint", &Probe::tint)
        .Field("curve", &Probe::curve)
        .Field("gradient", &Probe::gradient)
        .Field("numbers", &Probe::numbers)
        .Field("flags", &Probe::flags)
        .Field("areas", &Probe::areas)
        .Field("area", &Probe::area)
        .Field("target", &Probe::target)
        .Field("partner", &Probe::partner)
        .Field("targetTransform", &Probe::targetTransform)
        .Field("targets", &Probe::targets)
        .Field("prefab", &Probe::prefab)
        .Field("onOpen", &Probe::onOpen);
    // Only methods are registered: got is output, filled by the calls.
    eng::Register<Receiver, eng::Component>("ST_Receiver")
        .Method("Ping", &Receiver::Ping)
        .Method("TakeInt", &Receiver::TakeInt)
        .Method("TakeFloat", &Receiver::TakeFloat)
        .Method("TakeBool", &Receiver::TakeBool)
        .Method("TakeString", &Receiver::TakeString)
        .Method("TakeObject", &Receiver::TakeObject)
        .Method("TakeReceiver", &Receiver::TakeReceiver);
    return true;
}();
}  // namespace

}  // namespace scenetest
