#include "engine/base/RG_BuildSettings.h"
