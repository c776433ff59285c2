#include "runtime/hotkey/notifying_hot_key.h"

#include <map>

namespace {

struct HotKeyOwner {
  WNDPROC previousProcedure = nullptr;
  std::map<int, HWND> receivers;  // hot-key id -> receiving control
};

// Owners and their hot keys; touched only on the UI thread that owns the windows.
struct HotKeyRegistry {
  std::map<HWND, HotKeyOwner> owners;
  int nextId = FirstNotifyingHotKeyId;
};

HotKeyRegistry& Registry() {
  // Never destroyed: windows destroyed while the process shuts down still reach it.
  static HotKeyRegistry* registry = new HotKeyRegistry;
  return *registry;
}

LRESULT CALLBACK HotKeyOwnerProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto& owners = Registry().owners;
  const auto found = owners.find(window);
  if (found == owners.end()) return DefWindowProcW(window, message, wParam, lParam);
  HotKeyOwner& owner = found->second;
  const WNDPROC previous = owner.previousProcedure;

  if (message == WM_HOTKEY) {
    const auto receiver = owner.receivers.find(static_cast<int>(wParam));
    if (receiver != owner.receivers.end() && IsWindow(receiver->second))
      SendMessageW(receiver->second, HotKeyNotifyMessage, wParam, 0);
  } else if (message == WM_NCDESTROY) {
    for (const auto& [id, receiver] : owner.receivers) UnregisterHotKey(window, id);
    // Put the old procedure back only while ours is still the installed one.
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC)) == HotKeyOwnerProcedure)
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    owners.erase(found);
  }
  return CallWindowProcW(previous, window, message, wParam, lParam);
}

}  // namespace

int RegisterNotifyingHotKey(HWND owner, HWND receiver, UINT modifiers, UINT virtualKey) {
  if (!IsWindow(owner) || !IsWindow(receiver)) return 0;
  HotKeyRegistry& registry = Registry();
  const int id = registry.nextId;
  if (!RegisterHotKey(owner, id, modifiers, virtualKey)) return 0;
  ++registry.nextId;

  auto [entry, isNewOwner] = registry.owners.try_emplace(owner);
  if (isNewOwner) {
    entry->second.previousProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(owner, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(HotKeyOwnerProcedure)));
  }
  entry->second.receivers[id] = receiver;
  return id;
}
