#pragma once

#include "engine/math/Color.h"
#include "engine/math/Curves.h"
#include "engine/math/Random.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/math/Shapes.h"
#include "engine/math/Vector.h"
