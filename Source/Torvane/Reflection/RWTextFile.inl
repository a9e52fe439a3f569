#include "Library.h"
#include "RWTextFile.h"

// LoadTxt

constexpr FPropertyRecord LoadTxt_Parameters[] = {
	{"ReturnValue", EPropertyType::Bool, ReturnParm},
	{"SaveTextA", EPropertyType::String, OutputParm},
	{"FileNameA", EPropertyType::String, InputParm},
};
constexpr FFunctionRecord LoadTxt_Record{
	"LoadTxt", URWTextFile_ConstructClass, LibraryFunction | FUNC_HasOutParms | FUNC_BlueprintPure, LoadTxt_Parameters};

UFunction* LoadTxt_ConstructFunction() { return ConstructOnce<LoadTxt_Record>(); }
void URWTextFile::execLoadTxt(UObject*, FFrame& Stack, void* Result) { CallNative(LoadTxt, Stack, Result); }

// LoadTxtIntoTArray

constexpr FPropertyRecord LoadTxtIntoTArray_Line{"result", EPropertyType::String};
constexpr FPropertyRecord LoadTxtIntoTArray_Parameters[] = {
	{"ReturnValue", EPropertyType::Bool, ReturnParm},
	{"FileNameA", EPropertyType::String, InputParm},
	{"result", EPropertyType::Array, OutputParm, &LoadTxtIntoTArray_Line},
};
constexpr FFunctionRecord LoadTxtIntoTArray_Record{"LoadTxtIntoTArray", URWTextFile_ConstructClass,
	LibraryFunction | FUNC_HasOutParms | FUNC_BlueprintPure, LoadTxtIntoTArray_Parameters};

UFunction* LoadTxtIntoTArray_ConstructFunction() { return ConstructOnce<LoadTxtIntoTArray_Record>(); }
void URWTextFile::execLoadTxtIntoTArray(UObject*, FFrame& Stack, void* Result)
{
	CallNative(LoadTxtIntoTArray, Stack, Result);
}

// SaveTxt

constexpr FPropertyRecord SaveTxt_Parameters[] = {
	{"ReturnValue", EPropertyType::Bool, ReturnParm},
	{"FileNameB", EPropertyType::String, InputParm},
	{"SaveTextB", EPropertyType::String, InputParm},
};
constexpr FFunctionRecord SaveTxt_Record{
	"SaveTxt", URWTextFile_ConstructClass, LibraryFunction | FUNC_BlueprintPure, SaveTxt_Parameters};

UFunction* SaveTxt_ConstructFunction() { return ConstructOnce<SaveTxt_Record>(); }
void URWTextFile::execSaveTxt(UObject*, FFrame& Stack, void* Result) { CallNative(SaveTxt, Stack, Result); }

// The class

constexpr FNativeRow URWTextFile_Natives[] = {
	{"LoadTxt", URWTextFile::execLoadTxt},
	{"LoadTxtIntoTArray", URWTextFile::execLoadTxtIntoTArray},
	{"SaveTxt", URWTextFile::execSaveTxt},
};
constexpr FFunctionLink URWTextFile_Links[] = {
	{LoadTxt_ConstructFunction, "LoadTxt"},
	{LoadTxtIntoTArray_ConstructFunction, "LoadTxtIntoTArray"},
	{SaveTxt_ConstructFunction, "SaveTxt"},
};

constexpr const TCHAR* URWTextFile_Name = TEXT("URWTextFile");
constexpr auto URWTextFile_Creation = LibraryCreation<URWTextFile>(URWTextFile_Name, URWTextFile_Construct);
constexpr auto URWTextFile_Params = LibraryParams<URWTextFile>(URWTextFile_Links);
constexpr TLibraryRecord<URWTextFile> URWTextFile_Record(FRecordHash::Of(
	URWTextFile_Creation, URWTextFile_Params, LoadTxt_Record, LoadTxtIntoTArray_Record, SaveTxt_Record));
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
