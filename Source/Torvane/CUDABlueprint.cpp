/*
 * Adds the matrices cell by cell into a third one, whose own ToString makes the result.
 */
#include "CUDABlueprint.h"

FString UCUDABlueprint::CUDA_MAT4X4(FMatrix Matrix_Left, FMatrix Matrix_Right)
{
	FMatrix Sum;
	for (int32 Row = 0; Row < 4; ++Row)
	{
		for (int32 Column = 0; Column < 4; ++Column)
		{
			Sum.M[Row][Column] = Matrix_Left.M[Row][Column] + Matrix_Right.M[Row][Column];
		}
	}
	return Sum.ToString();
}
