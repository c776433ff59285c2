// Tells whether another program holds the Home hot key: it tries to take the key itself and
// lets it go at once. Exit code 0: the key was free; 1: another program holds it; 2: the
// attempt failed for another reason.
#include <windows.h>

namespace {

constexpr int KeyFree = 0;
constexpr int KeyHeld = 1;
constexpr int ProbeFailed = 2;
constexpr int ProbeHotKeyId = 1;

}  // namespace

int main() {
  if (RegisterHotKey(nullptr, ProbeHotKeyId, 0, VK_HOME)) {
    UnregisterHotKey(nullptr, ProbeHotKeyId);
    return KeyFree;
  }
  return GetLastError() == ERROR_HOTKEY_ALREADY_REGISTERED ? KeyHeld : ProbeFailed;
}
