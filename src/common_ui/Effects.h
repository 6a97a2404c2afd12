#pragma once

#include "common_ui/animations/GameAnimationHelper.h"
#include "common_ui/animations/MapAnimationHelper.h"

// Short ways to an effect. A skeleton that cannot be read is null, which `addChild` and `addChildAt` ignore:
//
//     addChildAt(loopingEffect(kGameAnimationThemeLight), center, -1);

/// In its set-up pose.
Skeleton* createEffect(GameAnimationType type);
Skeleton* createEffect(MapAnimationType type);

namespace effects {
Skeleton* start(Skeleton* effect, std::string_view animation, bool loop, bool removeAtEnd, float scale);
}

/// Plays for ever.
Skeleton* loopingEffect(auto type, std::string_view animation = "idle", float scale = 1)
{
    return effects::start(createEffect(type), animation, true, false, scale);
}

/// Plays once and holds its last pose.
Skeleton* playedEffect(auto type, std::string_view animation = "active", float scale = 1)
{
    return effects::start(createEffect(type), animation, false, false, scale);
}

/// Plays an opening once, and then another animation for ever.
Skeleton* openingEffect(auto type, std::string_view opening, std::string_view loop, float scale = 1)
{
    Skeleton* effect = playedEffect(type, opening, scale);
    if (effect)
        effect->queue(loop, true);
    return effect;
}

/// Plays once and removes itself.
Skeleton* passingEffect(auto type, std::string_view animation = "active", float scale = 1)
{
    return effects::start(createEffect(type), animation, false, true, scale);
}

/// The flash where a reward lands, turned at random. It removes itself.
Skeleton* rewardFlash(float scale = 1);

/// One clockwise turn in that many seconds, for ever.
Action* spinForever(float secondsPerTurn);

/// Up to `peak` and back to `rest`.
Action* pulse(float peak, float secondsUp, float secondsDown, float rest = 1);

/// Shrinks a node to nothing, and after `wait` grows it back with an overshoot. Returns the seconds in all.
float popUp(Node* node, float wait, float seconds = 0.4f);
