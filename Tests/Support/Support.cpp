/*
 * Starts the engine once around the whole test run and supplies helpers that tests share: printers
 * for engine strings and names, and a builder of script calls. The state left by static
 * initialization has to be recorded before Init runs, or it could no longer be told apart from
 * what start-up did.
 */
#include "Support.h"

#include "EngineLoop.h"
#include "Modules/ModuleManager.h"
#include "UObject/ObjectRegistry.h"
#include "Unicode.h"

FBeforeStartup BeforeStartup;

void PrintTo(const FString& Text, std::ostream* Stream)
{
	*Stream << testing::PrintToString(std::u16string(Text.View()));
}

void PrintTo(FName Name, std::ostream* Stream)
{
	*Stream << ToUtf8(Name.ToString().View());
}

FScriptCall MakeCall(const UClass* Class, FName Function, std::initializer_list<FValue> Arguments)
{
	FScriptCall Call(*Class->FindFunctionByName(Function));
	auto Parameter = Call.GetFunction().Properties.begin();
	for (const FValue& Argument : Arguments)
	{
		// Arguments fill the function's properties by position, so there must be no more of them
		// than properties.
		FValue& Pin = Call[**Parameter++];
		EXPECT_EQ(Pin.index(), Argument.index()) << "the declared type";
		Pin = Argument;
	}
	return Call;
}

int main(int Count, char** Values)
{
	testing::InitGoogleMock(&Count, Values);

	BeforeStartup = {
		.bModuleRegistered = FModuleManager::Get().StaticallyLinkedModuleInitializers.contains("Torvane"),
		.bModuleLoaded = FModuleManager::Get().GetModule("Torvane") != nullptr,
		.ObjectCount = FObjectRegistry::Get().GetObjects().size(),
	};
	// Away from the base directory, so that the tests see whether start-up goes there.
	GPlatform->SetWorkingDirectory(u"/");
	// If the start fails, no test runs and the status is 1.
	const int Status = FEngineLoop::Init(std::nullopt, GameModules) ? RUN_ALL_TESTS() : 1;
	FEngineLoop::Exit();
	return Status;
}
