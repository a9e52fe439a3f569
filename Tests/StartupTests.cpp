/*
 * Tests which project, engine directory and modules startup settles on, and what it prints when it
 * gives up. The fixture is also the platform: it gathers printed lines in Messages, looks
 * directories up in a set and returns a path that a test can change. Startup alters global state,
 * such as the project's name and directory, so the fixture puts the project back after each test.
 */
#include "Support/Support.h"

#include "EngineLoop.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"

#include <set>

using testing::ElementsAre;

namespace
{
class Startup : public testing::Test, public FScopedPlatform
{
protected:
	// The body runs while the members still exist, so ProjectDir can be used. Loading the modules
	// again makes up for a test that has shut them down.
	~Startup() override
	{
		SetProjectName(u"Mirefall");
		FPaths::SetProjectFilePath(ProjectDir + TEXT("Mirefall.uproject"));
		FEngineLoop::LoadProjectModules(GameModules);
	}

	static void SetProjectName(std::u16string_view Name)
	{
		// copy returns how many units it wrote, 63 at most, and the zero goes right behind them.
		// The buffer therefore needs room for 64.
		GInternalProjectName[Name.copy(GInternalProjectName, 63)] = 0;
	}

	bool PrintLine(EStream Stream, std::u16string_view Text) override
	{
		EXPECT_EQ(Stream, EStream::Error);
		Messages.emplace_back(Text);
		return true;
	}

	bool IsDirectory(std::u16string_view Path) override { return Directories.contains(std::u16string(Path)); }

	std::u16string ExecutablePath() override { return Executable; }

	// The qualified call goes to the version in FPlatform. The override above would read this
	// member before it is initialized.
	std::u16string Executable = FPlatform::ExecutablePath();
	// Read before the test can change it, since the destructor builds the old project path from
	// it.
	const FString ProjectDir = FPaths::ProjectDir();
	std::vector<FString> Messages;
	std::set<std::u16string> Directories;
};
}

TEST_F(Startup, TakesTheProjectInTheCommandLinesLetterCase)
{
	EXPECT_EQ(FString(GInternalProjectName), TEXT("Mirefall"));
	// The name matches without regard to letter case, and the spelling given here then replaces
	// the old one. The dot in "My.Games" belongs to the directory and must not be taken for the
	// start of the extension.
	EXPECT_TRUE(FEngineLoop::Init(TEXT("My.Games\\mireFALL.uproject"), GameModules));
	EXPECT_EQ(FString(GInternalProjectName), TEXT("mireFALL"));
	EXPECT_EQ(FPaths::ProjectDir(), FPaths::BaseDir() + TEXT("My.Games/"));
}

TEST_F(Startup, RefusesAnotherProject)
{
	// Begins with the right name, so comparing only its start would wrongly accept it.
	EXPECT_FALSE(FEngineLoop::Init(TEXT("Mirefall/Mirefall2.uproject"), GameModules));
	EXPECT_THAT(Messages,
		ElementsAre(TEXT("Non-agnostic games cannot load projects on cooked platforms - try running UE4Game.")));
	EXPECT_EQ(FString(GInternalProjectName), TEXT("Mirefall"));
}

TEST_F(Startup, NeedsAProjectName)
{
	// "None" in any letter case counts as no name at all.
	for (const TCHAR* Name : {TEXT(""), TEXT("None"), TEXT("nONE")})
	{
		SetProjectName(Name);
		EXPECT_FALSE(FEngineLoop::Init(std::nullopt, GameModules));
		// Empties the list as well, so that each round sees only its own message.
		EXPECT_THAT(std::exchange(Messages, {}), ElementsAre(TEXT("Could not set game name!")));
	}
}

TEST_F(Startup, NeedsTheExecutablesPath)
{
	Executable.clear();
	EXPECT_FALSE(FEngineLoop::Init(TEXT("Mirefall.uproject"), GameModules));
	EXPECT_THAT(Messages, ElementsAre(TEXT("Could not read the executable's path.")));
}

TEST_F(Startup, ReportsAModuleThatIsNotRegistered)
{
	// The first is found despite its letter case. Loading stops at the second, so the third adds
	// no message.
	const FName Modules[] = {"TORVANE", "Torvain", "NeverReached"};
	EXPECT_FALSE(FEngineLoop::Init(std::nullopt, Modules));
	EXPECT_THAT(Messages,
		ElementsAre(TEXT("The game module 'Torvain' could not be found. Please ensure that this module exists and "
						 "that it is compiled.")));
}

TEST_F(Startup, ReportsAModuleForWhichThereIsNoMemory)
{
	// A module that is still loaded would need no memory, so it has to go first.
	FEngineLoop::Exit();
	FWatchedMalloc Malloc;
	Malloc.RefuseAfter = 0;
	EXPECT_FALSE(FEngineLoop::LoadProjectModules(GameModules));
	EXPECT_THAT(Messages,
		ElementsAre(TEXT("The game module 'Torvane' could not be successfully initialized after it was loaded.")));
}

TEST_F(Startup, FallsBackToTheOtherEngineOnlyIfItAloneHasBinaries)
{
	const std::u16string Default = u"../../../Engine/";
	const std::u16string Fallback = u"../../../../../../Program Files/Epic Games/UE_4.19/Engine/";
	const FString FirstChoice = FEngineLoop::EngineDir();

	// Both directories exist but neither has binaries, so the default is chosen. Binaries in the
	// fallback alone change that, and binaries in both change it back.
	Directories = {Default, Fallback};
	EXPECT_EQ(FEngineLoop::ChooseEngineDir(), Default);
	Directories.insert(Fallback + u"Binaries");
	EXPECT_EQ(FEngineLoop::ChooseEngineDir(), Fallback);
	// EngineDir keeps its first answer, while ChooseEngineDir looks at the directories anew on
	// each call.
	EXPECT_EQ(FEngineLoop::EngineDir(), FirstChoice);
	Directories.insert(Default + u"Binaries");
	EXPECT_EQ(FEngineLoop::ChooseEngineDir(), Default);
}
