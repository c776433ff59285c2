#pragma once
// A thin owner of one GDI+ string format. With autoDelete 1 the object deletes its format when
// it is recreated or destroyed; with 0 the format belongs to whoever took it with Handle().

#include <memory>
#include <optional>

#include "runtime/gdiplus_api.h"

inline constexpr int StringFormatNoWrap = 4096;

class DuiStringFormat {
 public:
  Gdiplus::GpStringFormat* handle = nullptr;
  int autoDelete = 0;

  DuiStringFormat() = default;
  DuiStringFormat(const DuiStringFormat&) = delete;
  DuiStringFormat& operator=(const DuiStringFormat&) = delete;
  virtual ~DuiStringFormat() { Teardown(); }

  // The copy shares the handle but never owns it, so the format is deleted at most once.
  virtual std::unique_ptr<DuiStringFormat> Clone() const;
  virtual void Release();
  virtual bool Create(int flags = 0, LANGID langId = LANG_NEUTRAL, int autoDeleteFormat = 1);
  virtual int Align(std::optional<int> alignment = std::nullopt);
  virtual int Trimming(std::optional<int> trimming = std::nullopt);
  virtual int HotkeyPrefix(std::optional<int> prefix = std::nullopt);
  virtual int Flags(std::optional<int> flags = std::nullopt);
  virtual Gdiplus::GpStringFormat* Handle();

 private:
  void Teardown();
};
