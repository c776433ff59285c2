#pragma once
// Texts of the program are GBK (code page 936) byte strings; byte sets are plain byte buffers.
// Conversion always names code page 936, so the program behaves the same on every system locale.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using Text = std::string;
using ByteSet = std::vector<std::uint8_t>;
// Bytes owned elsewhere (a resource, a definition) that outlive the view.
using ByteView = std::span<const std::uint8_t>;

inline constexpr unsigned GbkCodePage = 936;

std::wstring GbkToWide(std::string_view gbk);
Text WideToGbk(std::wstring_view wide);

// True for a byte that starts a double-byte GBK character.
inline bool IsGbkLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

// Source files are UTF-8: a GBK text written in the source goes through this.
Text GbkFromUtf8(std::string_view utf8);
