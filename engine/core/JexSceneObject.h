#pragma once
// The chain of scene-object base classes, for code that uses all three.
#include "engine/core/Jex2DCollidableObject.h"
#include "engine/core/Jex2DLocatableObject.h"
#include "engine/core/JexObject.h"
