#pragma once

// The engine without its screens, for rules, data and the bridge.

#include "engine/base/Environment.h"
#include "engine/base/Format.h"
#include "engine/base/Geometry.h"
#include "engine/base/MissingContent.h"
#include "engine/base/Notifications.h"
#include "engine/base/Object.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Shared.h"
#include "engine/base/Values.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"

// The game is written in the engine's words.
using namespace engine;
