// The announcements feed: fetch, strict reading, and scheduling.
#include "game/core/platform/MobileCheckPushNotifications.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/platform/Http.h"
#include "engine/platform/Json.h"
#include "game/localization/Localization.h"

namespace zot {

namespace {

using Entry = MobileCheckPushNotifications::ZotNotification;

// A text field: missing is the empty text, anything but a string of sane length is a bad field.
bool ReadText(const eng::JsonValue& e, const char* key, std::size_t maxBytes, std::string& out, std::string& why) {
    // A null counts as missing. In both cases out keeps its old value, so the caller must pass in
    // an empty string.
    auto it = e.find(key);
    if (it == e.end() || it->is_null()) return true;
    if (!it->is_string()) return why = std::string(key) + " is not a text", false;
    const auto& s = it->get_ref<const std::string&>();
    if (s.size() > maxBytes) return why = std::string(key) + " is too long", false;
    // Reading bytes as unsigned lets UTF-8 letters through; as signed values, bytes from 0x80 up
    // would be negative and fail the test below 0x20.
    for (unsigned char c : s)
        if (c < 0x20 && c != '\n' && c != '\t') return why = std::string(key) + " holds control characters", false;
    out = s;
    return true;
}

// Unlike a text, a number must be present: a missing key or an explicit null fails, as does a
// fraction such as 3.5. Otherwise an entry could be dated by the zeros it starts with.
bool ReadInt(const eng::JsonValue& e, const char* key, int& out, std::string& why) {
    auto it = e.find(key);
    if (it == e.end()) return why = std::string(key) + " is missing", false;
    if (it->is_number_integer()) {
        const auto v = it->get<std::int64_t>();
        // The range only makes the cast to int lossless (100000 passes, 100001 does not); whether
        // the number suits a date is decided in ReadEntry.
        if (v < -100000 || v > 100000) return why = std::string(key) + " is out of range", false;
        out = static_cast<int>(v);
        return true;
    }
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        if (v > 100000) return why = std::string(key) + " is out of range", false;
        out = static_cast<int>(v);
        return true;
    }
    return why = std::string(key) + " is not a whole number", false;
}

bool ReadIcon(const eng::JsonValue& e, const char* key, std::string& out, std::string& why) {
    if (!ReadText(e, key, 64, out, why)) return false;
    // An icon left out is valid and stays empty here; ToNotification puts the default in its
    // place.
    if (out.empty()) return true;
    const auto& allowed = MobileCheckPushNotifications::allowedIcons;
    if (std::find(allowed.begin(), allowed.end(), out) == allowed.end())
        return why = std::string(key) + " names an icon we do not ship", false;
    return true;
}

// Stops at the first bad field, so why holds a single reason. On false, out may be partly filled
// and must be thrown away, as Parse does.
bool ReadEntry(const eng::JsonValue& e, Entry& out, std::string& why) {
    if (!e.is_object()) return why = "not an object", false;
    // Each JSON key is paired with the member it fills. A further language needs a row in both
    // tables, a place in the no-text test below and a branch in ToNotification.
    const std::pair<const char*, std::string Entry::*> titles[] = {
        {"titleITA", &Entry::titleITA}, {"titleGER", &Entry::titleGER}, {"titleENG", &Entry::titleENG}};
    const std::pair<const char*, std::string Entry::*> contents[] = {
        {"contentITA", &Entry::contentITA}, {"contentGER", &Entry::contentGER}, {"contentENG", &Entry::contentENG}};
    for (const auto& [key, member] : titles)
        if (!ReadText(e, key, MobileCheckPushNotifications::kMaxTitleBytes, out.*member, why)) return false;
    for (const auto& [key, member] : contents)
        if (!ReadText(e, key, MobileCheckPushNotifications::kMaxContentBytes, out.*member, why)) return false;
    // The address is checked although it goes unused, so a malformed one still costs the whole
    // entry.
    if (!ReadText(e, "imageUrl", 2048, out.imageUrl, why)) return false;
    if (!ReadIcon(e, "smallIcon", out.smallIcon, why) || !ReadIcon(e, "largeIcon", out.largeIcon, why)) return false;
    const std::pair<const char*, int Entry::*> ints[] = {{"day", &Entry::day},
                                                         {"month", &Entry::month},
                                                         {"year", &Entry::year},
                                                         {"hours", &Entry::hours},
                                                         {"minutes", &Entry::minutes}};
    for (const auto& [key, member] : ints)
        if (!ReadInt(e, key, out.*member, why)) return false;
    // Each number has passed its own range by now, but a month of 13 gets that far too; only the
    // combined check turns it down.
    eng::CalendarTime when{out.year, out.month, out.day, out.hours, out.minutes, 0};
    if (!when.IsValid()) return why = "not a calendar date and time", false;
    // One filled text in one language is enough to keep the entry.
    if (out.titleENG.empty() && out.contentENG.empty() && out.titleITA.empty() && out.contentITA.empty() &&
        out.titleGER.empty() && out.contentGER.empty())
        return why = "no text", false;
    return true;
}

}  // namespace

eng::Notifications& MobileCheckPushNotifications::Scheduler() {
    if (scheduler) return *scheduler;
    // Built on the first call that finds no override, then shared by later calls until the program
    // ends.
    static eng::Notifications own;
    return own;
}

std::string MobileCheckPushNotifications::FeedUrl() const {
    std::string h = host;
    // A variable that is set but empty is ignored, so it cannot blank out the host.
    if (const char* env = std::getenv("ZOT_NOTIFICATIONS_HOST"); env && *env) h = env;
    return eng::Http::JoinUrl(h, kFeedPath);
}

eng::NotificationChannel MobileCheckPushNotifications::Channel() {
    eng::NotificationChannel c;
    // Must be the same id that ToNotification writes into each notification, or they would name a
    // channel that Apply never registered.
    c.id = kChannelId;
    c.name = "Default Channel";
    c.description = "For Generic notifications";
    c.importance = 3;
    return c;
}

std::optional<MobileCheckPushNotifications::ZotPendingNotifications> MobileCheckPushNotifications::Parse(
    std::string_view text) {
    // Checked before parsing, and needed even though the download has the same cap, because text
    // from a fetcher arrives without one.
    if (text.size() > kMaxBodyBytes) {
        eng::Log::Warning("Notifications feed refused: " + std::to_string(text.size()) + " bytes");
        return std::nullopt;
    }
    std::string problem;
    auto doc = eng::JsonTryParse(text, problem);
    if (!doc) {
        eng::Log::Warning("Notifications feed refused: " + problem);
        return std::nullopt;
    }
    // The order matters: contains has to succeed before the indexing, which expects the key to be
    // there.
    if (!doc->is_object() || !doc->contains("notifications") || !(*doc)["notifications"].is_array()) {
        eng::Log::Warning("Notifications feed refused: no \"notifications\" list");
        return std::nullopt;
    }
    const auto& list = (*doc)["notifications"];
    // Counts raw entries, before bad ones are dropped: 65 entries refuse the whole feed even if
    // only 10 of them are valid.
    if (list.size() > kMaxEntries) {
        eng::Log::Warning("Notifications feed refused: " + std::to_string(list.size()) + " entries");
        return std::nullopt;
    }
    ZotPendingNotifications out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A fresh entry on each turn keeps fields of a skipped one from leaking into the next, and
        // gives ReadText its empty strings.
        Entry e;
        std::string why;
        if (ReadEntry(list[i], e, why)) out.notifications.push_back(std::move(e));
        else eng::Log::Warning("Notifications feed: entry " + std::to_string(i) + " skipped: " + why);
    }
    return out;
}

// Does no checking of its own and relies on ReadEntry for icons and date. Language codes other
// than "ita" and "ger" get the English texts.
eng::Notification MobileCheckPushNotifications::ToNotification(const ZotNotification& entry, std::string_view langID) {
    eng::Notification n;
    n.channel = kChannelId;
    n.smallIcon = entry.smallIcon.empty() ? kDefaultSmallIcon : entry.smallIcon;
    n.largeIcon = entry.largeIcon.empty() ? kDefaultLargeIcon : entry.largeIcon;
    if (langID == "ita") {
        n.title = entry.titleITA;
        n.text = entry.contentITA;
    } else if (langID == "ger") {
        n.title = entry.titleGER;
        n.text = entry.contentGER;
    } else {
        n.title = entry.titleENG;
        n.text = entry.contentENG;
    }
    n.fireTime = {entry.year, entry.month, entry.day, entry.hours, entry.minutes, 0};
    return n;
}

// A valid feed with an empty list is not a refusal: it clears the schedule and returns 0. With
// three entries, one dropped by Parse and one not accepted by Schedule, the result is 1.
int MobileCheckPushNotifications::Apply(std::string_view text, std::string_view langID, eng::Notifications& to) {
    if (text.empty()) return -1;
    auto doc = Parse(text);
    if (!doc) return -1;
    // Only now that the whole document is read do we let it replace what was scheduled.
    to.CancelAll();
    // Registered before the loop because the notifications scheduled there refer to this channel
    // by id.
    to.RegisterChannel(Channel());
    int count = 0;
    for (const ZotNotification& e : doc->notifications)
        if (to.Schedule(ToNotification(e, langID)) > 0) ++count;
    return count;
}

void MobileCheckPushNotifications::Start() { StartRoutine(CheckNotifications()); }

eng::Routine MobileCheckPushNotifications::CheckNotifications() {
    std::string text;
    const std::string url = FeedUrl();
    if (url.empty()) co_return;  // JoinUrl said why
    if (fetcher) {
        std::string error;
        if (fetcher(url, text, error)) {
            eng::Log::Info("Notification file found!");
        } else {
            eng::Log::Warning(error);
            // A fetcher may have written part of a body before failing; clearing it makes the
            // empty test below end the routine.
            text.clear();
        }
    } else {
        eng::HttpOptions options;
        options.maxBodyBytes = kMaxBodyBytes;
        eng::HttpRequest request = eng::Http::Get(url, options);
        co_await request;
        if (request.succeeded()) {
            eng::Log::Info("Notification file found!");
            text = request.body();
        } else {
            eng::Log::Warning(request.error());
        }
        // Released only after the body has been copied into text, and on failure as well.
        request.Release();
    }
    co_await eng::EndOfFrame;
    // A failed download or an empty body ends here, leaving earlier notifications scheduled.
    if (text.empty()) co_return;
    eng::Log::Info("Notifications feed: " + std::to_string(text.size()) + " bytes");
    // The language is read after the download, so the one current at this moment decides the
    // texts.
    Apply(text, Localization::currentLangID(), Scheduler());
}

static const auto kReg = eng::Register<MobileCheckPushNotifications, eng::Component>("MobileCheckPushNotifications")
                             .Field("host", &MobileCheckPushNotifications::host);

}  // namespace zot
