#pragma once

// The display layer shares the platform's point and rectangle.
#include "platform/geom/Geometry.h"
