/*
 * Runs the simulated game's borderless window. It draws the board into a fixed 800 × 600, 32-bit
 * top-down DIB section held in a memory DC, copies it to the screen on WM_PAINT, and turns left
 * clicks into HandleClick calls. The state is written after each click, marker, hold change and on
 * destruction, through a partial file renamed over the state file. The free functions find an
 * already running game by its window class and restore it, resize it or post to it. Open must
 * succeed before messages arrive, and WindowProc ties the HWND to its object through
 * GWLP_USERDATA.
 */
#include "game_window.h"

#include <windowsx.h>

#include <cstdio>

#include "game_layout.h"
#include "runtime/text.h"
#include "tile_pictures.h"

namespace {

// RunningGameWindow finds other instances by this class name, so a second process can reach the
// first.
const wchar_t GameWindowClass[] = L"TqSimulatedGame";
constexpr int StatusLeft = 16;
constexpr int StatusTop = 140;
// A reader holds the state file for a moment; two seconds in all is far beyond that.
constexpr int StateRenameAttempts = 200;
// 200 tries, 10 ms apart, make the two seconds.
constexpr DWORD StateRenamePauseMs = 10;

// Each pixel is clipped to the back buffer, so a rectangle may reach past its edges.
void FillRect32(std::uint32_t* pixels, const PixelRect& rect, GamePixel colour) {
  for (int y = rect.top; y < rect.top + rect.height; ++y) {
    if (y < 0 || y >= GameWindowHeight) continue;
    for (int x = rect.left; x < rect.left + rect.width; ++x) {
      if (x >= 0 && x < GameWindowWidth) pixels[y * GameWindowWidth + x] = colour;
    }
  }
}

}  // namespace

namespace {

// Returns the first window of the class, in whichever process owns it.
HWND RunningGameWindow() { return FindWindowW(GameWindowClass, nullptr); }

}  // namespace

bool RestoreRunningGame() {
  const HWND game = RunningGameWindow();
  // Success means the restore was posted, not that the window has restored.
  return game && PostMessageW(game, WM_SYSCOMMAND, SC_RESTORE, 0);
}

bool ResizeRunningGame(int width, int height) {
  const HWND game = RunningGameWindow();
  // SWP_NOMOVE keeps the window where it is; only its size changes.
  return game && SetWindowPos(game, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool PostToRunningGame(UINT message) {
  const HWND game = RunningGameWindow();
  return game && PostMessageW(game, message, 0, 0);
}

GameWindow::GameWindow(const GameOptions& options, const GameBoard& board) : options_(options) {
  play_.board = board;
  // pictures_[kind − 1] holds the face for each kind from 1 to GamePictureCount.
  for (int kind = 1; kind <= GamePictureCount; ++kind) pictures_.push_back(TileFacePixels(kind));
}

GameWindow::~GameWindow() {
  // The window may already be gone, for example after closing itself once enough pairs were
  // removed.
  if (window_ && IsWindow(window_)) DestroyWindow(window_);
}

bool GameWindow::Open() {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  windowClass.lpszClassName = GameWindowClass;
  // A class that is already registered counts as success, so a second Open in the same process
  // still works.
  if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = GameWindowWidth;
  info.bmiHeader.biHeight = -GameWindowHeight;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  // backPixels_ points into this bitmap's memory and is valid only while backBitmap_ lives.
  backBitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  backDc_.reset(CreateCompatibleDC(nullptr));
  if (!backBitmap_ || !backDc_) return false;
  backPixels_ = static_cast<std::uint32_t*>(bits);
  // Selecting the bitmap into backDc_ makes GDI text land in the same pixels that DrawBoard writes
  // directly.
  SelectObject(backDc_.get(), backBitmap_.get());

  // this travels as the create parameter. window_ is set in WM_NCCREATE before CreateWindowExW
  // returns. The window may be smaller than the back buffer, which then shows only its top-left
  // part.
  window_ = CreateWindowExW(0, GameWindowClass, L"", WS_POPUP, options_.left, options_.top, options_.width,
                            options_.height, nullptr, nullptr, instance, this);
  if (!window_) return false;
  // The UTF-8 title is converted to GBK and then to wide characters.
  SetWindowTextW(window_, GbkToWide(GbkFromUtf8("连连看角色 · 模拟对局")).c_str());
  DrawBoard();
  // SW_SHOWMINNOACTIVE opens the window minimised without taking the focus.
  ShowWindow(window_, options_.minimised ? SW_SHOWMINNOACTIVE : SW_SHOWNORMAL);
  UpdateWindow(window_);
  // A state file exists before the first click.
  WriteState();
  return true;
}

LRESULT CALLBACK GameWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_NCCREATE is the first message that carries the create parameter. Messages before it find no
  // user data and go to DefWindowProc.
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    auto* self = static_cast<GameWindow*>(create->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<GameWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // This also covers messages after OnDestroyed has cleared the user data.
  if (!self) return DefWindowProcW(window, message, wParam, lParam);
  return self->OnMessage(message, wParam, lParam);
}

LRESULT GameWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      // GET_X_LPARAM keeps the sign, so a posted click at a negative point stays negative.
      OnLeftButtonDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      const HDC dc = BeginPaint(window_, &paint);
      // The whole back buffer is copied, whatever part needs painting.
      BitBlt(dc, 0, 0, GameWindowWidth, GameWindowHeight, backDc_.get(), 0, 0, SRCCOPY);
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      // Reporting the background as erased leaves the blit to cover every pixel.
      return 1;
    case WM_DESTROY:
      OnDestroyed();
      return 0;
    case GameMarkerMessage:
      // Posted markers are handled in queue order, so each one counts after the clicks posted
      // before it.
      ++play_.markers;
      WriteState();
      return 0;
    case GameReleaseMessage:
      // Set even without a hold, so a release that comes first makes the later hold return at
      // once.
      released_ = true;
      return 0;
    default:
      return DefWindowProcW(window_, message, wParam, lParam);
  }
}

void GameWindow::OnLeftButtonDown(int x, int y) {
  // A posted click lands wherever its point says, also on a cell the window does not show.
  if (!InsideClientArea(x, y)) ++play_.clicksOutsideWindow;
  const ClickResult result = HandleClick(play_, CellAtPoint(x, y));
  // Redraw paints at once, so the screen already matches the state written next.
  Redraw();
  WriteState();
  if (result != ClickResult::Removed) return;
  // Sleeping on the message thread holds every queued click back for the delay.
  if (options_.pairDelayMs > 0) Sleep(static_cast<DWORD>(options_.pairDelayMs));
  if (options_.closeAfterPairs > 0 && play_.pairsRemoved >= options_.closeAfterPairs) {
    // DestroyWindow sends WM_DESTROY at once. OnDestroyed clears running_, so the hold test below
    // is skipped.
    DestroyWindow(window_);
  }
  // The test is for equality, so the hold happens once, at exactly that pair count.
  if (running_ && options_.holdAfterPairs > 0 && play_.pairsRemoved == options_.holdAfterPairs) HoldUntilReleased();
}

// Takes the release message alone, so the clicks and markers behind it stay queued in order.
// Messages sent by other threads are still handled while waiting.
void GameWindow::HoldUntilReleased() {
  // A release handled before the hold makes it return without changing holding or the state.
  if (released_) return;  // released ahead of the hold
  play_.holding = true;
  WriteState();
  MSG message;
  while (!released_) {
    // The filter takes only the release message, and only for this window.
    const BOOL got = GetMessageW(&message, window_, GameReleaseMessage, GameReleaseMessage);
    if (got <= 0) {
      // GetMessage returns 0 when it has removed WM_QUIT, so the quit is posted again for the main
      // loop. On −1 the hold simply ends.
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));  // for the main loop
      break;
    }
    // Dispatch reaches OnMessage, which sets released_ and ends the loop.
    DispatchMessageW(&message);
  }
  play_.holding = false;
  WriteState();
}

// The client rectangle follows the window's current size, so after a resize to a smaller window,
// clicks past it count as outside.
bool GameWindow::InsideClientArea(int x, int y) const {
  RECT client{};
  GetClientRect(window_, &client);
  return x >= client.left && x < client.right && y >= client.top && y < client.bottom;
}

void GameWindow::OnDestroyed() {
  // running_ is cleared first, so the last state written says running 0.
  running_ = false;
  WriteState();
  // Clearing the user data sends later messages for this HWND to DefWindowProc.
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  PostQuitMessage(0);
}

void GameWindow::Redraw() {
  DrawBoard();
  // Passing FALSE skips erasing, and UpdateWindow sends WM_PAINT before returning.
  InvalidateRect(window_, nullptr, FALSE);
  UpdateWindow(window_);
}

void GameWindow::DrawBoard() {
  FillRect32(backPixels_, {0, 0, GameWindowWidth, GameWindowHeight}, TableColour);
  // The frame goes down before the faces. It lies in the gaps, so no face covers it.
  if (play_.selected) FillRect32(backPixels_, SelectionFrameRect(*play_.selected), SelectionColour);
  for (int row = 1; row <= GameRows; ++row) {
    for (int col = 1; col <= GameColumns; ++col) {
      const int kind = play_.board[static_cast<size_t>(CellIndex({col, row}))];
      if (kind == 0) continue;
      const PixelRect face = TileFaceRect({col, row});
      const std::vector<GamePixel>& picture = pictures_[static_cast<size_t>(kind - 1)];
      for (int y = 0; y < face.height; ++y) {
        for (int x = 0; x < face.width; ++x) {
          // The face picture is read row by row at the face's width.
          backPixels_[(face.top + y) * GameWindowWidth + face.left + x] = picture[static_cast<size_t>(y * face.width + x)];
        }
      }
    }
  }
  DrawStatus();
}

void GameWindow::DrawStatus() {
  // Pending GDI work is flushed before and after the text, so direct pixel writes and GDI drawing
  // do not interleave in the shared bitmap.
  GdiFlush();
  const std::wstring status = GbkToWide(GbkFromUtf8("连连看角色   剩余 ")) + std::to_wstring(TilesLeft(play_.board)) +
                              GbkToWide(GbkFromUtf8(" 块   已消 ")) + std::to_wstring(play_.pairsRemoved) +
                              GbkToWide(GbkFromUtf8(" 对   无效点击 ")) + std::to_wstring(play_.clicksRejected);
  SetBkMode(backDc_.get(), TRANSPARENT);
  SetTextColor(backDc_.get(), RGB(255, 255, 255));
  const HGDIOBJ oldFont = SelectObject(backDc_.get(), GetStockObject(DEFAULT_GUI_FONT));
  TextOutW(backDc_.get(), StatusLeft, StatusTop, status.c_str(), static_cast<int>(status.size()));
  SelectObject(backDc_.get(), oldFont);
  GdiFlush();
}

void GameWindow::WriteState() const {
  // With no state file named, nothing is written.
  if (options_.stateFile.empty()) return;
  // Write beside the file and rename over it, so a reader never sees half a state.
  const std::wstring partial = options_.stateFile + L".partial";
  const std::string text = FormatState(play_, running_);
  FILE* file = _wfopen(partial.c_str(), L"wb");
  // If the partial file cannot be opened, this state is skipped and the previous file stays.
  if (!file) return;
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  const bool closed = std::fclose(file) == 0;
  // A failed write or close leaves the old state file untouched.
  if (!written || !closed) return;
  // A reader that has the file open at this moment (a Windows reader; Wine refuses even one that
  // shares delete) makes the rename fail: wait for it to let go, or the last state would be lost.
  for (int attempt = 0; attempt < StateRenameAttempts; ++attempt) {
    if (MoveFileExW(partial.c_str(), options_.stateFile.c_str(), MOVEFILE_REPLACE_EXISTING)) return;
    Sleep(StateRenamePauseMs);
  }
}
