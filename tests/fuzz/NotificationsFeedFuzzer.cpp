// The notifications feed as it comes off the network: any text must either be refused whole or give
// notifications that keep to what we allow (our icons, real dates, bounded texts, our channel).
#include "FuzzSupport.h"

#include <algorithm>
#include <cstdlib>

#include "engine/platform/Notifications.h"
#include "game/core/platform/MobileCheckPushNotifications.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Feed = zot::MobileCheckPushNotifications;
    const std::string text(fuzz::Text(data, size));
    eng::Notifications scheduler;
    eng::Notification earlier;
    earlier.channel = Feed::kChannelId;
    earlier.title = "earlier";
    earlier.fireTime = {2030, 1, 1, 0, 0, 0};
    scheduler.RegisterChannel(Feed::Channel());
    scheduler.Schedule(earlier);

    const char* langs[] = {"eng", "ita", "ger", "hun"};
    const int count = Feed::Apply(text, langs[size % 4], scheduler);
    if (count < 0) {
        // Refused: what was scheduled before stays.
        if (scheduler.scheduled().size() != 1 || scheduler.scheduled()[0].notification.title != "earlier") std::abort();
        return 0;
    }
    if (std::size_t(count) != scheduler.scheduled().size() || std::size_t(count) > Feed::kMaxEntries) std::abort();
    const auto& icons = Feed::allowedIcons;
    for (const auto& s : scheduler.scheduled()) {
        const eng::Notification& n = s.notification;
        if (n.channel != Feed::kChannelId || !n.fireTime.IsValid() || n.fireTime.second != 0) std::abort();
        if (std::find(icons.begin(), icons.end(), n.smallIcon) == icons.end()) std::abort();
        if (std::find(icons.begin(), icons.end(), n.largeIcon) == icons.end()) std::abort();
        if (n.title.size() > Feed::kMaxTitleBytes || n.text.size() > Feed::kMaxContentBytes) std::abort();
    }
    return 0;
}
