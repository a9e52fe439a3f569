#pragma once

// What the tests need of windows.h, whose TCHAR and TEXT can't stand in one file with the engine's.

#include <filesystem>
#include <functional>
#include <memory>

enum class EAccess
{
	Read,
	Write
};

/** Holds the file open for as long as the result lives, willing to share it with anybody. Null if it is refused. */
std::shared_ptr<void> HoldOpen(const std::filesystem::path& Path, EAccess Access);

/** What the system says of its four slots, now. */
bool IsAnyControllerConnected();

void BringToForeground(void* Window);

/** Handles window messages until the condition holds. False if ten seconds pass first. */
bool WaitUntil(const std::function<bool()>& Condition);
