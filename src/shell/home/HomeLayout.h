#pragma once

#include "toolkit/core/QVGameCommon.h"
#include "toolkit/core/resolution/QVRes.h"

namespace home {

/// The height that lies so many art pixels below the top of the window, and lower still under a cut-out.
inline float fromTop(float artPixels)
{
    constexpr float kCutOutRoom = 45;
    return windowSize().height - resNumber(artPixels) - (QVGameCommon::getiPhoneXFringeHeight() > 0 ? kCutOutRoom : 0);
}

/// Of the action that brings a side button in.
inline constexpr int kEntranceTag = 3000000;

}  // namespace home
