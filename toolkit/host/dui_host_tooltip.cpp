// One tooltip tool per host, id 0 on the host window: the host relays its mouse messages to the
// tooltip window, which shows the text while the mouse rests inside the control's rectangle.
// Moving the tool to another control removes it and adds it again.
#include "toolkit/host/dui_host_tooltip.h"

#include <commctrl.h>

#include <string>

#include "toolkit/core/dui_control.h"
#include "toolkit/host/dui_host.h"

namespace {

LONG TruncatedEdge(double edge) { return static_cast<LONG>(edge); }

// The tool as the tooltip window takes it. Texts are GBK, so the wide form of the messages is
// used and the text converted here; wideText must outlive the message.
TTTOOLINFOW WideToolInfo(const DuiToolTipInfo& tool, std::wstring& wideText) {
  wideText = GbkToWide(tool.text);
  TTTOOLINFOW info{};
  info.cbSize = TTTOOLINFOW_V2_SIZE;
  info.uFlags = tool.flags;
  info.hwnd = tool.window;
  info.uId = tool.toolId;
  info.rect = tool.rect;
  info.hinst = tool.instance;
  info.lpszText = wideText.data();
  info.lParam = tool.userValue;
  return info;
}

}  // namespace

void SendToolTipTool(HWND toolTipWindow, UINT message, const DuiToolTipInfo& tool) {
  std::wstring wideText;
  TTTOOLINFOW info = WideToolInfo(tool, wideText);
  SendMessageW(toolTipWindow, message, 0, reinterpret_cast<LPARAM>(&info));
}

RECT RectFToRect(const RectF& rect, RECT& out) {
  out.left = TruncatedEdge(rect.x);
  out.top = TruncatedEdge(rect.y);
  out.right = TruncatedEdge(static_cast<double>(rect.x) + static_cast<double>(rect.width));
  out.bottom = TruncatedEdge(static_cast<double>(rect.y) + static_cast<double>(rect.height));
  return out;
}

void DuiHost::SetControlToolTip(DuiControl* control, const Text* text) {
  if (control == nullptr) return;
  SendToolTipTool(toolTipWindow, TTM_DELTOOLW, toolTipInfo);
  toolTipControl = nullptr;
  // Without a text the host has no tool until the next call.
  if (text == nullptr || text->empty()) return;
  toolTipControl = control;
  // Added first as it was (the previous place and text), then moved and given the new text.
  SendToolTipTool(toolTipWindow, TTM_ADDTOOLW, toolTipInfo);
  RectFToRect(control->rect, toolTipInfo.rect);
  toolTipInfo.text = *text;
  SendToolTipTool(toolTipWindow, TTM_NEWTOOLRECTW, toolTipInfo);
  SendToolTipTool(toolTipWindow, TTM_UPDATETIPTEXTW, toolTipInfo);
}

void RelayMouseToToolTip(HWND toolTipWindow, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (toolTipWindow == nullptr) return;
  MSG relayed{};
  relayed.hwnd = window;
  relayed.message = message;
  relayed.wParam = wparam;
  relayed.lParam = lparam;
  relayed.time = static_cast<DWORD>(GetMessageTime());
  relayed.pt = POINT{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
  ClientToScreen(window, &relayed.pt);
  SendMessageW(toolTipWindow, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
}
