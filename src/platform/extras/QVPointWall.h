/*
 * Holds the data of an offer and the two ways to announce a payment: as a list of units or as a
 * plain number of points. The handler keeps no state and credits nothing itself; it posts
 * notifications, and observers act on them.
 */
#pragma once

#include "platform/ads/AdTypes.h"
#include "toolkit/core/QVCoding.h"

namespace quorvanti {

/// One offer of an offer wall.
class QVPointWallUnit : public QVCoding {
public:
    static QVPointWallUnit* create() { return make<QVPointWallUnit>(); }

    // The text getters return references into the unit, so copy the text if it has to outlive the
    // unit or a later call of the setter.
    const std::string& getAppID() const { return appID_; }
    // The setters take the text by value and move it in, so a temporary is not copied.
    void setAppID(std::string text) { appID_ = std::move(text); }
    const std::string& getAppBundleID() const { return appBundleID_; }
    void setAppBundleID(std::string text) { appBundleID_ = std::move(text); }
    const std::string& getAppUrlScheme() const { return appUrlScheme_; }
    void setAppUrlScheme(std::string text) { appUrlScheme_ = std::move(text); }
    // Both languages are kept side by side, and choosing between them is left to the caller.
    const std::string& getAppNameEn() const { return appNameEn_; }
    void setAppNameEn(std::string text) { appNameEn_ = std::move(text); }
    const std::string& getAppNameZh() const { return appNameZh_; }
    void setAppNameZh(std::string text) { appNameZh_ = std::move(text); }
    const std::string& getAppDescriptionEn() const { return appDescriptionEn_; }
    void setAppDescriptionEn(std::string text) { appDescriptionEn_ = std::move(text); }
    const std::string& getAppDescriptionZh() const { return appDescriptionZh_; }
    void setAppDescriptionZh(std::string text) { appDescriptionZh_ = std::move(text); }
    const std::string& getIconUrl() const { return iconUrl_; }
    void setIconUrl(std::string text) { iconUrl_ = std::move(text); }
    float getPoints() const { return points_; }
    // Stored as given, without a range check; the test for a positive amount in didRecievePoints
    // does not apply to units.
    void setPoints(float points) { points_ = points; }

private:
    // Used for saving and loading alike, so a new member needs one line there and not two.
    void archive(Fields& field) override;

    std::string appID_;
    std::string appBundleID_;
    std::string appUrlScheme_;
    std::string appNameEn_;
    std::string appNameZh_;
    std::string appDescriptionEn_;
    std::string appDescriptionZh_;
    std::string iconUrl_;
    float points_ = 0;
};

/// Announces what an offer wall has paid.
class QVPointWallHandler {
public:
    // Posts the array as it is, even when it is empty; the wall is not passed on.
    static void didRecievePoint(Array* units, QVAdPlatform wall);
    /// Nothing for 0 or less.
    static void didRecievePoints(int points, QVAdPlatform wall);
};

}  // namespace quorvanti

using quorvanti::QVPointWallHandler;
using quorvanti::QVPointWallUnit;
