#pragma once

#include <string_view>

namespace quorvanti {

/// A moment in the local calendar.
struct QVNotificationDate {
    int year, month, day, hour, minute, second;
};

/// This platform shows a notification once, whatever is asked for.
enum QVLocalNotificationRepeat : int { kQVLocalNotificationRepeatNone = 0 };

/// The reminders that the device shows while the game is closed.
class QVLocalNotification {
public:
    static void cancelAllNotifications();
    static void scheduleNotification(const QVNotificationDate& date, QVLocalNotificationRepeat repeat,
                                     std::string_view message);
    static void scheduleNotification(double secondsFromNow, QVLocalNotificationRepeat repeat, std::string_view message);
};

}  // namespace quorvanti

using quorvanti::QVLocalNotification;
