#include "CUDABlueprint.h"
#include "Library.h"

// The class

constexpr std::span<const FNativeRow> UCUDABlueprint_Natives;
constexpr std::span<const FFunctionLink> UCUDABlueprint_Links;

constexpr const TCHAR* UCUDABlueprint_Name = TEXT("UCUDABlueprint");
constexpr auto UCUDABlueprint_Creation = LibraryCreation<UCUDABlueprint>(UCUDABlueprint_Name, TorvaneLibrary_Construct);
constexpr auto UCUDABlueprint_Params = LibraryParams<UCUDABlueprint>(UCUDABlueprint_Links);
constexpr TLibraryRecord<UCUDABlueprint> UCUDABlueprint_Record(
	FRecordHash::Of(UCUDABlueprint_Creation, UCUDABlueprint_Params));
constexpr uint32 UCUDABlueprint_BodyHash =
	FRecordHash::Of(UCUDABlueprint_Record.Hash, std::span(UCUDABlueprint_Natives));

UClass* UCUDABlueprint::StaticClass() { return RegisterStaticClass(); }
UClass* UCUDABlueprint::RegisterStaticClass() { return ConstructOnce<UCUDABlueprint_Creation>(); }
void UCUDABlueprint::RegisterNatives() { RegisterStaticClass()->RegisterNativeFunctions(UCUDABlueprint_Natives); }
UClass* UCUDABlueprint_ConstructClass() { return ConstructOnce<UCUDABlueprint_Params>(); }

static void UCUDABlueprint_ClassInfoInit() { AddLibrary(UCUDABlueprint_Name, UCUDABlueprint_Record); }
static void UCUDABlueprint_DeferRegistration()
{
	DeferLibrary(UCUDABlueprint_Name, UCUDABlueprint_ConstructClass, UCUDABlueprint::StaticClass);
}
