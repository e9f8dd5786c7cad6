// Local notifications. The desktop build has no system tray service to hand them to, so the scheduler
// keeps what would be shown (and logs it); the game's scheduling code runs the same way on every build
// and tests read the list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// A local wall-clock date and time (no zone): what a notification's fire time is given in.
struct CalendarTime {
    int year = 1970;
    int month = 1;   // 1..12
    int day = 1;     // 1..days in the month
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    int second = 0;  // 0..59

    // A real calendar date (leap years counted) with the time fields in range.
    bool IsValid() const;
    // Orders by date, then time.
    friend auto operator<=>(const CalendarTime&, const CalendarTime&) = default;
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
};

struct Notification {
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;  // resource names of the application's icons
    std::string largeIcon;
    CalendarTime fireTime;
};

struct ScheduledNotification {
    int id = 0;
    Notification notification;
};

class Notifications {
public:
    // Adds a channel, or replaces the one with the same id. False (nothing changes) for an empty id.
    bool RegisterChannel(const NotificationChannel& channel);
    const std::vector<NotificationChannel>& channels() const { return channels_; }

    // Records a notification and returns its id (> 0, never reused in a run). 0 with a warning when the
    // channel is not registered or the fire time is not a valid date and time.
    int Schedule(const Notification& notification);
    // Drops one; false when no scheduled notification has that id.
    bool Cancel(int id);
    // Drops every notification the game scheduled (channels stay).
    void CancelAll();

    // What is scheduled, in scheduling order.
    const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }
    // Fills `out` (cleared first) with the scheduled notifications.
    void List(std::vector<ScheduledNotification>& out) const { out = scheduled_; }

private:
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> scheduled_;
    int nextId_ = 1;
};

}  // namespace eng
