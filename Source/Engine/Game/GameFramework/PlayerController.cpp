#include "GameFramework/PlayerController.h"

#include "Engine/Level.h"

UWorld* APlayerController::GetWorld() const
{
	if (HasAnyFlags(RF_ClassDefaultObject) || !GetOuter() ||
		GetOuter()->HasAnyFlags(RF_BeginDestroyed | RF_Unreachable))
	{
		return nullptr;
	}
	for (const UObject* Around = GetOuter(); Around; Around = Around->GetOuter())
	{
		if (const auto* Level = dynamic_cast<const ULevel*>(Around))
		{
			return Level->OwningWorld;
		}
	}
	return nullptr;
}
