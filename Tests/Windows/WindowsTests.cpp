/*
 * Tests behaviour that depends on the real system: file sharing between handles, refused names,
 * window focus and controllers. The file tests use the text file fixture, some with a second
 * handle open beside the engine's. The desktop tests create a game and compare what script calls
 * answer with what Windows does, so they need a desktop session.
 */
#include "Support/TextFileTest.h"

#include "Game.h"
#include "GamepadDetection.h"
#include "HandleLostFocus.h"
#include "Win32.h"

using WindowsFiles = FTextFileTest;

TEST_F(WindowsFiles, AFileThatAnotherHandleHoldsIsSharedAmongReadersOnly)
{
	Put("a.txt", "kept");
	for (const EAccess Access : {EAccess::Read, EAccess::Write})
	{
		const auto Other = HoldOpen(Directory / "a.txt", Access);
		ASSERT_TRUE(Other);
		// The other handle shares everything, so a refusal comes from the engine's own terms: its
		// writer tolerates no other handle, its reader only readers.
		EXPECT_FALSE(Save(TEXT("text"), TEXT("a.txt")));
		EXPECT_EQ(Load(TEXT("a.txt")), Access == EAccess::Read ? FText(true, TEXT("kept")) : FText(false, Previous));
	}
	EXPECT_EQ(Get("a.txt"), "kept");
	EXPECT_TRUE(Save(TEXT("text"), TEXT("a.txt")));
}

TEST_F(WindowsFiles, OurReaderAdmitsReadersAndOurWriterNobody)
{
	Put("a.txt", "text");
	const std::filesystem::path Path = Directory / "a.txt";
	// Both probes may be open at once until the pair is built, but they share everything, so
	// neither blocks the other.
	const auto Admitted = [&] { return std::pair(!!HoldOpen(Path, EAccess::Read), !!HoldOpen(Path, EAccess::Write)); };

	auto File = GPlatform->OpenRead(Path.u16string());
	EXPECT_EQ(Admitted(), std::pair(true, false));
	EXPECT_FALSE(File->Write(std::as_bytes(std::span("x")))) << "a write that Windows refuses is reported";
	File->Close();
	File = GPlatform->OpenWrite(Path.u16string());
	EXPECT_EQ(Admitted(), std::pair(false, false));
}

TEST_F(WindowsFiles, ANameThatWindowsRejectsOrThatIsADeviceIsRefused)
{
	// NUL contains no forbidden character, but names a device instead of a file.
	for (const TCHAR* Name : {TEXT("a?.txt"), TEXT("a<b.txt"), TEXT("a|b.txt"), TEXT("NUL")})
	{
		EXPECT_FALSE(Save(TEXT(""), Name)) << testing::PrintToString(FString(Name));
		EXPECT_EQ(Load(Name), FText(false, Previous));
	}
	EXPECT_TRUE(std::filesystem::is_empty(Directory));
}

TEST(WindowsDesktop, TheGamesWindowLosesTheForegroundAndRegainsIt)
{
	const FGame Game;
	ASSERT_TRUE(Game.Window->NativeWindow) << "this test needs a display";
	// Each poll builds a new call before Ask starts watching the allocator, so only the execution
	// is held to zero allocations.
	const auto LostFocus = [&] {
		return Ask(MakeCall(UHandleLostFocus::StaticClass(), "ViewportLostFocus", {Game.Controller.get()}));
	};
	EXPECT_TRUE(WaitUntil(std::not_fn(LostFocus)));

	const FNativeWindow Other = GPlatform->OpenWindow(u"Another window");
	EXPECT_TRUE(WaitUntil(LostFocus));

	BringToForeground(Game.Window->NativeWindow.get());
	EXPECT_TRUE(WaitUntil(std::not_fn(LostFocus)));
}

TEST(WindowsDesktop, AGamepadIsConnectedExactlyWhenXInputSaysSo)
{
	const FGame Game;
	// The expected value comes from the system, so the test holds with or without a controller
	// attached.
	EXPECT_EQ(Ask(MakeCall(UGamepadDetection::StaticClass(), "IsGamePadConnected")), IsAnyControllerConnected());
}
