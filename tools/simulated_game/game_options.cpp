/*
 * Parses the simulated game's arguments into GameOptions, starting from the struct's defaults. One
 * index walks the arguments. The next and number helpers move it past a flag's values and set
 * error on failure, so every branch returns nothing only after a helper or the unknown-argument
 * case has set error. A flag given twice keeps its last value. The no-game flags are only recorded
 * here.
 */
#include "game_options.h"

#include <limits>

#include "game_board.h"

namespace {

// Characters from 0x80 up become '?', so error messages stay plain ASCII.
std::string Narrow(const std::wstring& wide) {
  std::string text;
  for (wchar_t c : wide) text += (c < 0x80) ? static_cast<char>(c) : '?';
  return text;
}

// At most 12 characters, sign included, keeps the value far inside long long before the range
// check. There is no plus sign and no blanks. "-" alone fails, and "-0" gives 0. The value is
// overwritten even when parsing fails.
bool ParseNumber(const std::wstring& text, long long low, long long high, long long& value) {
  if (text.empty() || text.size() > 12) return false;
  value = 0;
  bool negative = false;
  size_t i = 0;
  if (text[0] == L'-') {
    negative = true;
    i = 1;
    if (text.size() == 1) return false;
  }
  for (; i < text.size(); ++i) {
    if (text[i] < L'0' || text[i] > L'9') return false;
    value = value * 10 + (text[i] - L'0');
  }
  if (negative) value = -value;
  return value >= low && value <= high;
}

}  // namespace

std::optional<GameOptions> ParseGameOptions(const std::vector<std::wstring>& arguments, std::string& error) {
  GameOptions options;
  size_t i = 0;
  // Moves i onto the value, so the loop's own ++i then steps past it. A flag given as the last
  // argument fails with "needs a value".
  auto next = [&](const std::wstring& name, std::wstring& value) {
    if (i + 1 >= arguments.size()) {
      error = Narrow(name) + " needs a value";
      return false;
    }
    value = arguments[++i];
    return true;
  };
  // Reads the next argument as a whole number in low..high, both ends included.
  auto number = [&](const std::wstring& name, long long low, long long high, long long& value) {
    std::wstring text;
    if (!next(name, text)) return false;
    if (!ParseNumber(text, low, high, value)) {
      error = Narrow(name) + ": \"" + Narrow(text) + "\" is not a number from " + std::to_string(low) + " to " +
              std::to_string(high);
      return false;
    }
    return true;
  };
  // No larger than the picture the game draws.
  auto size = [&](const std::wstring& name) {
    long long width = 0;
    long long height = 0;
    if (!number(name, 1, GameWindowWidth, width) || !number(name, 1, GameWindowHeight, height)) return false;
    options.width = static_cast<int>(width);
    options.height = static_cast<int>(height);
    return true;
  };
  constexpr long long MaxCoordinate = 30000;
  constexpr long long MaxDelayMs = 10000;
  for (; i < arguments.size(); ++i) {
    const std::wstring& name = arguments[i];
    long long value = 0;
    if (name == L"--seed") {
      // 0..4294967295 fits in long long, so every 32-bit seed can be given.
      if (!number(name, 0, std::numeric_limits<std::uint32_t>::max(), value)) return std::nullopt;
      options.seed = static_cast<std::uint32_t>(value);
    } else if (name == L"--pairs") {
      if (!number(name, 0, GameMaxPairs, value)) return std::nullopt;
      options.pairs = static_cast<int>(value);
    } else if (name == L"--kinds") {
      if (!number(name, 1, GamePictureCount, value)) return std::nullopt;
      options.kinds = static_cast<int>(value);
    } else if (name == L"--board") {
      if (!next(name, options.boardFile)) return std::nullopt;
    } else if (name == L"--state") {
      if (!next(name, options.stateFile)) return std::nullopt;
    } else if (name == L"--pos") {
      // --pos takes two values, X then Y. A failure on Y leaves left already set, which does not
      // matter because the parse then returns nothing.
      if (!number(name, -MaxCoordinate, MaxCoordinate, value)) return std::nullopt;
      options.left = static_cast<int>(value);
      if (!number(name, -MaxCoordinate, MaxCoordinate, value)) return std::nullopt;
      options.top = static_cast<int>(value);
    } else if (name == L"--pair-delay-ms") {
      if (!number(name, 0, MaxDelayMs, value)) return std::nullopt;
      options.pairDelayMs = static_cast<int>(value);
    } else if (name == L"--close-after-pairs") {
      if (!number(name, 0, GameMaxPairs, value)) return std::nullopt;
      options.closeAfterPairs = static_cast<int>(value);
    } else if (name == L"--minimised") {
      options.minimised = true;
    } else if (name == L"--restore") {
      options.restore = true;
    } else if (name == L"--size") {
      // --size only sets the window size. --resize also marks the run as one that resizes the
      // running game.
      if (!size(name)) return std::nullopt;
    } else if (name == L"--resize") {
      if (!size(name)) return std::nullopt;
      options.resize = true;
    } else if (name == L"--hold-after-pairs") {
      if (!number(name, 0, GameMaxPairs, value)) return std::nullopt;
      options.holdAfterPairs = static_cast<int>(value);
    } else if (name == L"--mark") {
      options.mark = true;
    } else if (name == L"--release") {
      options.release = true;
    } else {
      // This also catches a stray value, since each flag consumes exactly its own values.
      error = "unknown argument \"" + Narrow(name) + "\"";
      return std::nullopt;
    }
  }
  return options;
}
