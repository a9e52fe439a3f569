/*
 * Compares the reflected functions of the four libraries with a table written out by hand. The
 * first test looks up each row's function through its class, and checks it along with the class's
 * lookup table and linked list, both of which depend on the order of registration. The second
 * follows properties to the types they refer to.
 */
#include "Support/Support.h"

#include "CUDABlueprint.h"
#include "GamepadDetection.h"
#include "HandleLostFocus.h"
#include "RWTextFile.h"

namespace
{
using FParameter = std::tuple<FString, EPropertyType, uint32>;
using enum EPropertyType;

// Spelled out again instead of taken from Library.h, so that a changed flag there shows up as a
// mismatch.
constexpr uint32 Callable = FUNC_Final | FUNC_Native | FUNC_Static | FUNC_Public | FUNC_BlueprintCallable;
constexpr uint32 Pure = Callable | FUNC_BlueprintPure;
constexpr uint32 In = CPF_Parm | CPF_NativeAccessSpecifierPublic;
constexpr uint32 Out = In | CPF_OutParm;
constexpr uint32 Return = Out | CPF_ReturnParm;

// Rows of the same class must stand in the order in which its functions are registered, because
// the test matches them by position.
const struct FDeclaration
{
	// A routine and not a class pointer, so the table can be initialized without asking for the
	// class.
	FClassRoutine Class;
	FString Name;
	FNativeEntry Entry;
	uint32 Flags;
	// In the order of the C++ signature, although the records list parameters last first.
	std::vector<FParameter> Parameters;
} Declarations[] = {
	{UCUDABlueprint::StaticClass, u"CUDA_MAT4X4", UCUDABlueprint::execCUDA_MAT4X4, Callable | FUNC_HasDefaults,
		{{u"Matrix_Left", Struct, In}, {u"Matrix_Right", Struct, In}, {u"ReturnValue", String, Return}}},
	{UGamepadDetection::StaticClass, u"IsGamePadConnected", UGamepadDetection::execIsGamePadConnected, Callable,
		{{u"ReturnValue", Bool, Return}}},
	{UHandleLostFocus::StaticClass, u"ViewportLostFocus", UHandleLostFocus::execViewportLostFocus, Pure,
		{{u"Player", Object, In}, {u"ReturnValue", Bool, Return}}},
	{URWTextFile::StaticClass, u"LoadTxt", URWTextFile::execLoadTxt, Pure | FUNC_HasOutParms,
		{{u"FileNameA", String, In}, {u"SaveTextA", String, Out}, {u"ReturnValue", Bool, Return}}},
	{URWTextFile::StaticClass, u"LoadTxtIntoTArray", URWTextFile::execLoadTxtIntoTArray, Pure | FUNC_HasOutParms,
		{{u"result", Array, Out}, {u"FileNameA", String, In}, {u"ReturnValue", Bool, Return}}},
	{URWTextFile::StaticClass, u"SaveTxt", URWTextFile::execSaveTxt, Pure,
		{{u"SaveTextB", String, In}, {u"FileNameB", String, In}, {u"ReturnValue", Bool, Return}}},
};

FParameter Describe(const UProperty* Property)
{
	return {Property->GetName(), Property->Type, Property->PropertyFlags};
}

// The function must exist and have a parameter, as neither is checked.
const UProperty& FirstParameter(const UClass* Class, FName Function)
{
	return *Class->FindFunctionByName(Function)->Properties.front();
}
}

TEST(Declarations, EachFunctionHasItsFlagsParametersAndEntry)
{
	// Counts the rows met so far for each class; a new entry starts at zero.
	std::map<const UClass*, std::size_t> Rows;
	std::map<const UClass*, const UFunction*> PreviousLink;
	for (const FDeclaration& Expected : Declarations)
	{
		SCOPED_TRACE(testing::PrintToString(Expected.Name));
		const UClass* Class = Expected.Class();
		const UFunction* Function = Class->FindFunctionByName(Expected.Name);
		// An assertion, since the lines below dereference Function.
		ASSERT_NE(Function, nullptr);
		EXPECT_EQ(Function->GetName(), Expected.Name);
		EXPECT_EQ(Function->GetOuter(), Class);
		EXPECT_EQ(Function->FunctionFlags, Expected.Flags);
		EXPECT_EQ(Function->NativeEntry, Expected.Entry);
		// The count before the increment is the row's index within its class: LoadTxt is at 0,
		// LoadTxtIntoTArray at 1 and SaveTxt at 2.
		EXPECT_EQ(Class->NativeFunctionLookup.at(Rows[Class]++).Name, Expected.Name);
		// The first function of a class must link to null and a later one to its predecessor, so
		// SaveTxt links to LoadTxtIntoTArray.
		EXPECT_EQ(Function->Next, std::exchange(PreviousLink[Class], Function)) << "each link goes to the list's head";

		std::vector<FParameter> Parameters;
		std::ranges::transform(Function->Properties, std::back_inserter(Parameters), Describe);
		EXPECT_EQ(Parameters, Expected.Parameters);
	}
	// The loop above can't notice a function that has no row. These sizes do: URWTextFile must
	// have exactly three.
	for (const auto& [Class, Count] : Rows)
	{
		EXPECT_EQ(Class->NativeFunctionLookup.size(), Count);
		EXPECT_EQ(Class->FunctionMap.size(), Count);
	}
}

TEST(Declarations, ParametersNameWhatTheyHold)
{
	// The element property repeats the array's name but carries no flags, as it is not a parameter
	// itself.
	EXPECT_EQ(Describe(FirstParameter(URWTextFile::StaticClass(), "LoadTxtIntoTArray").Inner),
		FParameter(u"result", String, CPF_None));
	EXPECT_EQ(FirstParameter(UCUDABlueprint::StaticClass(), "CUDA_MAT4X4").Struct->GetName(), u"Matrix");

	const UClass* Controller = FirstParameter(UHandleLostFocus::StaticClass(), "ViewportLostFocus").PropertyClass;
	EXPECT_EQ(Controller->GetName(), u"PlayerController");
	EXPECT_EQ(Controller->GetOuter()->GetName(), u"/Script/Engine");
}
