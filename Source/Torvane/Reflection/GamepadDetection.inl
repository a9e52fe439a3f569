#include "GamepadDetection.h"
#include "Library.h"

// The class

constexpr std::span<const FNativeRow> UGamepadDetection_Natives;
constexpr std::span<const FFunctionLink> UGamepadDetection_Links;

constexpr const TCHAR* UGamepadDetection_Name = TEXT("UGamepadDetection");
constexpr auto UGamepadDetection_Creation =
	LibraryCreation<UGamepadDetection>(UGamepadDetection_Name, TorvaneLibrary_Construct);
constexpr auto UGamepadDetection_Params = LibraryParams<UGamepadDetection>(UGamepadDetection_Links);
constexpr TLibraryRecord<UGamepadDetection> UGamepadDetection_Record(
	FRecordHash::Of(UGamepadDetection_Creation, UGamepadDetection_Params));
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
