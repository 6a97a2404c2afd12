/*
 * Turns a calendar moment into a delay in seconds and hands it, with the message, to Java;
 * cancelling goes the same way.
 */
#include "platform/QVLocalNotification.h"

#include "platform/bridge/AppCalls.h"
#include "toolkit/core/QVDate.h"

namespace quorvanti {

void QVLocalNotification::cancelAllNotifications()
{
    QVJniCancelAllLocalNotifications();
}

void QVLocalNotification::scheduleNotification(const QVNotificationDate& date, QVLocalNotificationRepeat repeat,
                                               std::string_view message)
{
    QVDate* due = QVDate::now();
    // Year and month are set before the day, so that a 29 February is checked against the right
    // year.
    due->setDay(1);  // or today's 31st would roll a shorter month over
    due->setYear(date.year);
    due->setMonth(date.month);
    due->setDay(date.day);
    due->setHour(date.hour);
    due->setMinute(date.minute);
    due->setSecond(date.second);
    // A moment already past gives a negative delay, which is passed on as it is.
    scheduleNotification(due->timeIntervalSinceDate(QVDate::now()), repeat, message);
}

void QVLocalNotification::scheduleNotification(double secondsFromNow, QVLocalNotificationRepeat,
                                               std::string_view message)
{
    QVJniScheduleLocalNotification(secondsFromNow, message);
}

}  // namespace quorvanti
