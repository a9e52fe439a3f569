#pragma once

class UStruct;

/** The reflected struct "Matrix": an FMatrix as graphs see it. */
UStruct* Matrix_ConstructStruct();
