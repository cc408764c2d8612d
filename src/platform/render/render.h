#pragma once

// All that a scene builder needs to put things in front of a camera.

#include "platform/render/blob_shadow.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/line_view.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_view.h"
#include "platform/render/particles.h"
#include "platform/render/scatter.h"
#include "platform/render/skinned_mesh_view.h"
#include "platform/render/sprite_view.h"
