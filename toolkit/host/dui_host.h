#pragma once
// DuiHost: turns an ordinary top-level window into the surface of the toolkit. It owns the
// window's back buffers, the top-level control list, the caption, the tooltip window, the
// accelerators, the redraw queue and the user's event routines.

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/gdiplus_api.h"
#include "runtime/text.h"
#include "toolkit/animation/dui_animation.h"
#include "toolkit/controls/dui_label.h"
#include "toolkit/core/dui_control_host.h"
#include "toolkit/core/dui_messages.h"
#include "toolkit/core/image_bytes.h"
#include "toolkit/core/rect_f.h"
#include "toolkit/host/dui_redraw_queue.h"
#include "toolkit/paint/dui_back_buffer.h"

class DuiControl;

// 10240 sent to a host window asks it to focus the control in lparam.
inline constexpr UINT DuiFocusRequest = DuiGotFocus;

// wparam of the left press that stands for the second press of a double-click.
inline constexpr WPARAM DuiDoubleClickFlag = 10086;

// Host style bits.
inline constexpr int DuiStyleCaptionIcon = 1;
inline constexpr int DuiStyleCaptionText = 2;
inline constexpr int DuiStyleCloseButton = 4;
inline constexpr int DuiStyleMaximizeButton = 8;
inline constexpr int DuiStyleMinimizeButton = 16;
inline constexpr int DuiStyleDerive = 1024;

struct DuiAccelerator {
  DuiControl* control = nullptr;
  int charCode = 0;  // only the low byte is compared
};

// The host's one tooltip tool.
struct DuiToolTipInfo {
  UINT flags = 0;
  HWND window = nullptr;
  UINT_PTR toolId = 0;
  RECT rect{};
  HINSTANCE instance = nullptr;
  Text text;
  LPARAM userValue = 0;
};

// Look options of Attach; an option left empty takes its default.
struct DuiAttachOptions {
  std::optional<ByteSet> skinImage;
  std::optional<std::uint32_t> skinColor;
  std::optional<int> style;
  std::optional<int> layeredAlpha;
  std::optional<int> skinLayout;
  std::optional<int> frameStyle;
  std::optional<int> controlFadesEnabled;
  std::optional<int> resizable;
  std::optional<int> draggable;
  std::optional<int> blurBehind;
  std::optional<RECT> skinMargins;
  std::optional<HWND> skinSourceWindow;
};

struct DuiWindowSize {
  int width = 0;
  int height = 0;
};

// Event routines of the user. Control routines get the control (nullptr = the background)
// and its kind (0 for the background).
using DuiPaintRoutine = std::function<void(HWND window, Gdiplus::GpGraphics* graphics, int width, int height)>;
using DuiMessageRoutine = std::function<LRESULT(HWND window, UINT message, WPARAM wparam, LPARAM lparam)>;
using DuiResizeRoutine = std::function<void(HWND window, int width, int height)>;
using DuiControlRoutine =
    std::function<void(HWND window, DuiControl* control, WPARAM wparam, LPARAM lparam, int kind)>;

class DuiHost : public DuiControlHost {
 public:
  DuiHost();
  // A host freed while still attached hands its window back to the previous procedure first.
  ~DuiHost() override;
  // A copy would share the window, buffers, tooltip window and subclassing of the source and
  // release them twice, so hosts are not copied.
  DuiHost(const DuiHost&) = delete;
  DuiHost& operator=(const DuiHost&) = delete;

  // The procedure installed on an attached window; finds its host through DuiHostProperty.
  static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  virtual LRESULT WndProc(UINT message, WPARAM wparam, LPARAM lparam);
  virtual void QueueDirtyRect(const RectF& rect, int mode);
  void SetControlToolTip(DuiControl* control, const Text* text) override;
  void ForgetControl(DuiControl* control) override;
  virtual void OnSysKeyDown(WPARAM virtualKey, LPARAM lparam);
  virtual void OnKeyDown(UINT message, WPARAM virtualKey, LPARAM lparam);
  virtual void OnDestroy(HWND window);
  virtual void OnSize(HWND window, WPARAM wparam, LPARAM lparam);
  virtual LRESULT RegisterAccelerator(DuiControl* control, int charCode);
  virtual void OnTimer(UINT_PTR timerId, LPARAM lparam);
  virtual void OnMouse(UINT message, WPARAM wparam, LPARAM lparam);
  virtual int OnBorderMouse(UINT message, LPARAM lparam);
  virtual int Attach(HWND window, const DuiAttachOptions& options = {});
  virtual int Draggable(std::optional<int> value = std::nullopt);
  virtual int FrameStyle(std::optional<int> value = std::nullopt);
  virtual int SetSkin(const ByteSet* image = nullptr, std::optional<std::uint32_t> color = std::nullopt,
                      int mode = 0);
  virtual void LayoutCaption();
  virtual void BorderColor(std::uint32_t color);
  virtual void SetFocus(DuiControl* control, int keyboardFlag = 0);
  // Without a rectangle the whole window is presented.
  virtual void Present(std::optional<RectF> rect = std::nullopt);
  virtual void Show(int type, std::optional<int> duration = std::nullopt);
  virtual void SetCloseAnimation(int type);
  // cursor is a system cursor id (such as IDC_ARROW's 32512) unless isHandle is set.
  virtual void SetDefaultCursor(UINT_PTR cursor = 0, int isHandle = 0);
  virtual void SetOnPaint(DuiPaintRoutine routine = {});
  virtual void SetOnMessage(DuiMessageRoutine routine = {});
  virtual void SetOnResize(DuiResizeRoutine routine = {});
  virtual void SetOnMouseDown(DuiControlRoutine routine = {});
  virtual void SetOnMouseUp(DuiControlRoutine routine = {});
  virtual void SetOnClick(DuiControlRoutine routine = {});
  virtual void SetOnDoubleClick(DuiControlRoutine routine = {});
  virtual void SetOnRButtonDown(DuiControlRoutine routine);
  virtual void SetOnRButtonUp(DuiControlRoutine routine);
  virtual void SetOnMouseLeave(DuiControlRoutine routine);
  virtual void SetOnMouseEnter(DuiControlRoutine routine);
  virtual void SetOnGotFocus(DuiControlRoutine routine);
  virtual void SetOnLostFocus(DuiControlRoutine routine);

  // The skin image drawn: while this host is attached and its skin source window has a live
  // host, that lender's current image (followed to the host that owns it), else its own.
  Gdiplus::GpImage* SkinImage() const;

  // True while this host is attached to a window (its procedure installed).
  bool IsAttached() const { return window != nullptr && previousWndProc != nullptr && procedureInstalled; }

  HWND window = nullptr;
  DuiHost* selfRef = nullptr;
  WNDPROC previousWndProc = nullptr;
  // SubclassProc is the window's procedure: set by Attach, cleared by OnDestroy.
  bool procedureInstalled = false;
  int mouseCaptured = 0;
  HBITMAP memoryBitmap = nullptr;
  HBITMAP memoryOldBitmap = nullptr;
  HDC backgroundDC = nullptr;
  HWND skinSourceWindow = nullptr;
  HBITMAP backgroundBitmap = nullptr;
  HBITMAP backgroundOldBitmap = nullptr;
  ImageMemory skinImageMemory;
  // The image this host loaded itself (behind skinImageMemory); only this one it disposes of.
  Gdiplus::GpImage* ownSkinImage = nullptr;
  std::uint32_t skinColor = 0;
  int style = 0;
  HWND toolTipWindow = nullptr;
  int frameStyle = 0;
  int layeredAlpha = 0;
  int skinLayout = 0;
  std::uint32_t borderColor = 0;
  int resizable = 0;
  int draggable = 0;
  int closeAnimation = 0;
  DuiWindowSize windowSize;
  Gdiplus::GpRegion* clipRegion = nullptr;
  int blurBehind = 0;
  HCURSOR defaultCursor = nullptr;
  RECT skinMargins{};
  HDC fadeDC = nullptr;
  HBITMAP fadeBitmap = nullptr;
  HBITMAP fadeOldBitmap = nullptr;
  int fadeAlpha = 0;
  int trackingMouseLeave = 0;
  std::vector<DuiAccelerator> accelerators;
  std::vector<std::unique_ptr<DuiControl>> captionButtons;
  DuiRedrawQueue redrawQueue;
  // Where the show and close animations put their frames and pauses: the window and Sleep,
  // unless a test watches them.
  DuiAnimationOutput animationOutput = SystemAnimationOutput();
  DuiToolTipInfo toolTipInfo;
  // The control the tooltip tool was last moved to; nullptr while there is no tool.
  DuiControl* toolTipControl = nullptr;
  std::unique_ptr<DuiLabel> captionLabel;
  DuiPaintRoutine onPaint;
  DuiMessageRoutine onMessage;
  DuiControlRoutine onMouseDown;
  DuiControlRoutine onMouseUp;
  DuiControlRoutine onClick;
  DuiControlRoutine onDoubleClick;
  DuiControlRoutine onRButtonDown;
  DuiControlRoutine onRButtonUp;
  DuiControlRoutine onMouseEnter;
  DuiControlRoutine onMouseLeave;
  DuiControlRoutine onGotFocus;
  DuiControlRoutine onLostFocus;
  DuiResizeRoutine onResize;

 private:
  LRESULT PassOn(UINT message, WPARAM wparam, LPARAM lparam);
  void FillMinMaxInfo(MINMAXINFO* info) const;
  void StepSkinCrossFade(UINT_PTR timerId);
  void BuildCaption();
  const DuiHost* SkinLender() const;
};

// The live host registered on the window, else nullptr.
DuiHost* GetHostRef(HWND window);
// Every control host is a DuiHost.
inline DuiHost* AsHost(DuiControlHost* host) { return static_cast<DuiHost*>(host); }

// The window's text as GBK bytes, at most 255 of them.
Text GetWindowTextAnsi(HWND window);
// Deletes the GDI+ region and clears the variable.
void DeleteRegion(Gdiplus::GpRegion*& region);
