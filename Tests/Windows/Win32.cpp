/*
 * Wraps the Windows calls that the tests need behind standard types.
 */
#include "Win32.h"

#include <windows.h>

#include <xinput.h>

std::shared_ptr<void> HoldOpen(const std::filesystem::path& Path, EAccess Access)
{
	const HANDLE File = CreateFileW(Path.c_str(), Access == EAccess::Read ? GENERIC_READ : GENERIC_WRITE,
		FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr);
	// CreateFileW reports failure as INVALID_HANDLE_VALUE, not null, so it is translated here; a
	// valid handle is closed by its last owner.
	return File == INVALID_HANDLE_VALUE ? nullptr : std::shared_ptr<void>(File, CloseHandle);
}

bool IsAnyControllerConnected()
{
	for (DWORD Slot = 0; Slot < XUSER_MAX_COUNT; ++Slot)
	{
		if (XINPUT_STATE State; XInputGetState(Slot, &State) == ERROR_SUCCESS)
		{
			return true;
		}
	}
	return false;
}

void BringToForeground(void* Window)
{
	SetForegroundWindow(static_cast<HWND>(Window));
}

bool WaitUntil(const std::function<bool()>& Condition)
{
	for (const ULONGLONG Deadline = GetTickCount64() + 10000; GetTickCount64() < Deadline; Sleep(10))
	{
		// The queue is emptied before each check, because this thread's windows handle their
		// messages only when it pumps them.
		for (MSG Message; PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE);)
		{
			DispatchMessageW(&Message);
		}
		if (Condition())
		{
			return true;
		}
	}
	return false;
}
