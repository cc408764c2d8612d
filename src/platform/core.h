#pragma once

// What nearly every component needs: maths, objects, handles, events, routines, time, services and the log.

#include "platform/device/log.h"
#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/math/math.h"
#include "platform/math/random.h"
#include "platform/scene/engine.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"
#include "platform/scene/template.h"
#include "platform/scene/time.h"
