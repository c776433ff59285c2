// The host's window procedure, lifecycle and timers on real hidden windows.
#include <windows.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "image_fixtures.h"
#include "tests/toolkit/host/host_fixture.h"
#include "toolkit/controls/dui_label.h"
#include "toolkit/core/dui_window.h"
#include "toolkit/core/image_bytes.h"
#include "toolkit/paint/dui_back_buffer.h"
#include "toolkit/paint/dui_colors.h"
#include "toolkit/paint/dui_shapes.h"

using namespace Gdiplus::DllExports;

namespace {

// Fixture with a host already attached to a TestWindow; host is declared after window, so it is
// destroyed first and hands the window back while the window still exists.
class AttachedHost : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(host.Attach(window.get(), PlainWhiteHost()), 1);
    // Clears what Attach itself sent to the window's own procedure, so Saw reports only what the
    // test sends.
    window.ClearLog();
  }
  LRESULT Send(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) {
    // Goes through the host's subclassing procedure, as a real message would.
    return SendMessageW(window.get(), message, wparam, lparam);
  }

  TestWindow window;
  DuiHost host;
};

TEST_F(AttachedHost, SetTextChangesNeitherWindowNorLabelWithoutCaptionText) {
  // With no caption label, the host answers 1 itself: the window text stays and WM_SETTEXT never
  // reaches the window's procedure.
  EXPECT_EQ(Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"other")), 1);
  EXPECT_EQ(GetWindowTextAnsi(window.get()), "Tilmarq");
  EXPECT_FALSE(host.captionLabel) << "no label to change";
  EXPECT_FALSE(window.Saw(WM_SETTEXT));
}

TEST(HostCaption, SetTextGoesToTheCaptionLabel) {
  TestWindow window;
  DuiHost host;
  DuiAttachOptions options = PlainWhiteHost();
  options.style = DuiStyleCaptionText;
  ASSERT_EQ(host.Attach(window.get(), options), 1);
  // The caption goes in as wide text and comes back on the label in GBK form, so the host converts
  // between the two.
  const std::wstring caption = GbkToWide(GbkFromUtf8("连连看助手"));
  EXPECT_EQ(SendMessageW(window.get(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(caption.c_str())), 1);
  DuiLabel* label = host.captionLabel.get();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->caption, GbkFromUtf8("连连看助手"));
  EXPECT_EQ(GetWindowTextAnsi(window.get()), "Tilmarq") << "the window's own text stays";
}

TEST_F(AttachedHost, NcCalcSizeAnsweredOnlyForTheProposedRectangle) {
  RECT proposed{10, 10, 310, 210};
  NCCALCSIZE_PARAMS params{};
  params.rgrc[0] = proposed;
  // With wparam 1, lparam is an NCCALCSIZE_PARAMS; the host answers 1 and leaves the proposed
  // rectangle as the client area. The plain RECT form with wparam 0 goes on to the window's own
  // procedure.
  EXPECT_EQ(Send(WM_NCCALCSIZE, 1, reinterpret_cast<LPARAM>(&params)), 1);
  EXPECT_EQ(params.rgrc[0].right, 310);
  EXPECT_FALSE(window.Saw(WM_NCCALCSIZE));
  RECT rect = proposed;
  Send(WM_NCCALCSIZE, 0, reinterpret_cast<LPARAM>(&rect));
  EXPECT_TRUE(window.Saw(WM_NCCALCSIZE));
  // WM_NCACTIVATE is answered by the host and not passed on.
  EXPECT_EQ(Send(WM_NCACTIVATE, 1, 0), 1);
  EXPECT_FALSE(window.Saw(WM_NCACTIVATE));
}

TEST_F(AttachedHost, DoubleClickComesBackAsAMarkedPress) {
  const LPARAM point = MAKELPARAM(40, 30);
  // The host turns the double click into a WM_LBUTTONDOWN that carries DuiDoubleClickFlag in place
  // of MK_LBUTTON and the same point, and returns 0.
  EXPECT_EQ(Send(WM_LBUTTONDBLCLK, MK_LBUTTON, point), 0);
  EXPECT_FALSE(window.Saw(WM_LBUTTONDBLCLK));
  ASSERT_TRUE(window.Saw(WM_LBUTTONDOWN));
  for (const LoggedMessage& m : window.log()) {
    if (m.message != WM_LBUTTONDOWN) continue;
    EXPECT_EQ(m.wparam, DuiDoubleClickFlag);
    EXPECT_EQ(m.lparam, point);
  }
}

TEST_F(AttachedHost, MouseLeaveTellsTheHoverControlAndTheRoutine) {
  PlainControl control;
  control.CreateFilled(window.get(), RectF{10, 10, 40, 40}, OpaqueRed);
  std::vector<std::pair<DuiControl*, int>> routineCalls;
  // The routine receives the control being left and its kind; DuiKindButton comes from
  // CreateFilled's default.
  host.SetOnMouseLeave([&](HWND, DuiControl* left, WPARAM wparam, LPARAM lparam, int kind) {
    EXPECT_EQ(wparam, 0u);
    EXPECT_EQ(lparam, 0);
    routineCalls.emplace_back(left, kind);
  });
  // Set by hand to stand for a hover the host had tracked, with no real mouse movement.
  host.hoverControl = &control;
  host.trackingMouseLeave = 1;
  Send(WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(control.EventCount(DuiMouseLeave), 1);
  ASSERT_EQ(routineCalls.size(), 1u);
  EXPECT_EQ(routineCalls[0].first, &control);
  EXPECT_EQ(routineCalls[0].second, DuiKindButton);
  EXPECT_EQ(host.hoverControl, nullptr);
  EXPECT_EQ(host.trackingMouseLeave, 0);
  EXPECT_TRUE(window.Saw(WM_MOUSELEAVE));

  // A second leave with no hover control still clears the tracking flag, but the routine is not
  // called.
  host.trackingMouseLeave = 1;
  Send(WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(host.trackingMouseLeave, 0) << "cleared without a hover control too";
  EXPECT_EQ(routineCalls.size(), 1u);
}

TEST(HostMinMax, TrackingSizeFollowsTheCaptionRow) {
  struct Case {
    int style, width, height;
  };
  // Each style gives its own minimum tracking size. The maximum size and position are the work
  // area grown by 7 on every side: a work area 1920 wide at left 0 gives ptMaxSize.x 1934 and
  // ptMaxPosition.x -7.
  for (Case c : {Case{0, 21, 20}, Case{6, 75, 40}, Case{30, 131, 40}}) {
    SCOPED_TRACE(c.style);
    TestWindow window;
    DuiHost host;
    DuiAttachOptions options = PlainWhiteHost();
    options.style = c.style;
    ASSERT_EQ(host.Attach(window.get(), options), 1);
    MINMAXINFO info{};
    // A marker value that shows whether the host touched ptMaxTrackSize.
    info.ptMaxTrackSize = POINT{1234, 567};
    EXPECT_EQ(SendMessageW(window.get(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info)), 0);
    EXPECT_EQ(info.ptMinTrackSize.x, c.width);
    EXPECT_EQ(info.ptMinTrackSize.y, c.height);
    WorkArea area;
    GetWorkArea(area);
    EXPECT_EQ(info.ptMaxSize.x, area.width + 14);
    EXPECT_EQ(info.ptMaxSize.y, area.height + 14);
    EXPECT_EQ(info.ptMaxPosition.x, area.left - 7);
    EXPECT_EQ(info.ptMaxPosition.y, area.top - 7);
    EXPECT_EQ(info.ptMaxTrackSize.x, 1234) << "the maximum tracking size is left alone";
  }
}

TEST_F(AttachedHost, MessageRoutineSeesEverythingFirst) {
  // A routine result of -1 lets the message continue; any other value becomes the answer, so
  // WM_CLOSE is stopped with 0.
  host.SetOnMessage([](HWND, UINT message, WPARAM, LPARAM) -> LRESULT { return message == WM_CLOSE ? 0 : -1; });
  EXPECT_EQ(Send(WM_CLOSE), 0);
  EXPECT_TRUE(IsWindow(window.get())) << "the close was stopped";
  EXPECT_FALSE(window.Saw(WM_CLOSE));
  // With no routine, the hook is removed; WM_CLOSE then reaches the window's procedure, and
  // DefWindowProcW destroys the window.
  host.SetOnMessage();
  Send(WM_CLOSE);
  EXPECT_FALSE(IsWindow(window.get())) << "the previous procedure destroyed the window";
}

TEST_F(AttachedHost, ReferencesThatArriveFromOutsideAreChecked) {
  // Three addresses are set up: a control of this host, one of another host, and a freed one at a
  // known address; only the first may reach a control.
  PlainControl own;
  own.CreateFilled(window.get(), RectF{10, 10, 40, 40}, OpaqueRed);
  TestWindow otherWindow;
  DuiHost other;
  ASSERT_EQ(other.Attach(otherWindow.get(), PlainWhiteHost()), 1);
  PlainControl foreign;
  foreign.CreateFilled(otherWindow.get(), RectF{10, 10, 40, 40}, OpaqueBlue);
  auto gone = std::make_unique<PlainControl>();
  gone->CreateFilled(window.get(), RectF{60, 10, 40, 40}, OpaqueBlue);
  const LPARAM goneAddress = reinterpret_cast<LPARAM>(gone.get());
  // gone is freed before any message carries its address, so the host must recognise the address
  // as no control of its own.
  gone.reset();

  const int ownPaints = own.EventCount(DuiPaint);
  const int foreignPaints = foreign.EventCount(DuiPaint);
  // Posted messages wait until PumpMessages; only this first repaint names a control of this host.
  PostMessageW(window.get(), DuiRepaintControl, 0, reinterpret_cast<LPARAM>(&own));
  PostMessageW(window.get(), DuiRepaintControl, 0, reinterpret_cast<LPARAM>(&foreign));
  PostMessageW(window.get(), DuiRepaintControl, 0, goneAddress);
  PostMessageW(window.get(), DuiQueueDirtyRect, DuiQueueAppend, goneAddress);
  PostMessageW(window.get(), DuiQueueDirtyRect, DuiQueueAppend, reinterpret_cast<LPARAM>(&foreign));
  PostMessageW(window.get(), DuiForwardToControl, 77, reinterpret_cast<LPARAM>(&foreign));
  PostMessageW(window.get(), DuiForwardToControl2, 78, reinterpret_cast<LPARAM>(&own));
  // 0x4321 matches no control, and &foreign belongs to the other host; neither may produce a
  // DuiTimer event.
  PostMessageW(window.get(), WM_TIMER, 0x4321, 0);
  PostMessageW(window.get(), WM_TIMER, reinterpret_cast<WPARAM>(&foreign), 0);
  PumpMessages();
  // Sent: a posted WM_TIMER's lparam would be taken for a timer routine.
  SendMessageW(window.get(), WM_TIMER, reinterpret_cast<WPARAM>(&own), 5);

  // own gets exactly one paint, from its repaint message; the dirty-rect and forward messages for
  // foreign and for the freed address produce nothing.
  EXPECT_EQ(own.EventCount(DuiPaint), ownPaints + 1);
  EXPECT_EQ(foreign.EventCount(DuiPaint), foreignPaints);
  EXPECT_EQ(foreign.EventCount(DuiComposeRequest), 0);
  EXPECT_EQ(foreign.EventCount(DuiForwardToControl), 0);
  EXPECT_EQ(foreign.EventCount(DuiTimer), 0);
  // The posted wparam 78 arrives as lparam with wparam 0, while the sent timer keeps the control's
  // address in wparam and 5 in lparam.
  ASSERT_EQ(own.EventCount(DuiForwardToControl2), 1);
  ASSERT_EQ(own.EventCount(DuiTimer), 1);
  for (const SeenEvent& e : own.ownEvents) {
    if (e.event == DuiForwardToControl2) {
      EXPECT_EQ(e.wparam, 0u);
      EXPECT_EQ(e.lparam, 78);
    }
    if (e.event == DuiTimer) {
      EXPECT_EQ(e.wparam, reinterpret_cast<WPARAM>(&own));
      EXPECT_EQ(e.lparam, 5);
    }
  }
}

TEST_F(AttachedHost, RepaintOfBothPlacesTakesOnlyAControlOfThisHost) {
  PlainControl moving;
  moving.CreateFilled(window.get(), RectF{10, 10, 40, 40}, OpaqueRed);
  // The back buffer is painted so the red square can be read at (20, 20).
  RepaintWhole(host);
  ASSERT_EQ(BackBufferPixel(host, 20, 20), OpaqueRed);
  // Move repaints the old and new rectangles before it returns, so no message pump is needed
  // before reading pixels.
  moving.Move(100);
  EXPECT_EQ(BackBufferPixel(host, 20, 20), OpaqueWhite) << "the old place, repainted before Move returns";
  EXPECT_EQ(BackBufferPixel(host, 110, 20), OpaqueRed) << "the new place";

  // Anything else that arrives as this message is ignored: raw addresses, controls of other hosts.
  TestWindow otherWindow;
  DuiHost other;
  ASSERT_EQ(other.Attach(otherWindow.get(), PlainWhiteHost()), 1);
  PlainControl foreign;
  foreign.CreateFilled(otherWindow.get(), RectF{10, 10, 40, 40}, OpaqueBlue);
  // Raw numbers, and a pointer to another host's rectangle, arrive as posted messages that the
  // host must ignore.
  PostMessageW(window.get(), DuiRepaintRects, 0x1234, 0x5678);
  PostMessageW(window.get(), DuiRepaintRects, reinterpret_cast<WPARAM>(&foreign.rect),
               reinterpret_cast<LPARAM>(&foreign.rect));
  PumpMessages();
  // Sent with another host's control, the message returns 0 and asks nothing of that control; the
  // red pixel at 110 shows this buffer was left alone.
  EXPECT_EQ(Send(DuiRepaintRects, 0, reinterpret_cast<LPARAM>(&foreign)), 0);
  EXPECT_EQ(foreign.EventCount(DuiComposeRequest), 0);
  EXPECT_EQ(BackBufferPixel(host, 110, 20), OpaqueRed);
}

TEST_F(AttachedHost, KeysAndFocusRequestsReachTheFocusedControl) {
  PlainControl control;
  control.CreateFilled(window.get(), RectF{10, 10, 40, 40}, OpaqueRed);
  // A focus request sets the focus but leaves the focus cue null.
  SendMessageW(window.get(), DuiFocusRequest, 0, reinterpret_cast<LPARAM>(&control));
  EXPECT_EQ(host.focusedControl, &control);
  EXPECT_EQ(host.focusCueControl, nullptr);
  // The character goes first to the focused control and is then passed on to the window's
  // procedure.
  Send(WM_CHAR, 'a', 3);
  ASSERT_EQ(control.EventCount(WM_CHAR), 1);
  EXPECT_TRUE(window.Saw(WM_CHAR)) << "passed on afterwards";
}

TEST_F(AttachedHost, CursorActivationAndStyleChanges) {
  // The host keeps and answers with 1 a client-area cursor request for its own window; one naming
  // another handle, 0 here, goes on to the window.
  EXPECT_EQ(Send(WM_SETCURSOR, reinterpret_cast<WPARAM>(window.get()), HTCLIENT), 1);
  EXPECT_FALSE(window.Saw(WM_SETCURSOR));
  Send(WM_SETCURSOR, 0, HTCLIENT);
  EXPECT_TRUE(window.Saw(WM_SETCURSOR)) << "another window's cursor request is passed on";

  PlainControl pressed;
  pressed.CreateFilled(window.get(), RectF{10, 10, 20, 20}, OpaqueRed);
  // Capture and pressed control are set by hand; activation (wparam 1) keeps them, and
  // deactivation (wparam 0) drops both.
  host.mouseCaptured = 1;
  host.pressedControl = &pressed;
  Send(WM_ACTIVATE, 1, 0);
  EXPECT_EQ(host.mouseCaptured, 1) << "activation keeps the capture";
  Send(WM_ACTIVATE, 0, 0);
  EXPECT_EQ(host.mouseCaptured, 0);
  EXPECT_EQ(host.pressedControl, nullptr);

  // Whoever gives the window a frame again loses it at once.
  SetWindowLongW(window.get(), GWL_STYLE, GetWindowLongW(window.get(), GWL_STYLE) | WS_BORDER | WS_DLGFRAME);
  // The host removes WS_BORDER and WS_DLGFRAME as the style change arrives, so the styles read
  // back lack them.
  EXPECT_FALSE(HasWindowStyle(window.get(), WS_BORDER));
  EXPECT_FALSE(HasWindowStyle(window.get(), WS_DLGFRAME));
}

TEST_F(AttachedHost, AcceleratorsOnlyForOwnControls) {
  PlainControl own;
  own.CreateFilled(window.get(), RectF{10, 10, 20, 20}, OpaqueRed);
  // Registration returns 1 and records control and character; 0x5678 is no control of this host,
  // so it is refused with 0 and the list keeps one entry.
  EXPECT_EQ(Send(DuiRegisterAccelerator, reinterpret_cast<WPARAM>(&own), 'N'), 1);
  ASSERT_EQ(host.accelerators.size(), 1u);
  EXPECT_EQ(host.accelerators[0].control, &own);
  EXPECT_EQ(host.accelerators[0].charCode, 'N');
  EXPECT_EQ(Send(DuiRegisterAccelerator, 0x5678, 'X'), 0);
  EXPECT_EQ(host.accelerators.size(), 1u);
}

TEST(HostLifecycle, DestroyDetachesAndReleasesEverything) {
  // With these boxes, the host holds three caption buttons, as the assertion below checks.
  TestWindow window(WS_POPUP | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
  DuiHost host;
  ASSERT_EQ(host.Attach(window.get()), 1);
  PlainControl control;
  control.CreateFilled(window.get(), RectF{10, 10, 40, 40}, OpaqueRed);
  const HWND toolTip = host.toolTipWindow;
  ASSERT_TRUE(IsWindow(toolTip));
  ASSERT_EQ(host.captionButtons.size(), 3u);
  ASSERT_EQ(GetHostRef(window.get()), &host);

  HWND raw = window.get();
  // What the window keeps once its procedure has been handed back.
  window.ClearLog();
  // DestroyWindow is called directly rather than through TestWindow::Destroy, so the handle stays
  // readable. The host's teardown resets every handle, control link, style and caption button, and
  // keeps previousWndProc.
  DestroyWindow(raw);
  EXPECT_TRUE(window.Saw(WM_DESTROY)) << "WM_DESTROY is passed on";
  EXPECT_EQ(GetPropA(raw, DuiHostProperty), nullptr);
  EXPECT_FALSE(IsWindow(toolTip));
  EXPECT_EQ(host.toolTipWindow, nullptr);
  EXPECT_EQ(host.windowDC, nullptr);
  EXPECT_EQ(host.memoryDC, nullptr);
  EXPECT_EQ(host.backgroundDC, nullptr);
  EXPECT_EQ(host.graphics, nullptr);
  EXPECT_EQ(host.firstControl, nullptr);
  EXPECT_EQ(host.style, 0);
  EXPECT_TRUE(host.captionButtons.empty());
  EXPECT_NE(host.previousWndProc, nullptr) << "kept after destroy";
  EXPECT_FALSE(host.IsAttached());
  EXPECT_EQ(control.GetRef(), nullptr) << "controls destroyed with the window";
}

TEST(HostLifecycle, ProcedureHandedBackBeforeTheWindowGoes) {
  TestWindow window;
  DuiHost host;
  ASSERT_EQ(host.Attach(window.get(), PlainWhiteHost()), 1);
  // After Attach, the window's procedure is the host's, not the class's.
  ASSERT_NE(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window.get(), GWLP_WNDPROC)), TestWindow::ClassProcedure());
  WNDPROC duringDestroy = nullptr;
  // If WM_NCDESTROY still reached the host, the routine would record the installed procedure; -1
  // lets every message through.
  host.SetOnMessage([&](HWND w, UINT message, WPARAM, LPARAM) -> LRESULT {
    if (message == WM_NCDESTROY) duringDestroy = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(w, GWLP_WNDPROC));
    return -1;
  });
  // Only WM_DESTROY is sent, so the window survives and its procedure and property can be checked
  // after the host's teardown.
  SendMessageW(window.get(), WM_DESTROY, 0, 0);  // the teardown alone, the window stays
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window.get(), GWLP_WNDPROC)), TestWindow::ClassProcedure());
  EXPECT_EQ(GetPropA(window.get(), DuiHostProperty), nullptr);
  EXPECT_EQ(duringDestroy, nullptr) << "later messages no longer reach the host";
  window.ClearLog();
  // The class procedure now logs WM_NCCALCSIZE, which the host had kept from it with wparam 1.
  SendMessageW(window.get(), WM_NCCALCSIZE, 1, 0);
  EXPECT_TRUE(window.Saw(WM_NCCALCSIZE)) << "the window's own procedure answers again";
}

TEST(HostLifecycle, HostFreedWhileAttachedHandsTheWindowBack) {
  TestWindow window;
  auto host = std::make_unique<DuiHost>();
  ASSERT_EQ(host->Attach(window.get(), PlainWhiteHost()), 1);
  // Freeing an attached host restores the class procedure and removes the property, so later sent
  // and posted messages reach only the window's own procedure.
  host.reset();
  EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window.get(), GWLP_WNDPROC)), TestWindow::ClassProcedure());
  EXPECT_EQ(GetPropA(window.get(), DuiHostProperty), nullptr);
  window.ClearLog();
  SendMessageW(window.get(), WM_SIZE, 0, MAKELPARAM(50, 50));
  PostMessageW(window.get(), WM_TIMER, 1, 0);
  PumpMessages();
  EXPECT_TRUE(window.Saw(WM_SIZE));
}

TEST(HostLifecycle, DestroyStopsARunningSkinCrossFade) {
  TestWindow window;
  DuiHost host;
  ASSERT_EQ(host.Attach(window.get(), LayeredWhiteHost()), 1);
  // A colour with 1 as the last argument starts a cross fade: a fade DC exists and the host stays
  // suspended until the fade ends.
  host.SetSkin(nullptr, 0x000000FF, 1);
  ASSERT_NE(host.fadeDC, nullptr);
  ASSERT_EQ(host.suspended, 1);
  // Destroying the window mid-fade releases the fade DC and bitmap and clears suspended.
  window.Destroy();
  EXPECT_EQ(host.fadeDC, nullptr);
  EXPECT_EQ(host.fadeBitmap, nullptr);
  EXPECT_EQ(host.suspended, 0);
}

TEST(HostLifecycle, BorrowedSkinIsLeftToItsOwner) {
  TestWindow ownerWindow, boxWindow;
  DuiHost owner, box;
  DuiAttachOptions ownerOptions = PlainWhiteHost();
  ownerOptions.skinImage = TinyPng;
  ASSERT_EQ(owner.Attach(ownerWindow.get(), ownerOptions), 1);
  ASSERT_NE(owner.SkinImage(), nullptr);
  DuiAttachOptions boxOptions = PlainWhiteHost();
  // skinSourceWindow makes the box take the owner's image and colour instead of loading its own.
  boxOptions.skinSourceWindow = ownerWindow.get();
  ASSERT_EQ(box.Attach(boxWindow.get(), boxOptions), 1);
  EXPECT_EQ(box.SkinImage(), owner.SkinImage());
  EXPECT_EQ(box.skinColor, owner.skinColor);

  // The borrower drops its pointer without disposing of the owner's image, which still reports a
  // width of 3.
  boxWindow.Destroy();
  EXPECT_EQ(box.SkinImage(), nullptr);
  EXPECT_EQ(GetImageWidth(owner.SkinImage()), 3) << "the owner's image is still alive";
  ownerWindow.Destroy();
  EXPECT_EQ(owner.SkinImage(), nullptr);
  EXPECT_FALSE(owner.skinImageMemory);
}

// Every image disposed of while it lives, in order.
class SkinOwnership : public testing::Test {
 protected:
  void SetUp() override {
    // Each disposal is recorded, so the tests can check which images were disposed and in what
    // order; TearDown removes the watcher.
    WatchImageDisposals([this](Gdiplus::GpImage* image) { disposed.push_back(image); });
  }
  void TearDown() override { WatchImageDisposals({}); }
  // std::exchange returns what was gathered and empties the list, so each check sees only
  // disposals since the previous one.
  std::vector<Gdiplus::GpImage*> TakeDisposed() { return std::exchange(disposed, {}); }
  static DuiAttachOptions WithImage() {
    DuiAttachOptions options = PlainWhiteHost();
    options.skinImage = TinyPng;
    return options;
  }
  static DuiAttachOptions BorrowingFrom(HWND lender, bool ownImage = false) {
    DuiAttachOptions options = ownImage ? WithImage() : PlainWhiteHost();
    options.skinSourceWindow = lender;
    return options;
  }
  // A lender with its own image and a borrower of it; gives the lent image.
  Gdiplus::GpImage* LendAndBorrow() {
    // EXPECT rather than ASSERT, since ASSERT_* cannot be used in a function that returns a value.
    EXPECT_EQ(lender.Attach(lenderWindow.get(), WithImage()), 1);
    EXPECT_EQ(borrower.Attach(borrowerWindow.get(), BorrowingFrom(lenderWindow.get())), 1);
    EXPECT_NE(lender.SkinImage(), nullptr);
    EXPECT_EQ(borrower.SkinImage(), lender.SkinImage());
    return lender.SkinImage();
  }
  using Images = std::vector<Gdiplus::GpImage*>;

  std::vector<Gdiplus::GpImage*> disposed;
  TestWindow lenderWindow, borrowerWindow;
  DuiHost lender, borrower;
};

TEST_F(SkinOwnership, AnOwnImageIsDisposedOnceWhenReplacedOrAtTheEnd) {
  ASSERT_EQ(lender.Attach(lenderWindow.get(), WithImage()), 1);
  Gdiplus::GpImage* first = lender.SkinImage();
  ASSERT_NE(first, nullptr);
  // New bytes replace the image, and the first one is disposed once; the second is disposed only
  // when the window goes.
  lender.SetSkin(&TinyPng, std::nullopt, 2);
  Gdiplus::GpImage* second = lender.SkinImage();
  EXPECT_EQ(TakeDisposed(), Images{first});
  lenderWindow.Destroy();
  EXPECT_EQ(TakeDisposed(), Images{second});
  EXPECT_EQ(lender.SkinImage(), nullptr);
}

TEST_F(SkinOwnership, ABorrowerGoingFirstLeavesTheLentImageToItsOwner) {
  Gdiplus::GpImage* lent = LendAndBorrow();
  // A borrower going first disposes of nothing.
  borrowerWindow.Destroy();
  EXPECT_EQ(TakeDisposed(), Images{});
  EXPECT_EQ(GetImageWidth(lender.SkinImage()), 3) << "the lender's image is still alive";
  lenderWindow.Destroy();
  EXPECT_EQ(TakeDisposed(), Images{lent});
}

TEST_F(SkinOwnership, ALenderGoingFirstDisposesItsImageOnceAndTheBorrowerStopsDrawingIt) {
  Gdiplus::GpImage* lent = LendAndBorrow();
  // The lender's destruction disposes of the lent image once; the borrower's next SetSkin(nullptr,
  // ...) leaves it with none, and loading its own image afterwards disposes of nothing of the
  // lender's.
  lenderWindow.Destroy();
  EXPECT_EQ(TakeDisposed(), Images{lent});
  borrower.SetSkin(nullptr, std::nullopt, 2);
  EXPECT_EQ(borrower.SkinImage(), nullptr) << "the lender's image is gone with it";
  borrower.SetSkin(&TinyPng, std::nullopt, 2);
  Gdiplus::GpImage* own = borrower.SkinImage();
  EXPECT_NE(own, nullptr);
  EXPECT_EQ(TakeDisposed(), Images{}) << "nothing of the lender's again";
  borrowerWindow.Destroy();
  EXPECT_EQ(TakeDisposed(), Images{own});
}

// A lender that replaces its image disposes of the old one; its borrowers, and theirs, draw
// what it has now. (An unreadable replacement leaves none, so no new image can take the old
// one's address.)
TEST_F(SkinOwnership, ABorrowerDrawsTheImageItsLenderHasNow) {
  Gdiplus::GpImage* lent = LendAndBorrow();
  // Bytes that load as no image, so the lender is left with none and its old image is disposed.
  const ByteSet unreadable = {1, 2, 3, 4, 5};
  lender.SetSkin(&unreadable, std::nullopt, 2);
  ASSERT_EQ(TakeDisposed(), Images{lent});
  EXPECT_EQ(lender.SkinImage(), nullptr);
  EXPECT_EQ(borrower.SkinImage(), nullptr) << "not the image the lender disposed of";

  // Once the lender has an image again, the borrower follows it; a host borrowing from the
  // borrower reaches the same image through it.
  lender.SetSkin(&TinyPng, std::nullopt, 2);
  EXPECT_EQ(borrower.SkinImage(), lender.SkinImage());
  TestWindow secondBorrowerWindow;
  DuiHost secondBorrower;
  ASSERT_EQ(secondBorrower.Attach(secondBorrowerWindow.get(), BorrowingFrom(borrowerWindow.get())), 1);
  EXPECT_EQ(secondBorrower.SkinImage(), lender.SkinImage()) << "the lender's image, through the borrower";
  EXPECT_EQ(GetImageWidth(secondBorrower.SkinImage()), 3);
}

TEST_F(SkinOwnership, AHostThatTakesALentImageKeepsAndDisposesItsOwn) {
  // The borrower loads its own image while its skin source has no host yet, then borrows.
  ASSERT_EQ(borrower.Attach(borrowerWindow.get(), BorrowingFrom(lenderWindow.get(), true)), 1);
  Gdiplus::GpImage* own = borrower.SkinImage();
  ASSERT_NE(own, nullptr);
  ASSERT_EQ(lender.Attach(lenderWindow.get(), WithImage()), 1);
  Gdiplus::GpImage* lent = lender.SkinImage();
  // Once the lender exists, SetSkin(nullptr, ...) switches the borrower to the lent image; its own
  // image stays kept and undisposed.
  borrower.SetSkin(nullptr, std::nullopt, 2);
  ASSERT_EQ(borrower.SkinImage(), lent);
  EXPECT_EQ(TakeDisposed(), Images{});

  lenderWindow.Destroy();
  EXPECT_EQ(TakeDisposed(), Images{lent});
  // With the lender gone, the same call falls back to the borrower's own image.
  borrower.SetSkin(nullptr, std::nullopt, 2);
  EXPECT_EQ(borrower.SkinImage(), own) << "without its lender the host draws its own image again";
  // New bytes replace only the host's own image, which is disposed once.
  borrower.SetSkin(&TinyPng, std::nullopt, 2);
  Gdiplus::GpImage* replacement = borrower.SkinImage();
  EXPECT_EQ(TakeDisposed(), Images{own}) << "its own image, and not the lender's a second time";
  borrowerWindow.Destroy();
  EXPECT_EQ(TakeDisposed(), Images{replacement});
}

TEST(HostTimers, CrossFadeBlendsFiveTimesThenRepaints) {
  TestWindow window;
  DuiHost host;
  ASSERT_EQ(host.Attach(window.get(), LayeredWhiteHost()), 1);
  host.SetSkin(nullptr, 0x000000FF, 1);
  // The fade timer's id is the host's own address.
  const WPARAM fadeTimer = reinterpret_cast<WPARAM>(&host);
  std::vector<int> alphas;
  // Five ticks raise fadeAlpha by 255 / 5 = 51 each, from 51 to 255, while the host stays
  // suspended; the sixth tick ends the fade, releases the fade DC and repaints.
  for (int tick = 0; tick < 5; ++tick) {
    SendMessageW(window.get(), WM_TIMER, fadeTimer, 0);
    alphas.push_back(host.fadeAlpha);
    EXPECT_EQ(host.suspended, 1);
  }
  EXPECT_EQ(alphas, (std::vector<int>{51, 102, 153, 204, 255}));
  SendMessageW(window.get(), WM_TIMER, fadeTimer, 0);
  EXPECT_EQ(host.suspended, 0);
  EXPECT_EQ(host.fadeDC, nullptr);
  EXPECT_TRUE(ArgbNear(BackBufferPixel(host, 100, 100), OpaqueRed)) << "the new skin, red";
}

TEST(HostSize, ResizeRebuildsBuffersAfterTheRoutine) {
  TestWindow window;
  DuiHost host;
  ASSERT_EQ(host.Attach(window.get(), PlainWhiteHost()), 1);
  auto bufferWidth = [&host] {
    BITMAP info{};
    GetObjectW(host.memoryBitmap, sizeof(info), &info);
    return info.bmWidth;
  };
  std::vector<std::pair<int, int>> resizes;
  int widthDuringRoutine = 0;
  host.SetOnResize([&](HWND, int width, int height) {
    resizes.emplace_back(width, height);
    widthDuringRoutine = bufferWidth();
  });
  // Neither this minimise nor this restore calls the routine; only the real size change from
  // SetWindowPos below does.
  SendMessageW(window.get(), WM_SIZE, SIZE_MINIMIZED, 0);
  SendMessageW(window.get(), WM_SIZE, SIZE_RESTORED, 0);
  EXPECT_TRUE(resizes.empty()) << "minimised or unchanged: nothing";

  // SetWindowPos delivers WM_SIZE before it returns. The routine still sees the old 300-wide
  // buffer; the buffers are then rebuilt at 360 and the skin repainted, so (350, 210) is white.
  SetWindowPos(window.get(), nullptr, 0, 0, 360, 220, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ASSERT_EQ(resizes.size(), 1u);
  EXPECT_EQ(resizes[0], std::make_pair(360, 220));
  EXPECT_EQ(widthDuringRoutine, 300) << "the routine runs before the buffers are rebuilt";
  EXPECT_EQ(bufferWidth(), 360);
  EXPECT_EQ(host.windowSize.width, 360);
  EXPECT_TRUE(ArgbNear(BackBufferPixel(host, 350, 210), OpaqueWhite)) << "skin painted at the new size";
}

TEST(HostCursor, SystemCursorOrHandle) {
  DuiHost host;
  // With 0 as the second argument, the first is a system cursor id to load; with 1, it is taken as
  // a cursor handle.
  host.SetDefaultCursor(32649, 0);
  EXPECT_EQ(host.defaultCursor, LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));
  HCURSOR arrow = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
  host.SetDefaultCursor(reinterpret_cast<UINT_PTR>(arrow), 1);
  EXPECT_EQ(host.defaultCursor, arrow);
  host.SetCloseAnimation(4);
  EXPECT_EQ(host.closeAnimation, 4);
}

TEST(HostRoutines, SetterWithoutRoutineSwitchesItOff) {
  DuiHost host;
  host.SetOnPaint([](HWND, Gdiplus::GpGraphics*, int, int) {});
  ASSERT_TRUE(host.onPaint);
  // Calling the setter with no routine empties onPaint.
  host.SetOnPaint();
  EXPECT_FALSE(host.onPaint);
}

TEST(TextColour, PickedFromTheSkinUnderTheControl) {
  struct Case {
    float blackWidth;
    bool white;
  };
  for (Case c : {Case{30, false}, Case{60, true}}) {
    SCOPED_TRACE(c.blackWidth);
    TestWindow window;
    DuiHost host;
    // The routine is set before Attach, and backgroundDC already shows the black stripe right
    // after Attach, so the routine runs as Attach paints the background.
    host.SetOnPaint([&](HWND, Gdiplus::GpGraphics* graphics, int, int) {
      UniqueGpBrush black = CreateArgbBrush(0xFF000000);
      GdipFillRectangle(graphics, black.get(), 0, 0, c.blackWidth, 200);
    });
    ASSERT_EQ(host.Attach(window.get(), PlainWhiteHost()), 1);
    EXPECT_EQ(PickTextColor(host.backgroundDC, RectF{0, 0, 100, 100}), c.white);
  }
  EXPECT_FALSE(PickTextColor(nullptr, RectF{0, 0, 100, 100})) << "no background to read";
}

TEST(WindowText, AtMost255Bytes) {
  // The 300-character title is read back as at most 255 bytes; the non-ASCII text that follows
  // round-trips through GBK.
  std::wstring longText(300, L'x');
  TestWindow window(WS_POPUP, 100, 100, longText.c_str());
  EXPECT_EQ(GetWindowTextAnsi(window.get()), Text(255, 'x'));
  SetWindowTextW(window.get(), GbkToWide(GbkFromUtf8("连连看")).c_str());
  EXPECT_EQ(GetWindowTextAnsi(window.get()), GbkFromUtf8("连连看"));
}

}  // namespace
