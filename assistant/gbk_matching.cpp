/*
 * Walks GBK text one character at a time through CharacterLength, so lowering, searching and
 * truncating treat a double-byte character as a unit and never act on its trail byte alone.
 */
#include "assistant/gbk_matching.h"

namespace {

// Bytes of the character that starts at this position.
std::size_t CharacterLength(const Text& text, std::size_t at) {
  // A lead byte in last place counts as one byte, so a cut-off character still lets the walk reach
  // the end.
  return IsGbkLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
}

}  // namespace

Text GbkAsciiLower(const Text& text) {
  Text lower = text;
  for (std::size_t at = 0; at < lower.size();) {
    const std::size_t length = CharacterLength(lower, at);
    if (length == 1 && lower[at] >= 'A' && lower[at] <= 'Z') lower[at] = static_cast<char>(lower[at] - 'A' + 'a');
    at += length;
  }
  return lower;
}

bool GbkContains(const Text& text, const Text& fragment) {
  if (fragment.empty()) return true;
  for (std::size_t at = 0; at + fragment.size() <= text.size(); at += CharacterLength(text, at))
    if (text.compare(at, fragment.size(), fragment) == 0) return true;
  return false;
}

Text GbkTruncate(const Text& text, std::size_t maxBytes) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t next = end + CharacterLength(text, end);
    // Stops before any character that would cross the limit, so the result may be one byte short
    // of maxBytes.
    if (next > maxBytes) break;
    end = next;
  }
  return text.substr(0, end);
}

bool TitleMatchesFragment(const Text& title, const Text& fragment) {
  return GbkContains("'" + title + "'", fragment);
}
