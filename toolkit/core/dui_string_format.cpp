#include "toolkit/core/dui_string_format.h"

namespace gp = Gdiplus::DllExports;

std::unique_ptr<DuiStringFormat> DuiStringFormat::Clone() const {
  auto copy = std::make_unique<DuiStringFormat>();
  copy->handle = handle;
  copy->autoDelete = 0;
  return copy;
}

void DuiStringFormat::Release() {
  if (handle) {
    gp::GdipDeleteStringFormat(handle);
    handle = nullptr;
  }
}

bool DuiStringFormat::Create(int flags, LANGID langId, int autoDeleteFormat) {
  // Whether the old format is ours to delete depends on how it was made, not on the new call.
  if (autoDelete == 1) Release();
  autoDelete = autoDeleteFormat;
  Gdiplus::GpStringFormat* created = nullptr;
  const bool ok = gp::GdipCreateStringFormat(flags, langId, &created) == Gdiplus::Ok;
  handle = ok ? created : nullptr;
  return ok;
}

int DuiStringFormat::Align(std::optional<int> alignment) {
  if (alignment) {
    gp::GdipSetStringFormatAlign(handle, static_cast<Gdiplus::StringAlignment>(*alignment));
    return *alignment;
  }
  Gdiplus::StringAlignment current = Gdiplus::StringAlignmentNear;
  if (gp::GdipGetStringFormatAlign(handle, &current) != Gdiplus::Ok) return 0;
  return static_cast<int>(current);
}

int DuiStringFormat::Trimming(std::optional<int> trimming) {
  if (trimming) {
    gp::GdipSetStringFormatTrimming(handle, static_cast<Gdiplus::StringTrimming>(*trimming));
    return *trimming;
  }
  Gdiplus::StringTrimming current = Gdiplus::StringTrimmingNone;
  if (gp::GdipGetStringFormatTrimming(handle, &current) != Gdiplus::Ok) return 0;
  return static_cast<int>(current);
}

int DuiStringFormat::HotkeyPrefix(std::optional<int> prefix) {
  if (prefix) {
    gp::GdipSetStringFormatHotkeyPrefix(handle, *prefix);
    return *prefix;
  }
  INT current = 0;
  if (gp::GdipGetStringFormatHotkeyPrefix(handle, &current) != Gdiplus::Ok) return 0;
  return current;
}

int DuiStringFormat::Flags(std::optional<int> flags) {
  if (flags) {
    gp::GdipSetStringFormatFlags(handle, *flags);
    return *flags;
  }
  INT current = 0;
  if (gp::GdipGetStringFormatFlags(handle, &current) != Gdiplus::Ok) return 0;
  return current;
}

Gdiplus::GpStringFormat* DuiStringFormat::Handle() { return handle; }

void DuiStringFormat::Teardown() {
  if (autoDelete == 1) Release();
}
