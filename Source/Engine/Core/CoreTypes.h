#pragma once

#include <cstddef>
#include <cstdint>

using uint8 = std::uint8_t;
using int32 = std::int32_t;
using uint32 = std::uint32_t;
using int64 = std::int64_t;
using uint64 = std::uint64_t;

/** One UTF-16 code unit, on every platform. */
using TCHAR = char16_t;

#define TEXT(Literal) u"" Literal
