#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Math/Matrix.h"
#include "Misc/Name.h"
#include "Templates/SharedPointer.h"
