/*
 * Drives CallNative by hand, with a frame whose arguments come from a short bytecode or, without
 * code, from a chain of properties. The fixture owns the locals, the constant and the place for
 * the result. Each test sets the code or the chain, calls a native function and then looks at the
 * result, the locals and how far the frame has moved.
 */
#include "Support/Support.h"

#include "UObject/NativeCall.h"

namespace
{
/** Spoils its inputs, which must not reach the caller. */
FString Join(FString First, FString& Out, FString Last)
{
	Out = std::exchange(First, {}) + std::exchange(Last, {});
	return TEXT("done");
}

std::string Trace;

// As a parameter type it shows in Trace when the storage behind an argument is made and when it is
// released.
template <char Letter>
struct TTraced
{
	TTraced() { Trace += {'+', Letter}; }
	~TTraced() { Trace += {'-', Letter}; }
};

class NativeEntry : public testing::Test
{
protected:
	const FString& Local(std::size_t Index) const { return std::get<FString>(Locals[Index]); }

	FValue Locals[3] = {FString(TEXT("a")), FString(TEXT("old")), FString(TEXT("b"))};
	const FValue Constants[1] = {FString(TEXT("c"))};
	// Refers to Locals, so what a function writes to an output can be seen through Local. Code is
	// still unset.
	FFrame Stack{.Locals = Locals, .Constants = Constants};
	// CallNative has to assign to this live string; constructing a new one in its place would lose
	// the old storage.
	FString Result = TEXT("a previous result, long enough to leak");
};
}

TEST_F(NativeEntry, TakesArgumentsInOrderAndBindsTheOutputInPlace)
{
	// Stands for Join(local 2, local 1, constant 0), so "b" + "c" puts "bc" in local 1. Local 2
	// keeps its "b" although Join empties its own copy. The end marker must be consumed too.
	const uint8 Code[] = {EX_LocalVariable, 2, EX_LocalVariable, 1, EX_Constant, 0, EX_EndFunctionParms};
	Stack.Code = Code;
	CallNative(Join, Stack, &Result);

	EXPECT_EQ(Result, TEXT("done"));
	EXPECT_EQ(Local(1), TEXT("bc"));
	EXPECT_EQ(Local(2), TEXT("b"));
	EXPECT_EQ(Stack.Code, std::end(Code));

	// Skips the first argument, so the only parameter reads the two bytes that name local 1.
	Stack.Code = Code + 2;
	bool bSameVariable = false;
	// A lambda that becomes a plain function pointer can't capture, so the expected address
	// reaches it through a static.
	static const FString* Variable;
	Variable = &Local(1);
	CallNative(+[](FString& Out) { return &Out == Variable; }, Stack, &bSameVariable);
	EXPECT_TRUE(bSameVariable);
}

TEST_F(NativeEntry, AnOutputThatNamesNoVariableFallsBackToTheLocal)
{
	// The output is given a constant, which has no variable to bind, so what Join writes there is
	// lost.
	const uint8 Code[] = {EX_LocalVariable, 0, EX_Constant, 0, EX_LocalVariable, 2, EX_EndFunctionParms};
	Stack.Code = Code;
	CallNative(Join, Stack, &Result);

	EXPECT_EQ(Result, TEXT("done"));
	EXPECT_EQ(Local(0), TEXT("a")) << "the address recorded for the input before it must not be used";
	EXPECT_EQ(Local(2), TEXT("b"));
}

TEST_F(NativeEntry, WithoutCodeFollowsThePropertyChain)
{
	const FObjectInitializer Nameless;
	UProperty First(Nameless), Out(Nameless), Last(Nameless), Return(Nameless);
	Out.PropertyFlags = CPF_OutParm;
	UFunction Function(Nameless);
	// AddField puts each field in front of the others, so adding them backwards leaves First, Out,
	// Last, Return.
	for (UProperty* Property : {&Return, &Last, &Out, &First})
	{
		Function.AddField(*Property);
	}
	Function.Link();

	FString CallersVariable;
	const FOutParmRec OutParms[] = {{&Return, &Result}, {&Out, &CallersVariable}};
	Stack.OutParms = OutParms;
	Stack.PropertyChainForCompiledIn = Function.Children;
	CallNative(Join, Stack, &Result);

	// The inputs came from locals 0 and 2. The output went to the variable recorded for it, so
	// local 1 keeps its text.
	EXPECT_EQ(CallersVariable, TEXT("ab"));
	EXPECT_EQ(Local(1), TEXT("old"));
	EXPECT_EQ(Stack.PropertyChainForCompiledIn, &Return);
	EXPECT_EQ(Stack.Code, nullptr);
}

TEST_F(NativeEntry, WithoutParametersPassesOneByteAndStoresOneByte)
{
	const uint8 Code[] = {0xEE};
	Stack.Code = Code;
	// The second element lies right behind the result and would change if more than one byte were
	// stored.
	bool Bytes[2] = {true, true};
	CallNative(+[] { return false; }, Stack, &Bytes[0]);

	EXPECT_EQ(Stack.Code, std::end(Code));
	EXPECT_THAT(Bytes, testing::ElementsAre(false, true));
}

TEST_F(NativeEntry, ReleasesTheLocalsLastFirstAfterTheCall)
{
	// One byte for each of the two parameters and one for the end. As none of them names a
	// variable, both references bind to storage that lives only for the call.
	const uint8 Code[] = {EX_EndFunctionParms, EX_EndFunctionParms, EX_EndFunctionParms};
	Stack.Code = Code;
	Trace.clear();
	const auto Function = +[](TTraced<'a'>&, TTraced<'b'>&) {
		Trace += " call ";
		return FString();
	};
	CallNative(Function, Stack, &Result);

	EXPECT_EQ(Trace, "+a+b call -b-a");
}
