/*
 * Result codes whose sign alone tells success from failure, so `S_FALSE`, being 1, still passes
 * `SUCCEEDED`.
 */
#pragma once

#include <cstdint>

// The result code of an operation: negative for a failure.
using HRESULT = std::int32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
// The top bit is set, so the cast to a signed type makes the code negative.
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002U);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005U);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057U);

constexpr bool SUCCEEDED(HRESULT result) { return result >= 0; }
constexpr bool FAILED(HRESULT result) { return result < 0; }
constexpr HRESULT ResultOf(bool success) { return success ? S_OK : E_FAIL; }
