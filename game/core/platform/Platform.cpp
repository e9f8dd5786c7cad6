#include "game/core/platform/Platform.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PersistentPath.h"
#include "engine/platform/PlatformServices.h"
#include "game/core/platform/Leaderboards.h"

namespace zot {
namespace {

struct Opened {
    std::unique_ptr<eng::KeyValueStore> store;
    std::unique_ptr<eng::PlatformServices> services;
};

Opened& O() {
    static Opened o;
    return o;
}

const bool kReset = (eng::Statics::Register([] { Platform::Stop(); }), true);

}  // namespace

bool Platform::Start(const std::filesystem::path& folder) {
    if (started()) return true;
    std::filesystem::path where = folder.empty() ? eng::PersistentDataPath() : folder;
    if (where.empty()) {
        eng::Log::Error("No save folder: settings and progress will not be kept");
        return false;
    }
    auto store = std::make_unique<eng::KeyValueStore>();
    if (!store->Open(where)) {
        eng::Log::Error("The save store in \"" + where.string() + "\" cannot be opened: nothing will be kept");
        return false;
    }
    O().store = std::move(store);
    O().services = std::make_unique<eng::DesktopPlatformServices>(*O().store);
    // The boards live in the store too, so scores go through the same services from now on.
    Leaderboards::SetService(O().services.get());
    return true;
}

bool Platform::started() { return O().store != nullptr; }

void Platform::Stop() {
    // Services first: they hold on to the store; the boards must not keep a pointer to them.
    if (Leaderboards::service() == O().services.get()) Leaderboards::SetService(nullptr);
    O().services.reset();
    O().store.reset();
}

eng::KeyValueStore* Platform::store() { return O().store.get(); }
eng::PlatformServices* Platform::services() { return O().services.get(); }

}  // namespace zot
