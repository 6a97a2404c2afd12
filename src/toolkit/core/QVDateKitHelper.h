#pragma once

#include "engine/io/Http.h"
#include "toolkit/core/QVDate.h"

/// Carries the server's time as a `QVDate`.
inline constexpr char kNotificationQVDateKitDidLoadServerTime[] = "kNotificationQVDateKitDidLoadServerTime";
inline constexpr char kNotificationQVDateKitLoadServerTimeFailed[] = "kNotificationQVDateKitLoadServerTimeFailed";

namespace quorvanti {

/// Asks up to three servers for the time, one after the other, and posts the outcome once.
class QVDateKitHelper : public Object {
public:
    using Addresses = std::array<std::string, 3>;

    static QVDateKitHelper* sharedDateKitHelper() { return shared<QVDateKitHelper>(); }
    QVDateKitHelper();

    /// Ignored while a request runs. An empty address counts as a server that failed.
    void requestServerTime(float timeout);
    bool isLoadingServerTime() const { return isLoading_; }

    /// Replaces the build's addresses.
    void setAddresses(Addresses addresses) { addresses_ = std::move(addresses); }

    /// The time in a reply {"servertimestamp": milliseconds}; null when the reply is unusable.
    static QVDate* parseDate(std::string_view reply);

private:
    void askServer(std::size_t index);
    void serverDidAnswer(std::size_t index, const HttpResponse& response);

    Addresses addresses_;
    bool isLoading_ = false;
    float timeout_ = 20;
};

}  // namespace quorvanti

using quorvanti::QVDateKitHelper;
