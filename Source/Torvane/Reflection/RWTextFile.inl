#include "Library.h"
#include "RWTextFile.h"

// The class

constexpr std::span<const FNativeRow> URWTextFile_Natives;
constexpr std::span<const FFunctionLink> URWTextFile_Links;

constexpr const TCHAR* URWTextFile_Name = TEXT("URWTextFile");
constexpr auto URWTextFile_Creation = LibraryCreation<URWTextFile>(URWTextFile_Name, URWTextFile_Construct);
constexpr auto URWTextFile_Params = LibraryParams<URWTextFile>(URWTextFile_Links);
constexpr TLibraryRecord<URWTextFile> URWTextFile_Record(FRecordHash::Of(URWTextFile_Creation, URWTextFile_Params));
constexpr uint32 URWTextFile_BodyHash = FRecordHash::Of(URWTextFile_Record.Hash, std::span(URWTextFile_Natives));

UClass* URWTextFile::StaticClass() { return RegisterStaticClass(); }
UClass* URWTextFile::RegisterStaticClass() { return ConstructOnce<URWTextFile_Creation>(); }
void URWTextFile::RegisterNatives() { RegisterStaticClass()->RegisterNativeFunctions(URWTextFile_Natives); }
UClass* URWTextFile_ConstructClass() { return ConstructOnce<URWTextFile_Params>(); }
void URWTextFile_Construct(const FObjectInitializer& Initializer) { ConstructInPlace<URWTextFile>(Initializer); }

static void URWTextFile_ClassInfoInit() { AddLibrary(URWTextFile_Name, URWTextFile_Record); }
static void URWTextFile_DeferRegistration()
{
	DeferLibrary(URWTextFile_Name, URWTextFile_ConstructClass, URWTextFile::StaticClass);
}
