#pragma once

#include "engine/Base.h"
#include "engine/java/Java.h"

inline constexpr JavaClass kJniHelper{"com/quorvanti/Redudavuv/QVJniHelper"};
inline constexpr JavaClass kFirebaseHelper{"com/quorvanti/Redudavuv/QVFirebaseHelper"};
inline constexpr JavaClass kShareKitHelper{"com/quorvanti/CoralTwistSpark/QVJniShareKitHelper"};

/// A request that is not made again until Java has answered it.
class PendingRequest {
public:
    /// False while the one before is still open.
    bool begin() { return !std::exchange(isOpen_, true); }
    void end() { isOpen_ = false; }

private:
    bool isOpen_ = false;
};

struct PendingRequests {
    PendingRequest albumSave;
    PendingRequest share;
    PendingRequest tapjoyWall;
    PendingRequest tapjoyVideo;
    PendingRequest liMeiWall;
};

inline PendingRequests& pendingRequests()
{
    return *shared<PendingRequests>();
}
