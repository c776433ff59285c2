/*
 * Owns Win32 handles through std::unique_ptr with one deleter per release call; UniqueHandle
 * strips the pointer from the handle type so the unique_ptr stores the handle itself. WindowDc is
 * written by hand because ReleaseDC needs the window as well as the DC. A null handle is never
 * passed to a deleter.
 */
#pragma once
// One RAII owner for each kind of Win32 and GDI handle the program creates.

#include <windows.h>

#include <memory>
#include <type_traits>

struct GdiObjectDeleter {
  void operator()(HGDIOBJ object) const { DeleteObject(object); }
};
struct MemoryDcDeleter {
  void operator()(HDC dc) const { DeleteDC(dc); }
};
struct KernelHandleCloser {
  // Handles from creators that report failure with INVALID_HANDLE_VALUE instead of null are
  // skipped as well.
  void operator()(HANDLE handle) const {
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
};
struct WindowDestroyer {
  void operator()(HWND window) const { DestroyWindow(window); }
};

// Example: HBITMAP is a pointer to a struct, so the unique_ptr element is that struct and get()
// gives back an HBITMAP.
template <typename Handle, typename Deleter>
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<Handle>, Deleter>;

using UniqueBitmap = UniqueHandle<HBITMAP, GdiObjectDeleter>;
using UniqueRegion = UniqueHandle<HRGN, GdiObjectDeleter>;
using UniqueFont = UniqueHandle<HFONT, GdiObjectDeleter>;
using UniqueMemoryDc = UniqueHandle<HDC, MemoryDcDeleter>;
using UniqueKernelHandle = UniqueHandle<HANDLE, KernelHandleCloser>;
using UniqueWindow = UniqueHandle<HWND, WindowDestroyer>;

// A DC obtained with GetDC or GetWindowDC, released to its window.
class WindowDc {
 public:
  WindowDc(HWND window, HDC dc) : window_(window), dc_(dc) {}
  ~WindowDc() {
    // A null DC from a failed GetDC is not released.
    if (dc_) ReleaseDC(window_, dc_);
  }
  // Copying is deleted and no move is declared, so each DC is released exactly once, by the object
  // that took it.
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 private:
  HWND window_;
  HDC dc_;
};
