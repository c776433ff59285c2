#include <algorithm>
#include <vector>

#include "toolkit/core/dui_control.h"
#include "toolkit/host/dui_host_keyboard.h"

namespace {

constexpr unsigned LowByteMask = 0xFF;
constexpr WPARAM NoKey = 0;

// The virtual key of a registered character: letters and digits have keys of the same code
// (letters in upper case); nothing else has one.
WPARAM KeyOfCharacter(unsigned char character) {
  if (character >= 'a' && character <= 'z') return static_cast<WPARAM>(character - 'a' + 'A');
  if ((character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9')) return character;
  return NoKey;
}

}  // namespace

bool IsTabStop(const DuiControl* control) {
  return control != nullptr && control->visible != 0 && control->focusable != 0 &&
         control->kind != DuiKindCaptionButton && control->disabled != 1;
}

DuiControl* NextTabStop(DuiControl* focused, DuiControl* first, DuiControl* last) {
  DuiControl* start = focused != nullptr ? focused : first;
  if (start == nullptr) return nullptr;
  // Every examined control is remembered so the walk ends even when nothing qualifies and
  // the start lies outside the top-level chain (a child control).
  std::vector<const DuiControl*> examined;
  DuiControl* candidate = start == last ? first : start->nextSibling;
  for (;;) {
    if (IsTabStop(candidate)) return candidate == focused ? nullptr : candidate;
    examined.push_back(candidate);
    DuiControl* next = candidate != nullptr && candidate->nextSibling != nullptr ? candidate->nextSibling : first;
    if (next == focused || std::find(examined.begin(), examined.end(), next) != examined.end()) return nullptr;
    candidate = next;
  }
}

bool AcceleratorMatches(int charCode, WPARAM virtualKey) {
  const WPARAM key = KeyOfCharacter(static_cast<unsigned char>(static_cast<unsigned>(charCode) & LowByteMask));
  // Function, numpad and OEM keys share low bytes with letters (F10 is 'y') but are no letters.
  return key != NoKey && virtualKey == key;
}
