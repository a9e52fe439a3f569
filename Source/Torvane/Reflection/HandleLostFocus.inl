#include "GameFramework/PlayerController.h"
#include "HandleLostFocus.h"
#include "Library.h"

// ViewportLostFocus

constexpr FPropertyRecord ViewportLostFocus_Parameters[] = {
	{"ReturnValue", EPropertyType::Bool, ReturnParm},
	{.Name = "Player", .Type = EPropertyType::Object, .Flags = InputParm, .Class = APlayerController::StaticClass},
};
constexpr FFunctionRecord ViewportLostFocus_Record{"ViewportLostFocus", UHandleLostFocus_ConstructClass,
	LibraryFunction | FUNC_BlueprintPure, ViewportLostFocus_Parameters};

UFunction* ViewportLostFocus_ConstructFunction() { return ConstructOnce<ViewportLostFocus_Record>(); }
void UHandleLostFocus::execViewportLostFocus(UObject*, FFrame& Stack, void* Result)
{
	CallNative(ViewportLostFocus, Stack, Result);
}

// The class

constexpr FNativeRow UHandleLostFocus_Natives[] = {
	{"ViewportLostFocus", UHandleLostFocus::execViewportLostFocus},
};
constexpr FFunctionLink UHandleLostFocus_Links[] = {
	{ViewportLostFocus_ConstructFunction, "ViewportLostFocus"},
};

constexpr const TCHAR* UHandleLostFocus_Name = TEXT("UHandleLostFocus");
constexpr auto UHandleLostFocus_Creation =
	LibraryCreation<UHandleLostFocus>(UHandleLostFocus_Name, TorvaneLibrary_Construct);
constexpr auto UHandleLostFocus_Params = LibraryParams<UHandleLostFocus>(UHandleLostFocus_Links);
constexpr TLibraryRecord<UHandleLostFocus> UHandleLostFocus_Record(
	FRecordHash::Of(UHandleLostFocus_Creation, UHandleLostFocus_Params, ViewportLostFocus_Record));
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
