#pragma once
// Real hidden windows for host tests: a window class whose procedure logs what reaches it (the
// procedure a host passes messages on to), a control class that logs its events and can compose
// itself, and reading the host's back buffer.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "pixel_canvas.h"
#include "event_logs.h"
#include "toolkit/core/dui_control.h"
#include "toolkit/host/dui_compositor.h"
#include "toolkit/host/dui_host.h"

// A hidden top-level window whose own procedure records every message it receives.
class TestWindow {
 public:
  explicit TestWindow(DWORD style = WS_POPUP, int width = 300, int height = 200, const wchar_t* text = L"Tilmarq");
  ~TestWindow();
  TestWindow(const TestWindow&) = delete;
  TestWindow& operator=(const TestWindow&) = delete;

  HWND get() const { return window_; }
  // Destroys the window now (the destructor then does nothing).
  void Destroy();
  bool Saw(UINT message) const;
  const std::vector<LoggedMessage>& log() const { return log_; }
  void ClearLog() { log_.clear(); }

  static WNDPROC ClassProcedure();

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  HWND window_ = nullptr;
  std::vector<LoggedMessage> log_;
};

// A control that logs its events; composeHandler, when set, answers DuiComposeRequest.
class PlainControl : public DuiControl {
 public:
  explicit PlainControl(std::vector<SeenEvent>* log = nullptr) : log_(log) {}
  LRESULT OnEvent(DuiControl* target, UINT event, WPARAM wparam, LPARAM lparam) override;
  // Creates the control on the container and fills its bitmap with one ARGB colour.
  DuiControl* CreateFilled(DuiParentRef container, RectF place, std::uint32_t argb, int kind = DuiKindButton);
  void Fill(std::uint32_t argb);
  int EventCount(UINT event) const;

  std::function<LRESULT(DuiComposeRecord& record)> composeHandler;
  std::vector<SeenEvent> ownEvents;

 private:
  std::vector<SeenEvent>* log_;
};

// The host's back buffer at (x, y), as stored (premultiplied ARGB).
std::uint32_t BackBufferPixel(const DuiHost& host, int x, int y);
std::uint32_t DcPixel(HDC dc, int x, int y);
void RepaintWhole(DuiHost& host, bool present = false);
void PumpMessages();

constexpr std::uint32_t OpaqueWhite = 0xFFFFFFFF;
constexpr std::uint32_t OpaqueRed = 0xFFFF0000;
constexpr std::uint32_t OpaqueBlue = 0xFF0000FF;
constexpr std::uint32_t OpaqueGreen = 0xFF00FF00;
// Skin colour white as a COLORREF.
constexpr std::uint32_t WhiteSkin = 0x00FFFFFF;

// Attach options for a plain, non-layered host on a white skin.
DuiAttachOptions PlainWhiteHost();
// The same host as a layered window at full opacity.
DuiAttachOptions LayeredWhiteHost();
