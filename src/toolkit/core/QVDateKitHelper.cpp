/*
 * Asks the servers in order until one gives a usable time. `askServer` and `serverDidAnswer` pass
 * the index to and fro until a date is found or the list ends. The loading flag is cleared before
 * either notification goes out, so an observer may start a new request at once.
 */
#include "toolkit/core/QVDateKitHelper.h"

#include "BuildSettings.h"
#include "toolkit/core/archive/QVJSON.h"

namespace quorvanti {

QVDateKitHelper::QVDateKitHelper() : addresses_{kQVDateServerTimeUrl1, kQVDateServerTimeUrl2, kQVDateServerTimeUrl3} {}

void QVDateKitHelper::requestServerTime(float timeout)
{
    if (isLoading_)
        return;
    timeout_ = timeout;
    isLoading_ = true;
    askServer(0);
}

void QVDateKitHelper::askServer(std::size_t index)
{
    while (index < addresses_.size() && addresses_[index].empty())
        ++index;
    // With no address left to ask from the start, the failure is posted before `requestServerTime`
    // returns.
    if (index == addresses_.size()) {
        isLoading_ = false;
        notifications().post(kNotificationQVDateKitLoadServerTimeFailed);
        return;
    }
    // Each server gets the full timeout, so a whole round can last several times as long.
    // Fractions are cut off: 2.9 becomes 2.
    const int seconds = saturated<int>(timeout_);
    httpGet({addresses_[index], seconds, seconds},
            [self = RefPtr(this), index](const HttpResponse& response) { self->serverDidAnswer(index, response); });
}

void QVDateKitHelper::serverDidAnswer(std::size_t index, const HttpResponse& response)
{
    // A failed request and an unusable reply are treated alike: both move on to the next server.
    QVDate* date = response.succeeded ? parseDate(response.body) : nullptr;
    if (!date)
        return askServer(index + 1);
    isLoading_ = false;
    notifications().post(kNotificationQVDateKitDidLoadServerTime, date);
}

QVDate* QVDateKitHelper::parseDate(std::string_view reply)
{
    const auto* members = dynamic_cast<Dictionary*>(QVJSON::create()->objectWithString(std::string(reply).c_str()));
    const auto* milliseconds = members ? members->get<QVNumber>("servertimestamp") : nullptr;
    // A boolean is also held as a QVNumber, but it is no time.
    if (!milliseconds || milliseconds->valueType() == kQVNumberBool)
        return nullptr;
    const double seconds = milliseconds->doubleValue() / 1000;
    return QVDate::isOnCalendar(seconds) ? QVDate::createWithSecondsSince1970(seconds) : nullptr;
}

}  // namespace quorvanti
