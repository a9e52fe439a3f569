/*
 * Checks the gamepad query against pretend controller slots and pretend input devices. The fixture
 * is the platform that answers for the slots, and it keeps a Slate application alive around each
 * test. FDeviceModule registers itself as an input device module and counts how often its device
 * is asked, which reveals the order of the questions and where they stop.
 */
#include "Support/Support.h"

#include "Game.h"
#include "GamepadDetection.h"

namespace
{
/** Offers a device that answers from the module's state. */
struct FDeviceModule : IInputDeviceModule
{
	struct FDevice : IInputDevice
	{
		explicit FDevice(FDeviceModule& InModule) : Module(InModule) {}

		bool IsGamepadAttached() const override
		{
			++Module.TimesAsked;
			return Module.bAttached;
		}

		// The device refers to its module, so it must not be asked once the module is gone.
		FDeviceModule& Module;
	};

	// The registry gets a plain pointer to this object, so the destructor has to take it out
	// again.
	FDeviceModule() { FModularFeatures::Get().Implementations["InputDevice"].push_back(this); }
	~FDeviceModule() override { std::erase(FModularFeatures::Get().Implementations["InputDevice"], this); }

	std::unique_ptr<IInputDevice> CreateInputDevice() override
	{
		return bHasDevice ? std::make_unique<FDevice>(*this) : nullptr;
	}

	bool bHasDevice = true;
	bool bAttached = false;
	int TimesAsked = 0;
};

class IsGamePadConnected : public testing::Test, public FScopedPlatform
{
protected:
	IsGamePadConnected() { FSlateApplication::Create(); }
	~IsGamePadConnected() override { FSlateApplication::Shutdown(); }

	// While PluggedInto is empty, it equals no slot.
	bool IsControllerConnected(unsigned Slot) override { return Slot == PluggedInto; }

	static void Poll() { FSlateApplication::GetPlatformApplication()->PollGameDeviceState(); }
	static bool Connected() { return Ask(MakeCall(UGamepadDetection::StaticClass(), "IsGamePadConnected")); }

	std::optional<unsigned> PluggedInto;
};
}

TEST_F(IsGamePadConnected, SeesEachOfFourSlotsAsOfTheLatestPoll)
{
	for (const unsigned Slot : {0, 1, 2, 3})
	{
		PluggedInto = Slot;
		// The controller is plugged in, but no poll has seen it yet.
		EXPECT_FALSE(Connected());
		Poll();
		// Slot 4 is beyond the four that are polled, so this unplugs the controller; the stored
		// state still says otherwise until the next poll.
		PluggedInto = 4;
		EXPECT_TRUE(Connected());
		Poll();
		EXPECT_FALSE(Connected());
	}
}

TEST_F(IsGamePadConnected, AsksTheAdditionalDevicesInOrderAfterTheSlots)
{
	FDeviceModule Deviceless, First, Second, Third;
	Deviceless.bHasDevice = false;
	Second.bAttached = true;
	EXPECT_FALSE(Connected()) << "there are no devices before the first poll";

	Poll();
	EXPECT_TRUE(Connected());
	// No slot is connected and First says no. Second says yes, so Third is not asked.
	EXPECT_EQ(std::tuple(First.TimesAsked, Second.TimesAsked, Third.TimesAsked), std::tuple(1, 1, 0));

	FDeviceModule Late;
	Late.bAttached = true;
	Second.bAttached = false;
	Poll();
	EXPECT_FALSE(Connected()) << "only the first poll creates devices";

	PluggedInto = 0;
	Poll();
	EXPECT_TRUE(Connected());
	// The query before this one raised the count to 2. The last one found slot 0 and asked no
	// device.
	EXPECT_EQ(First.TimesAsked, 2);
}

TEST_F(IsGamePadConnected, KeepsNoReferenceAndIsFalseWithoutASlateApplication)
{
	PluggedInto = 0;
	Poll();
	// A weak pointer, so that the test itself doesn't keep the application alive.
	const std::weak_ptr<GenericApplication> Application = FSlateApplication::GetPlatformApplication();
	EXPECT_TRUE(Connected());

	FSlateApplication::Shutdown();
	EXPECT_TRUE(Application.expired());
	EXPECT_FALSE(Connected());
}

TEST_F(IsGamePadConnected, TheLaunchersGameHasPolledBeforeTheFirstCall)
{
	// Must be set before FGame is constructed, because its constructor does the polling.
	PluggedInto = 2;
	const FGame Game;
	EXPECT_TRUE(Connected());
}
