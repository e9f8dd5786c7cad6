// A holder of ready-made objects kept for the whole run: its direct children are recorded by name when
// it is created and can be fetched with Load. Only the first one counts; a later one removes itself.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace zot {

class PoolPreloader : public eng::Component {
public:
    static PoolPreloader* Instance() { return instance_.Get(); }
    // The recorded object of that name, or none.
    static eng::GameObject* Load(std::string_view objectName);
    static const std::map<std::string, eng::Ref<eng::GameObject>, std::less<>>& preloadedObjects() {
        return preloadedObjects_;
    }

    void Awake() override;

    static void ResetStatics();

private:
    static inline eng::Ref<PoolPreloader> instance_;
    static inline std::map<std::string, eng::Ref<eng::GameObject>, std::less<>> preloadedObjects_;
};

}  // namespace zot
