#include "UObject/MatrixStruct.h"

#include "UObject/ObjectRegistry.h"

namespace
{
constexpr FPropertyRecord Column(const char* Name, std::size_t Index)
{
	return {.Name = Name, .Type = EPropertyType::Float, .Offset = Index * sizeof(float)};
}

constexpr FPropertyRecord VectorMembers[] = {Column("Z", 2), Column("Y", 1), Column("X", 0)};
constexpr FStructRecord Vector{CoreUObjectPackageName, "Vector", nullptr, VectorMembers};

constexpr FPropertyRecord PlaneMembers[] = {Column("W", 3)};
constexpr FStructRecord Plane{CoreUObjectPackageName, "Plane", ConstructOnce<Vector>, PlaneMembers};

constexpr FPropertyRecord Row(const char* Name, std::size_t Index)
{
	return {.Name = Name,
		.Type = EPropertyType::Struct,
		.Struct = ConstructOnce<Plane>,
		.Offset = Index * sizeof(float[4])};
}

constexpr FPropertyRecord MatrixMembers[] = {Row("WPlane", 3), Row("ZPlane", 2), Row("YPlane", 1), Row("XPlane", 0)};
constexpr FStructRecord Matrix{CoreUObjectPackageName, "Matrix", nullptr, MatrixMembers};

[[gnu::constructor]] void RegisterMatrixStruct()
{
	FObjectRegistry::Get().AddCompiledInStruct(Matrix_ConstructStruct);
}
}

UStruct* Matrix_ConstructStruct()
{
	return ConstructOnce<Matrix>();
}
