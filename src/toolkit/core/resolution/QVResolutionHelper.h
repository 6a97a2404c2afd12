#pragma once

#include "engine/Base.h"

#include <map>

namespace quorvanti {

/// The resolutions that pictures and layouts are made for.
enum QVResolutionType : int {
    kQVResolution480x800 = 4,
    kQVResolution480x960 = 5,
    kQVResolution6 = 6,
    kQVResolution768x1280 = 7,
    kQVResolution768x1536 = 8,
    kQVResolution768x1024 = 9,
    kQVResolution1536x2048 = 10,
};

/// A family of resolutions that share one layout.
enum QVFitResolutionType : int {
    kQVFitResolution480x800 = 4,
    kQVFitResolution480x960 = 5,
    kQVFitResolution768x1024 = 9,
};

enum DegbugPlatform : int {
    kDebugPlatformPhone = 0,
    kDebugPlatformTablet = 1,
    kDebugPlatformAndroid = 2,
    kDebugPlatformTallPhone = 3,
    kDebugPlatformSmallPhone = 4,
};

class QVResolution : public Object {
public:
    static QVResolution* create(QVResolutionType type) { return make<QVResolution>(type); }
    explicit QVResolution(QVResolutionType type) : type_(type) {}

    QVResolutionType getResolutionType() const { return type_; }
    void setResolutionType(QVResolutionType type) { type_ = type; }
    Size getResolutionSize() const { return getSizeFromType(type_); }

    /// Turned on its side when the device is.
    static Size getSizeFromType(QVResolutionType type);
    static std::string getDefaultSearchPath(QVResolutionType type);

private:
    QVResolutionType type_;
};

/// Chooses, on first use, the supported resolution that suits the device's frame best.
class QVResolutionHelper : public Object {
public:
    static QVResolutionHelper* sharedResolutionHelper() { return shared<QVResolutionHelper>(); }
    void init() { setDebugResolutions(kDebugPlatformPhone); }

    static Size getFrameSize();
    static bool isLandscapeOrientation();

    QVResolutionType getResolutionType() const { return resolutionType_; }
    QVFitResolutionType getFitResolutionType() const { return fitResolutionType_; }
    /// Art pixels to a design point.
    float getFitContentScale() const { return fitContentScale_; }
    static float getBackgroundContentScale() { return sharedResolutionHelper()->getFitContentScale(); }
    /// The family's width, and as much height as the frame's shape asks for and the family allows.
    Size getDesignResolution() const;
    /// The folder of the chosen resolution's pictures.
    std::string getSearchPatch() const;
    void setSearchPath(const std::string& folder, QVResolutionType type);

    const RefVector<QVResolution>& getSupportResolutions() const { return supportResolutions_; }
    /// In order of preference. Chooses again.
    void setSupportResolutions(RefVector<QVResolution> resolutions);
    void setDebugResolutions(DegbugPlatform platform);
    bool isSupportResolution(const QVResolution* resolution) const;
    bool isSupportResolutionType(QVResolutionType type) const;

    /// An exact match wins, then the nearest shape, then the nearest size.
    void fitResolution(Size frame);
    void fitResolution(QVResolutionType type);

    static QVFitResolutionType getFitResolutionType(QVResolutionType type);
    static float getFitContentScale(QVResolutionType type);
    static float getAlertScaleForResolution();
    /// Whether both it and the chosen resolution are of the 800-high family.
    bool isFriendResolution(QVResolutionType type) const { return isFriendFitResolution(getFitResolutionType(type)); }
    bool isFriendFitResolution(QVFitResolutionType family) const;

private:
    std::vector<QVResolutionType> nearestInShape(Size frame) const;

    QVFitResolutionType fitResolutionType_ = kQVFitResolution480x800;
    QVResolutionType resolutionType_ = kQVResolution480x800;
    float fitContentScale_ = 1;
    RefVector<QVResolution> supportResolutions_;
    std::map<QVResolutionType, std::string> searchPaths_;
};

}  // namespace quorvanti

using quorvanti::QVFitResolutionType;
using quorvanti::QVResolution;
using quorvanti::QVResolutionHelper;
using quorvanti::QVResolutionType;
using enum quorvanti::QVResolutionType;
using enum quorvanti::QVFitResolutionType;
