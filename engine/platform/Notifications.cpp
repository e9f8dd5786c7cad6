// The desktop notification scheduler: validation, bookkeeping and one log line per change.
#include "engine/platform/Notifications.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace eng {

// Keeps registered channels and accepted notifications in two lists in memory; nothing here
// displays a notification or watches the clock. Schedule takes a notification only when its
// channel was registered first and its fire time is a real date, so whatever is in the list has
// passed both checks. The id it returns is the handle that Cancel takes.
bool CalendarTime::IsValid() const {
    // The month has to be checked first because it indexes kDays below.
    if (month < 1 || month > 12 || day < 1) return false;
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // By this rule 1900 is no leap year and 2000 is one.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    int days = kDays[month - 1] + ((month == 2 && leap) ? 1 : 0);
    return year >= 1 && year <= 9999 && day <= days && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
           second >= 0 && second <= 59;
}

bool Notifications::RegisterChannel(const NotificationChannel& channel) {
    if (channel.id.empty()) {
        Log::Warning("Notifications: a channel needs an id");
        return false;
    }
    auto it = std::find_if(channels_.begin(), channels_.end(),
                           [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (it != channels_.end()) {
        *it = channel;
    } else {
        channels_.push_back(channel);
    }
    return true;
}

int Notifications::Schedule(const Notification& notification) {
    bool known = std::any_of(channels_.begin(), channels_.end(),
                             [&](const NotificationChannel& c) { return c.id == notification.channel; });
    if (!known) {
        Log::Warning("Notifications: channel \"" + notification.channel + "\" is not registered; not scheduled");
        return 0;
    }
    if (!notification.fireTime.IsValid()) {
        Log::Warning("Notifications: \"" + notification.title + "\" has an invalid fire time; not scheduled");
        return 0;
    }
    // Taken only after both checks, so a refused call uses up no id. Counting starts at 1, which
    // leaves 0 to mean refusal.
    int id = nextId_++;
    scheduled_.push_back(ScheduledNotification{id, notification});
    const CalendarTime& t = notification.fireTime;
    // The checked ranges limit the text to 19 characters, as in "2025-03-09 07:05:00".
    char when[32];
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    Log::Info("Notifications: scheduled #" + std::to_string(id) + " \"" + notification.title + "\" for " + when);
    return id;
}

bool Notifications::Cancel(int id) {
    auto it =
        std::find_if(scheduled_.begin(), scheduled_.end(), [&](const ScheduledNotification& s) { return s.id == id; });
    if (it == scheduled_.end()) return false;
    scheduled_.erase(it);
    return true;
}

void Notifications::CancelAll() {
    if (!scheduled_.empty()) Log::Info("Notifications: cancelled " + std::to_string(scheduled_.size()));
    // nextId_ is left alone, so an id from before can't match a later notification.
    scheduled_.clear();
}

}  // namespace eng
