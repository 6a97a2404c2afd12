/*
 * Stores offer wall units through one routine for both directions, and turns a wall's payments
 * into notifications.
 */
#include "platform/extras/QVPointWall.h"

#include "platform/Notifications.h"

namespace quorvanti {

void QVPointWallUnit::archive(Fields& field)
{
    // When encoding, empty texts are left out to keep the record short. When decoding, the field
    // is visited even if the text is empty, since a new unit starts that way.
    const auto textIfSet = [&](std::string_view key, std::string& text) {
        if (field.isDecoding() || !text.empty())
            field(key, text, "");
    };
    textIfSet("appID", appID_);
    textIfSet("appBundleID", appBundleID_);
    textIfSet("appUrlScheme", appUrlScheme_);
    textIfSet("appNameEn", appNameEn_);
    textIfSet("appNameZh", appNameZh_);
    textIfSet("appDescriptionEn", appDescriptionEn_);
    textIfSet("appDescriptionZh", appDescriptionZh_);
    textIfSet("iconUrl", iconUrl_);
    field("points", points_, 0);
}

void QVPointWallHandler::didRecievePoint(Array* units, QVAdPlatform)
{
    notifications().post(kNotificationDidReceivePointUnitsFromWall, units);
}

void QVPointWallHandler::didRecievePoints(int points, QVAdPlatform)
{
    // Zero and negative amounts post nothing, so observers get a positive number.
    if (points > 0)
        notifications().post(kNotificationDidReceivePointsFromWall, QVNumber::create(points));
}

}  // namespace quorvanti
