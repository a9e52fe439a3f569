// The classes' tables are compiled here, together, so that the package's hashes can be computed from them.
#include "CUDABlueprint.inl"
#include "GamepadDetection.inl"
#include "HandleLostFocus.inl"
#include "RWTextFile.inl"

#include "Modules/ModuleManager.h"

constexpr FPackageParams TorvanePackage_Params{
	.Name = TORVANE_PACKAGE_NAME,
	.PackageFlags = PKG_CompiledIn,
	.BodyHash = FRecordHash::Of(
		UCUDABlueprint_BodyHash, UGamepadDetection_BodyHash, UHandleLostFocus_BodyHash, URWTextFile_BodyHash),
	.DeclarationsHash = FRecordHash::Of(UCUDABlueprint_Record.Hash, UGamepadDetection_Record.Hash,
		UHandleLostFocus_Record.Hash, URWTextFile_Record.Hash),
};

UPackage* TorvanePackage_Construct() { return ConstructOnce<TorvanePackage_Params>(); }

const TCHAR* TorvaneClassPackage() { return TEXT(TORVANE_PACKAGE_NAME); }

void TorvaneLibrary_Construct(const FObjectInitializer& Initializer)
{
	ConstructInPlace<UBlueprintFunctionLibrary>(Initializer);
}

/** Runs after the module's registrant and before the engine's static initializers. */
[[gnu::constructor(ModuleClassesPriority)]] static void RegisterTorvaneClasses()
{
	UCUDABlueprint_ClassInfoInit();
	UCUDABlueprint_DeferRegistration();
	UGamepadDetection_ClassInfoInit();
	UGamepadDetection_DeferRegistration();
	UHandleLostFocus_ClassInfoInit();
	UHandleLostFocus_DeferRegistration();
	URWTextFile_ClassInfoInit();
	URWTextFile_DeferRegistration();
}
