#pragma once

// What a screen is made of. Rarer nodes have their own headers.

#include "engine/Base.h"
#include "engine/actions/Actions.h"
#include "engine/input/Menu.h"
#include "engine/scene/Stage.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/sprites/ClippingNode.h"
#include "engine/sprites/ColorLayer.h"
#include "engine/sprites/NineSlice.h"
#include "engine/sprites/ProgressBar.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
