#pragma once

#include "CoreTypes.h"

enum EObjectFlags : uint32
{
	RF_ClassDefaultObject = 1 << 0,
	RF_PendingKill = 1 << 1, ///< Marked for destruction.
	RF_Unreachable = 1 << 2,
	RF_BeginDestroyed = 1 << 3,
};

enum EPackageFlags : uint32
{
	PKG_CompiledIn = 0x10,
};

enum EClassFlags : uint32
{
	CLASS_None = 0,
	CLASS_Abstract = 0x1,
	CLASS_Deprecated = 0x2,
	CLASS_Intrinsic = 0x4,        ///< Compiled into the program.
	CLASS_Constructed = 0x8,      ///< Completed from its class parameters.
	CLASS_Native = 0x80,          ///< Implemented in compiled code.
	CLASS_RequiredAPI = 0x100000, ///< Exported from its module with all its members.

	CLASS_Inherit = CLASS_Deprecated, ///< The flags that a class takes over from its base.
};

enum EFunctionFlags : uint32
{
	FUNC_Final = 1 << 0,
	FUNC_Native = 1 << 1,
	FUNC_Static = 1 << 2,
	FUNC_Public = 1 << 3,
	FUNC_HasOutParms = 1 << 4,
	FUNC_HasDefaults = 1 << 5,
	FUNC_BlueprintCallable = 1 << 6,
	FUNC_BlueprintPure = 1 << 7,
};

enum EPropertyFlags : uint32
{
	CPF_None = 0,
	CPF_Parm = 1 << 0,
	CPF_OutParm = 1 << 1,
	CPF_ReturnParm = 1 << 2,
	CPF_NativeAccessSpecifierPublic = 1 << 3,
};
