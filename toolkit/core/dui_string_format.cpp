#include "toolkit/core/dui_string_format.h"

namespace gp = Gdiplus::DllExports;

namespace {

// A given value goes to the setter and comes back as it was passed, whatever GDI+ says; without
// one the getter answers, 0 when it fails.
template <typename Value, typename Setter, typename Getter>
int PassThrough(Gdiplus::GpStringFormat* format, std::optional<int> value, Setter set,
                Getter get) {
  if (value) {
    set(format, static_cast<Value>(*value));
    return *value;
  }
  Value current{};
  if (get(format, &current) != Gdiplus::Ok) return 0;
  return static_cast<int>(current);
}

}  // namespace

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
  return PassThrough<Gdiplus::StringAlignment>(handle, alignment, gp::GdipSetStringFormatAlign,
                                               gp::GdipGetStringFormatAlign);
}

int DuiStringFormat::Trimming(std::optional<int> trimming) {
  return PassThrough<Gdiplus::StringTrimming>(handle, trimming, gp::GdipSetStringFormatTrimming,
                                              gp::GdipGetStringFormatTrimming);
}

int DuiStringFormat::HotkeyPrefix(std::optional<int> prefix) {
  return PassThrough<INT>(handle, prefix, gp::GdipSetStringFormatHotkeyPrefix,
                          gp::GdipGetStringFormatHotkeyPrefix);
}

int DuiStringFormat::Flags(std::optional<int> flags) {
  return PassThrough<INT>(handle, flags, gp::GdipSetStringFormatFlags,
                          gp::GdipGetStringFormatFlags);
}

Gdiplus::GpStringFormat* DuiStringFormat::Handle() { return handle; }

void DuiStringFormat::Teardown() {
  if (autoDelete == 1) Release();
}
