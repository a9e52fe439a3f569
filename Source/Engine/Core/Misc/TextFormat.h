#pragma once

#include "CoreMinimal.h"

#include <span>

class IFileHandle;

/** The text that a file's bytes stand for. Any bytes will do: what is malformed gives "?". */
FString DecodeText(std::span<const uint8> Bytes);

/** Appends the text's lines, without their line breaks. A zero unit ends the text. */
void CutIntoLines(const FString& Text, TArray<FString>& Lines);

/**
 * Writes one byte for each unit if none is above 127, and otherwise UTF-16 behind its mark. False if a write fails.
 * It allocates nothing: the file has been cut by now, so running out of memory here would leave it empty.
 */
bool WriteText(const FString& Text, IFileHandle& File);
