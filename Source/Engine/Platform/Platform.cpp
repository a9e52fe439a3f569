/*
 * Points GPlatform at the native platform before any constructor runs.
 */
#include "Platform.h"

static constinit FPlatform NativePlatform;

constinit FPlatform* GPlatform = &NativePlatform;
