#include "CUDABlueprint.h"
#include "Library.h"
#include "UObject/MatrixStruct.h"

// CUDA_MAT4X4

constexpr FPropertyRecord CUDA_MAT4X4_Parameters[] = {
	{"ReturnValue", EPropertyType::String, ReturnParm},
	{.Name = "Matrix_Right", .Type = EPropertyType::Struct, .Flags = InputParm, .Struct = Matrix_ConstructStruct},
	{.Name = "Matrix_Left", .Type = EPropertyType::Struct, .Flags = InputParm, .Struct = Matrix_ConstructStruct},
};
constexpr FFunctionRecord CUDA_MAT4X4_Record{
	"CUDA_MAT4X4", UCUDABlueprint_ConstructClass, LibraryFunction | FUNC_HasDefaults, CUDA_MAT4X4_Parameters};

UFunction* CUDA_MAT4X4_ConstructFunction() { return ConstructOnce<CUDA_MAT4X4_Record>(); }
void UCUDABlueprint::execCUDA_MAT4X4(UObject*, FFrame& Stack, void* Result) { CallNative(CUDA_MAT4X4, Stack, Result); }

// The class

constexpr FNativeRow UCUDABlueprint_Natives[] = {
	{"CUDA_MAT4X4", UCUDABlueprint::execCUDA_MAT4X4},
};
constexpr FFunctionLink UCUDABlueprint_Links[] = {
	{CUDA_MAT4X4_ConstructFunction, "CUDA_MAT4X4"},
};

constexpr const TCHAR* UCUDABlueprint_Name = TEXT("UCUDABlueprint");
constexpr auto UCUDABlueprint_Creation = LibraryCreation<UCUDABlueprint>(UCUDABlueprint_Name, TorvaneLibrary_Construct);
constexpr auto UCUDABlueprint_Params = LibraryParams<UCUDABlueprint>(UCUDABlueprint_Links);
constexpr TLibraryRecord<UCUDABlueprint> UCUDABlueprint_Record(
	FRecordHash::Of(UCUDABlueprint_Creation, UCUDABlueprint_Params, CUDA_MAT4X4_Record));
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
