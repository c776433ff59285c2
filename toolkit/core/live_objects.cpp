/*
 * Keeps, per thread, sets of the addresses of registered controls and hosts. Registering adds an
 * address and unregistering removes it. The As functions hand a pointer back as a typed one only
 * while its address is in the set of the calling thread.
 */
#include "toolkit/core/live_objects.h"

#include <unordered_set>

namespace {

// Per thread: a window, its host and its controls all belong to the thread that made them.
thread_local std::unordered_set<const void*> liveControls;
thread_local std::unordered_set<const void*> liveHosts;

}  // namespace

void RegisterLiveControl(DuiControl* control) {
  if (control) liveControls.insert(control);
}
void UnregisterLiveControl(DuiControl* control) { liveControls.erase(control); }
// A null pointer is never stored. Erasing an absent or null address changes nothing, so
// unregistering twice leaves the set as it was.
bool IsLiveControl(const void* control) {
  return control != nullptr && liveControls.count(control) != 0;
}

void RegisterLiveHost(DuiControlHost* host) {
  if (host) liveHosts.insert(host);
}
void UnregisterLiveHost(DuiControlHost* host) { liveHosts.erase(host); }
bool IsLiveHost(const void* host) { return host != nullptr && liveHosts.count(host) != 0; }

DuiControl* AsLiveControl(const void* candidate) {
  return IsLiveControl(candidate) ? static_cast<DuiControl*>(const_cast<void*>(candidate))
                                  : nullptr;
}
DuiControlHost* AsLiveHost(const void* candidate) {
  return IsLiveHost(candidate) ? static_cast<DuiControlHost*>(const_cast<void*>(candidate)) : nullptr;
}
