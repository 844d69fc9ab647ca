#pragma once

// The object model and the maths: what nearly every file needs.
#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
