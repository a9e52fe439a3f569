/*
 * Wraps std::vector in an array with 32-bit signed counts and indices, which it doesn't check
 * against the bounds. Changes go through Add and Empty, as reading gives only const access.
 */
#pragma once

#include "CoreTypes.h"

#include <initializer_list>
#include <utility>
#include <vector>

template <class T>
class TArray
{
public:
	TArray() = default;
	TArray(std::initializer_list<T> InElements) : Elements(InElements) {}

	int32 Num() const { return static_cast<int32>(Elements.size()); }
	const T& operator[](int32 Index) const { return Elements[static_cast<std::size_t>(Index)]; }
	auto begin() const { return Elements.begin(); }
	auto end() const { return Elements.end(); }

	/* Taken by value, so an element of this same array can be added. */
	void Add(T Element) { Elements.push_back(std::move(Element)); }

	/** Releases the elements and the storage. */
	void Empty() { Elements = std::vector<T>(); }

	bool operator==(const TArray&) const = default;

private:
	std::vector<T> Elements;
};
