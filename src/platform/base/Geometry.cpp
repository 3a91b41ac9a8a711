#include "platform/base/Geometry.h"
