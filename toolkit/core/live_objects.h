#pragma once
// The controls and hosts alive on this thread. A pointer that comes back through a message, a
// timer id or a window property may be stale or foreign; it is used only when listed here.

class DuiControl;
class DuiControlHost;

void RegisterLiveControl(DuiControl* control);
void UnregisterLiveControl(DuiControl* control);
bool IsLiveControl(const void* control);

void RegisterLiveHost(DuiControlHost* host);
void UnregisterLiveHost(DuiControlHost* host);
bool IsLiveHost(const void* host);

// The pointer as a control or host when it is live on this thread, else nullptr.
DuiControl* AsLiveControl(const void* candidate);
DuiControlHost* AsLiveHost(const void* candidate);
