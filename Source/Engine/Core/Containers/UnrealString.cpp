/*
 * Lower-cases and appends text, unit by unit.
 */
#include "Containers/UnrealString.h"

FString FString::ToLower() const
{
	FString Lower = *this;
	for (TCHAR& Unit : Lower.Units)
	{
		// Only ASCII letters change; 'É' stays.
		if (Unit >= u'A' && Unit <= u'Z')
		{
			Unit += u'a' - u'A';
		}
	}
	return Lower;
}

FString& FString::operator+=(const FString& Other)
{
	Units += Other.Units;
	return *this;
}
