// The game's executable. It stands in for Blueprint content: command line -> call -> printed result.

#include "Arguments.h"
#include "EngineLoop.h"
#include "Game.h"
#include "Json.h"
#include "Platform.h"
#include "Unicode.h"

#include <stdexcept>

namespace
{
enum EExitStatus
{
	Exit_Success = 0,
	Exit_ResultFalse = 1,
	Exit_Error = 2,
};

constexpr const char* ProjectModules[] = {"Torvane"};

using FWords = std::vector<std::u16string>;

/** Takes the project option off the front of the command line, if it stands there. */
std::optional<FString> TakeProjectFile(FWords& Words)
{
	constexpr std::u16string_view Option = u"-project=";
	if (Words.empty() || !Words.front().starts_with(Option))
	{
		return std::nullopt;
	}
	FString File = Words.front().substr(Option.size());
	Words.erase(Words.begin());
	return File;
}

/** Makes one call and prints its outputs. False only if the function's result is. */
bool Call(const FGame& Game, const FWords& Words)
{
	FScriptCall Node = PrepareCall(Words, Game.Controller.get());
	Node.Execute();
	if (!GPlatform->PrintLine(EStream::Output, ToJson(Node).View()))
	{
		throw std::runtime_error("the outputs could not be printed");
	}
	return Node.GetResult() != FValue(false);
}

/** Calls each function once. Only the save and the loads can fail. */
bool Tour(const FGame& Game)
{
	const std::u16string File = u"Saved/Tour.txt";
	bool bSucceeded = Call(Game, {u"SaveTxt", u"Mirefall\nsays héllo", File});
	bSucceeded &= Call(Game, {u"LoadTxt", File});
	bSucceeded &= Call(Game, {u"LoadTxtIntoTArray", File});
	Call(Game, {u"CUDA_MAT4X4", u"1 0 0 0  0 1 0 0  0 0 1 0  0 0 0 1", u"1 0 0 0  0 1 0 0  0 0 1 0  0.5 -2 1e7 1"});
	Call(Game, {u"IsGamePadConnected"});
	Call(Game, {u"ViewportLostFocus"});
	return bSucceeded;
}

EExitStatus Play(const FWords& Words)
{
	try
	{
		const FGame Game;
		const bool bSucceeded = Words.empty() ? Tour(Game) : Call(Game, Words);
		return bSucceeded ? Exit_Success : Exit_ResultFalse;
	}
	catch (const FMisuse& Misuse)
	{
		GPlatform->PrintLine(EStream::Error, (Misuse.Message + TEXT("\n\n") + Usage()).View());
	}
	catch (const std::exception& Error)
	{
		GPlatform->PrintLine(EStream::Error, u"Mirefall stopped: " + ToUtf16(Error.what()));
	}
	return Exit_Error;
}
}

int main(int Count, char** Values)
{
	FWords Words = GPlatform->Arguments(Count, Values);
	const std::optional<FString> ProjectFile = TakeProjectFile(Words);
	const std::vector<FName> Modules(std::begin(ProjectModules), std::end(ProjectModules));

	const EExitStatus Status = FEngineLoop::Init(ProjectFile, Modules) ? Play(Words) : Exit_Error;
	FEngineLoop::Exit();
	return Status;
}
