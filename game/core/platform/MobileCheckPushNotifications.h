// The announcements feed: downloads a small JSON document from the game's web server and turns each of
// its entries into a local notification. The document comes from outside, so it is read strictly: it is
// size-capped and fetched over verified TLS, every entry is checked before anything already scheduled is
// touched, and an entry with a bad field is left out (and logged) instead of half-applied.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/platform/Notifications.h"

namespace zot {

class MobileCheckPushNotifications : public eng::Component {
public:
    struct ZotNotification {
        std::string titleITA, contentITA;
        std::string titleGER, contentGER;
        std::string titleENG, contentENG;
        std::string imageUrl;  // read, never used: nothing is fetched from a feed entry
        std::string smallIcon, largeIcon;
        int day = 0, month = 0, year = 0, hours = 0, minutes = 0;
    };
    struct ZotPendingNotifications {
        std::vector<ZotNotification> notifications;
    };

    static constexpr const char* kFeedPath = "/zotnotifications/zotnotifications.json";
    static constexpr const char* kChannelId = "default_channel";
    static constexpr const char* kDefaultSmallIcon = "zot_small";
    static constexpr const char* kDefaultLargeIcon = "zot_large";
    // Limits on what we accept from the server; anything past them is refused, not trimmed.
    static constexpr std::size_t kMaxBodyBytes = 64 * 1024;
    static constexpr std::size_t kMaxEntries = 64;
    static constexpr std::size_t kMaxTitleBytes = 256;
    static constexpr std::size_t kMaxContentBytes = 2048;

    // Host of the web server (a setting: the environment variable ZOT_NOTIFICATIONS_HOST overrides it).
    std::string host = "notifications.zot.example";

    // The icon resources the application ships; a feed may only pick among these.
    static inline std::vector<std::string> allowedIcons{kDefaultSmallIcon, kDefaultLargeIcon};

    // Fetches the document text for a URL; false with `error` set when there is none. Tests put a local
    // reader here; when empty the download goes over HTTPS.
    using Fetcher = std::function<bool(const std::string& url, std::string& body, std::string& error)>;
    static inline Fetcher fetcher;
    // Where notifications go; none: the game's own scheduler (Scheduler()).
    static inline eng::Notifications* scheduler = nullptr;
    static eng::Notifications& Scheduler();

    // The address the feed is fetched from ("" when the host setting is unusable).
    std::string FeedUrl() const;

    // Reads a feed document. None (and a log line) when the text is not a feed at all: not JSON, too big,
    // no "notifications" array. Entries with bad fields are dropped one by one, each logged.
    static std::optional<ZotPendingNotifications> Parse(std::string_view text);
    // The notification an entry becomes in a text language (icons defaulted, texts by language).
    static eng::Notification ToNotification(const ZotNotification& entry, std::string_view langID);
    // Replaces what the game scheduled with the feed's entries; the number scheduled, or -1 when the
    // text was refused (then nothing scheduled before is touched).
    static int Apply(std::string_view text, std::string_view langID, eng::Notifications& to);
    static eng::NotificationChannel Channel();

    void Start() override;
    eng::Routine CheckNotifications();
};

}  // namespace zot
