/*
 * Checks ViewportLostFocus against a pretend desktop, whose foreground window the tests set
 * directly. FDesktopGame pairs that desktop with the launcher's own FGame, so a test starts with
 * the game's window in front. The tests then move the foreground, rearrange widgets or break one
 * link between controller and window. Where a broken link is expected to give an answer, the
 * desktop is first arranged to give the opposite one.
 */
#include "Support/Support.h"

#include "Game.h"
#include "HandleLostFocus.h"

namespace
{
/** A game on a desktop where each new window takes the foreground. */
class FDesktopGame
{
public:
	struct FDesktop : FScopedPlatform
	{
		// The allocated char is just a unique address that serves as the window's handle.
		FNativeWindow OpenWindow(std::u16string_view) override { return Foreground = std::make_shared<char>(); }
		const void* ForegroundWindow() override { return Foreground.get(); }

		FNativeWindow Foreground;
	};

	bool LostFocus(UObject* Player) const
	{
		return Ask(MakeCall(UHandleLostFocus::StaticClass(), "ViewportLostFocus", {Player}));
	}

	bool LostFocus() const { return LostFocus(Game.Controller.get()); }

	// Must be declared before Game, whose constructor opens its window through this platform. It
	// also outlives Game for that reason.
	FDesktop Desktop;
	FGame Game;
};

class ViewportLostFocus : public testing::Test, public FDesktopGame
{
};

using FChange = std::pair<const char*, void (*)(FGame&)>;
}

TEST_F(ViewportLostFocus, FollowsTheForegroundWindow)
{
	EXPECT_FALSE(LostFocus());
	Desktop.OpenWindow(u"Another program");
	EXPECT_TRUE(LostFocus());
	Desktop.Foreground = Game.Window->NativeWindow;
	EXPECT_FALSE(LostFocus());
	Desktop.Foreground = nullptr;
	EXPECT_TRUE(LostFocus());
	// Both handles are null now, so comparing them alone would wrongly find the game in front.
	Game.Window->NativeWindow = nullptr;
	EXPECT_TRUE(LostFocus()) << "no handle is not the same as no foreground window";
}

TEST_F(ViewportLostFocus, FindsTheWindowThatContainsTheWidget)
{
	const auto Second = FSlateApplication::GetIfInitialized()->Windows.emplace_back(std::make_shared<SWindow>());
	Second->NativeWindow = Desktop.OpenWindow(u"The game's second window");
	// The second window is in front, but the viewport's widget is still in the first.
	EXPECT_TRUE(LostFocus());

	// Moves the widget into the second window, one level down, so looking at the window's direct
	// children would not find it.
	Second->Children.emplace_back(std::make_shared<SWidget>())->Children = std::exchange(Game.Window->Children, {});
	EXPECT_FALSE(LostFocus());
}

TEST_F(ViewportLostFocus, ConcernsTheFirstLocalPlayerWhoeverAsks)
{
	const auto RemotePlayer = NewObject<UPlayer>();
	const auto PlayerWithoutViewport = NewObject<ULocalPlayer>();
	const auto Remote = NewObject<APlayerController>(Game.Level.get());
	const auto Second = NewObject<APlayerController>(Remote.get()); // The level needn't be the direct outer.
	Remote->Player = RemotePlayer.get();
	Second->Player = PlayerWithoutViewport.get();

	// The first controller has no player and Remote's is not a local one, so Game.Controller
	// decides, and its window is in front. If the asking controller counted, the answer would be
	// true.
	Game.World->PlayerControllers = {NewObject<APlayerController>(), Remote, Game.Controller, Second};
	EXPECT_FALSE(LostFocus(Second.get()));
	// A controller pending kill is passed over. Second comes next, and its player has no viewport,
	// hence true.
	Game.Controller->SetFlags(RF_PendingKill);
	EXPECT_TRUE(LostFocus(Second.get()));
}

TEST_F(ViewportLostFocus, IsFalseForAPlayerWithoutAWorld)
{
	// With nothing in the foreground, a false below can't come from the game's window being in
	// front.
	Desktop.Foreground = nullptr;
	EXPECT_FALSE(LostFocus(nullptr));
	EXPECT_FALSE(LostFocus(NewObject<APlayerController>().get()));
	// The outer is the world itself, with no level in between, and that is not enough.
	EXPECT_FALSE(LostFocus(NewObject<APlayerController>(Game.World.get()).get()));

	// This level has no OwningWorld, though the level outside it does; the search must not go on
	// to that one.
	const auto UnownedLevel = NewObject<ULevel>(Game.Level.get());
	EXPECT_FALSE(LostFocus(NewObject<APlayerController>(UnownedLevel.get()).get())) << "the nearest level decides";
}

TEST(ViewportLostFocusInTheBackground, IsFalseWhenNoLocalPlayerCanBeFound)
{
	const FChange Changes[] = {
		{"a default object", [](FGame& Game) { Game.Controller->SetFlags(RF_ClassDefaultObject); }},
		{"level being destroyed", [](FGame& Game) { Game.Level->SetFlags(RF_BeginDestroyed); }},
		{"level unreachable", [](FGame& Game) { Game.Level->SetFlags(RF_Unreachable); }},
		{"no controllers", [](FGame& Game) { Game.World->PlayerControllers.clear(); }},
		{"controller unreachable", [](FGame& Game) { Game.Controller->SetFlags(RF_Unreachable); }},
		{"no player", [](FGame& Game) { Game.Controller->Player = nullptr; }},
	};
	for (const auto& [Name, Change] : Changes)
	{
		// A new game for each change, so that the changes don't add up.
		FDesktopGame Running;
		Running.Desktop.Foreground = nullptr;
		// Shows that the answer was true beforehand, so the false that follows is due to the
		// change.
		ASSERT_TRUE(Running.LostFocus());
		Change(Running.Game);
		EXPECT_FALSE(Running.LostFocus()) << Name;
	}
}

// The reverse of the test above: the game's window stays in front, so true can come only from the
// broken link. After the last change, FGame's destructor shuts Slate down a second time.
TEST(ViewportLostFocusInTheForeground, IsTrueWhenNoWindowCanBeFound)
{
	const FChange Changes[] = {
		{"no viewport client", [](FGame& Game) { Game.Player->ViewportClient = nullptr; }},
		{"no viewport", [](FGame& Game) { Game.ViewportClient->Viewport = nullptr; }},
		{"no widget", [](FGame& Game) { Game.Viewport.ViewportWidget.reset(); }},
		{"widget destroyed", [](FGame& Game) { Game.Window->Children.clear(); }},
		{"widget in no window", [](FGame&) { FSlateApplication::GetIfInitialized()->Windows.clear(); }},
		{"no Slate application", [](FGame&) { FSlateApplication::Shutdown(); }},
	};
	for (const auto& [Name, Change] : Changes)
	{
		FDesktopGame Running;
		Change(Running.Game);
		EXPECT_TRUE(Running.LostFocus()) << Name;
	}
}
