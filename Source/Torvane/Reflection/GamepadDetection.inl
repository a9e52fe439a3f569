#include "GamepadDetection.h"
#include "Library.h"

// IsGamePadConnected

constexpr FPropertyRecord IsGamePadConnected_Parameters[] = {
	{"ReturnValue", EPropertyType::Bool, ReturnParm},
};
constexpr FFunctionRecord IsGamePadConnected_Record{
	"IsGamePadConnected", UGamepadDetection_ConstructClass, LibraryFunction, IsGamePadConnected_Parameters};

UFunction* IsGamePadConnected_ConstructFunction() { return ConstructOnce<IsGamePadConnected_Record>(); }
void UGamepadDetection::execIsGamePadConnected(UObject*, FFrame& Stack, void* Result)
{
	CallNative(IsGamePadConnected, Stack, Result);
}

// The class

constexpr FNativeRow UGamepadDetection_Natives[] = {
	{"IsGamePadConnected", UGamepadDetection::execIsGamePadConnected},
};
constexpr FFunctionLink UGamepadDetection_Links[] = {
	{IsGamePadConnected_ConstructFunction, "IsGamePadConnected"},
};

constexpr const TCHAR* UGamepadDetection_Name = TEXT("UGamepadDetection");
constexpr auto UGamepadDetection_Creation =
	LibraryCreation<UGamepadDetection>(UGamepadDetection_Name, TorvaneLibrary_Construct);
constexpr auto UGamepadDetection_Params = LibraryParams<UGamepadDetection>(UGamepadDetection_Links);
constexpr TLibraryRecord<UGamepadDetection> UGamepadDetection_Record(
	FRecordHash::Of(UGamepadDetection_Creation, UGamepadDetection_Params, IsGamePadConnected_Record));
constexpr uint32 UGamepadDetection_BodyHash =
	FRecordHash::Of(UGamepadDetection_Record.Hash, std::span(UGamepadDetection_Natives));

UClass* UGamepadDetection::StaticClass() { return RegisterStaticClass(); }
UClass* UGamepadDetection::RegisterStaticClass() { return ConstructOnce<UGamepadDetection_Creation>(); }
void UGamepadDetection::RegisterNatives() { RegisterStaticClass()->RegisterNativeFunctions(UGamepadDetection_Natives); }
UClass* UGamepadDetection_ConstructClass() { return ConstructOnce<UGamepadDetection_Params>(); }

static void UGamepadDetection_ClassInfoInit() { AddLibrary(UGamepadDetection_Name, UGamepadDetection_Record); }
static void UGamepadDetection_DeferRegistration()
{
	DeferLibrary(UGamepadDetection_Name, UGamepadDetection_ConstructClass, UGamepadDetection::StaticClass);
}
