#include "HandleLostFocus.h"
#include "Library.h"

// The class

constexpr std::span<const FNativeRow> UHandleLostFocus_Natives;
constexpr std::span<const FFunctionLink> UHandleLostFocus_Links;

constexpr const TCHAR* UHandleLostFocus_Name = TEXT("UHandleLostFocus");
constexpr auto UHandleLostFocus_Creation =
	LibraryCreation<UHandleLostFocus>(UHandleLostFocus_Name, TorvaneLibrary_Construct);
constexpr auto UHandleLostFocus_Params = LibraryParams<UHandleLostFocus>(UHandleLostFocus_Links);
constexpr TLibraryRecord<UHandleLostFocus> UHandleLostFocus_Record(
	FRecordHash::Of(UHandleLostFocus_Creation, UHandleLostFocus_Params));
constexpr uint32 UHandleLostFocus_BodyHash =
	FRecordHash::Of(UHandleLostFocus_Record.Hash, std::span(UHandleLostFocus_Natives));

UClass* UHandleLostFocus::StaticClass() { return RegisterStaticClass(); }
UClass* UHandleLostFocus::RegisterStaticClass() { return ConstructOnce<UHandleLostFocus_Creation>(); }
void UHandleLostFocus::RegisterNatives() { RegisterStaticClass()->RegisterNativeFunctions(UHandleLostFocus_Natives); }
UClass* UHandleLostFocus_ConstructClass() { return ConstructOnce<UHandleLostFocus_Params>(); }

static void UHandleLostFocus_ClassInfoInit() { AddLibrary(UHandleLostFocus_Name, UHandleLostFocus_Record); }
static void UHandleLostFocus_DeferRegistration()
{
	DeferLibrary(UHandleLostFocus_Name, UHandleLostFocus_ConstructClass, UHandleLostFocus::StaticClass);
}
