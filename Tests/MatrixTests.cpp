/*
 * Calls the matrix sum through a script call that finds it by name and checks the printed text,
 * then compares the reflected matrix struct with the C++ layout. Sum goes from two matrices to the
 * text, in which a space follows each row, even the last.
 */
#include "Support/Support.h"

#include "CUDABlueprint.h"
#include "UObject/MatrixStruct.h"
#include "Unicode.h"

#include <limits>

namespace
{
std::string Sum(const FMatrix& Left, const FMatrix& Right)
{
	FScriptCall Call = MakeCall(UCUDABlueprint::StaticClass(), "CUDA_MAT4X4", {Left, Right});
	Call.Execute();
	return ToUtf8(std::get<FString>(Call.GetResult()).View());
}

FMatrix AllOf(float X)
{
	return {{{X, X, X, X}, {X, X, X, X}, {X, X, X, X}, {X, X, X, X}}};
}
}

TEST(CUDA_MAT4X4, AddsElementByElementAndPrintsRowByRow)
{
	const FMatrix Left{{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}};
	// Each nonzero element is off the diagonal or in just one row, so swapped rows and columns
	// would show: 100 must land on the 2.
	const FMatrix Right{{{0, 100, 0, 0}, {}, {0, 0, -11, 0}, {0.5, 0, 0, 0}}};
	EXPECT_EQ(Sum(Left, Right), "[1 102 3 4] [5 6 7 8] [9 10 0 12] [13.5 14 15 16] ");
}

TEST(CUDA_MAT4X4, RoundsToSinglePrecisionAndPrintsSixDigits)
{
	// 999999.5 rounds up at six digits and prints as 1e+06. 3e38 + 3e38 exceeds the largest float
	// and gives inf, where a sum kept in double would print 6e+38.
	const std::tuple<float, float, std::string> Cases[] = {
		{0.1F, 0.2F, "0.3"},
		{1 / 3.0F, 0, "0.333333"},
		{-0.0F, -0.0F, "-0"},
		{0, -0.0F, "0"},
		{100000, 0, "100000"},
		{999999, 0.5F, "1e+06"},
		{16777216.0F, 1, "1.67772e+07"},
		{0.0001F, 0, "0.0001"},
		{0.00001F, 0, "1e-05"},
		{-0.000123457F, 0, "-0.000123457"},
		{-1.4013e-45F, 0, "-1.4013e-45"},
		{-3.40282e38F, 0, "-3.40282e+38"},
		{3e38F, 3e38F, "inf"},
		{-3e38F, -3e38F, "-inf"},
		{1, std::numeric_limits<float>::quiet_NaN(), "nan"},
	};
	for (const auto& [Left, Right, Number] : Cases)
	{
		const std::string Row = "[" + Number + " " + Number + " " + Number + " " + Number + "] ";
		EXPECT_EQ(Sum(AllOf(Left), AllOf(Right)), Row + Row + Row + Row);
	}
}

TEST(MatrixStruct, PlanesAreRowsAndTheirMembersColumns)
{
	const FString Axes[] = {u"X", u"Y", u"Z", u"W"};
	for (std::size_t Index = 0; Index < 4; ++Index)
	{
		const UProperty& Row = *Matrix_ConstructStruct()->Properties.at(Index);
		EXPECT_EQ(Row.GetName(), Axes[Index] + TEXT("Plane"));
		EXPECT_EQ(Row.Offset, offsetof(FMatrix, M[1]) * Index);

		// The struct of a row holds only W itself and inherits X, Y and Z, so the fourth column is
		// property 0 of the struct and not property 3.
		const UProperty& Column =
			Index < 3 ? *Row.Struct->SuperStruct->Properties.at(Index) : *Row.Struct->Properties.at(0);
		EXPECT_EQ(Column.GetName(), Axes[Index]);
		EXPECT_EQ(Column.Offset, offsetof(FMatrix, M[0][1]) * Index);
	}
}
