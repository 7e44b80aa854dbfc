#pragma once
// MD5 digest as text, for the coupon-file hash check (which nothing in the game runs).
#include <cstdint>
#include <span>
#include <string>

namespace data {

// 32 lower-case hexadecimal digits with no separators; the empty text only when OpenSSL fails.
std::string MD5Hex(std::span<const std::uint8_t> bytes);

}  // namespace data
