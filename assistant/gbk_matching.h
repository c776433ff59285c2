#pragma once
// Byte-wise comparisons of GBK texts that never split a double-byte character.

#include "runtime/text.h"

// ASCII letters lower-cased; both bytes of a double-byte character left as they are.
Text GbkAsciiLower(const Text& text);
// True when the fragment occurs in the text, trying only positions where a character starts.
// An empty fragment occurs everywhere.
bool GbkContains(const Text& text, const Text& fragment);
// At most maxBytes bytes of the text, never half of a double-byte character.
Text GbkTruncate(const Text& text, std::size_t maxBytes);
// The title search text: the title between single quotes, so that a fragment that begins or
// ends with a quote can match at the title's start or end.
bool TitleMatchesFragment(const Text& title, const Text& fragment);
