/*
 * Picks face names and builds GDI+ fonts for the toolkit. Every system lookup goes through a
 * DuiFontSource, so the real one can be replaced. GetSystemFontFace reads one of the menu, caption
 * or message faces and falls back to 宋体 whenever a step fails. ChooseDefaultFontFace prefers 宋体
 * over that face. CreateDefaultFont turns the choice into a 12-pixel regular font.
 * CreateFontByName falls back to the family of duiDefaultFont. Until that global holds a font,
 * CanCreateFont accepts only faces GDI+ already knows.
 */
#include "toolkit/core/dui_fonts.h"

#include <windows.h>

#include "toolkit/core/gdiplus_text.h"
#include "toolkit/core/toolkit_globals.h"

namespace {

// Some systems report Tahoma as the caption font; it has no Chinese glyphs.
constexpr char TahomaFace[] = "Tahoma";

// Converts the face from the default code page and looks it up among installed fonts, since the
// collection is nullptr. An unknown name or any GDI+ error gives nullptr; a found family is owned
// by the result.
UniqueGpFontFamily FindFamily(const Text& face) {
  const std::wstring wide = AnsiToWide(face);
  Gdiplus::GpFontFamily* family = nullptr;
  if (Gdiplus::DllExports::GdipCreateFontFamilyFromName(wide.c_str(), nullptr, &family) !=
      Gdiplus::Ok) {
    return nullptr;
  }
  return UniqueGpFontFamily(family);
}

// The size is in pixels (UnitPixel), so 12 means 12 pixels, not points. The style integer goes to
// GDI+ as given. nullptr on failure.
UniqueGpFont FontOfFamily(Gdiplus::GpFontFamily* family, float size, int style) {
  Gdiplus::GpFont* font = nullptr;
  if (Gdiplus::DllExports::GdipCreateFont(family, size, style, Gdiplus::UnitPixel, &font) !=
      Gdiplus::Ok) {
    return nullptr;
  }
  return UniqueGpFont(font);
}

class SystemFonts final : public DuiFontSource {
 public:
  bool ReadSystemFontFaces(SystemFontFaces& faces) override {
    // cbSize must be filled in before the call, or the system rejects the request and the method
    // answers false.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0)) {
      return false;
    }
    // The face names are fixed-size UTF-16 buffers; WideToAnsi stops at the first NUL.
    faces.menu = WideToAnsi(metrics.lfMenuFont.lfFaceName);
    faces.caption = WideToAnsi(metrics.lfCaptionFont.lfFaceName);
    faces.message = WideToAnsi(metrics.lfMessageFont.lfFaceName);
    return true;
  }
  bool FamilyExists(const Text& face) override { return FindFamily(face) != nullptr; }
  bool CanCreateFont(const Text& face) override {
    // This goes through CreateFontByName, so an unknown face still passes once duiDefaultFont
    // exists.
    return CreateFontByName(face, DuiDefaultFontSize, DuiFontStyleRegular) != nullptr;
  }
};

}  // namespace

DuiFontSource& SystemFontSource() {
  // One instance is made on first use and shared by every later caller.
  static SystemFonts source;
  return source;
}

Text SongTiFace() { return GbkFromUtf8("宋体"); }

// For example, which = 4 hits the default case and gives 宋体. A caption face equal to TahomaFace
// becomes 宋体 before the check. The result is never empty, and 宋体 itself is returned even when
// CanCreateFont rejects it.
Text GetSystemFontFace(DuiFontSource& source, int which) {
  SystemFontFaces faces;
  if (!source.ReadSystemFontFaces(faces)) return SongTiFace();
  Text face;
  switch (which) {
    case SystemMenuFont: face = faces.menu; break;
    case SystemCaptionFont: face = faces.caption; break;
    case SystemMessageFont: face = faces.message; break;
    default: return SongTiFace();
  }
  if (face == TahomaFace) face = SongTiFace();
  return source.CanCreateFont(face) ? face : SongTiFace();
}

Text GetSystemFontFace(int which) { return GetSystemFontFace(SystemFontSource(), which); }

Text ChooseDefaultFontFace(DuiFontSource& source) {
  // Both candidates are built up front, so the system faces are read even when 宋体 exists. The
  // second can also be 宋体 again.
  const Text candidates[] = {SongTiFace(), GetSystemFontFace(source)};
  for (const Text& face : candidates) {
    if (source.FamilyExists(face)) return face;
  }
  return {};
}

UniqueGpFont CreateDefaultFont(DuiFontSource& source) {
  // The face is looked up directly, not through CreateFontByName, so the default font never falls
  // back to duiDefaultFont. An empty choice gives nullptr.
  const Text face = ChooseDefaultFontFace(source);
  if (face.empty()) return nullptr;
  UniqueGpFontFamily family = FindFamily(face);
  if (!family) return nullptr;
  return FontOfFamily(family.get(), DuiDefaultFontSize, DuiFontStyleRegular);
}

UniqueGpFont CreateDefaultFont() { return CreateDefaultFont(SystemFontSource()); }

UniqueGpFont CreateFontByName(const Text& face, float size, int style) {
  UniqueGpFontFamily family = FindFamily(face);
  // A face name of any existing default font is tried next. If that name comes back empty,
  // FindFamily fails and the result is nullptr.
  if (!family && duiDefaultFont) family = FindFamily(GetFontFaceName(duiDefaultFont.get()));
  if (!family) return nullptr;
  return FontOfFamily(family.get(), size, style);
}

Text GetFontFaceName(Gdiplus::GpFont* font) {
  if (!font) return {};
  Gdiplus::GpFontFamily* family = nullptr;
  if (Gdiplus::DllExports::GdipGetFamily(font, &family) != Gdiplus::Ok) return {};
  // The family from GdipGetFamily is wrapped here, so it is deleted on both later return paths.
  UniqueGpFontFamily owned(family);
  // LF_FACESIZE wide characters, zeroed first, so a short name stays NUL-terminated for
  // WideToAnsi.
  WCHAR name[LF_FACESIZE] = {};
  if (Gdiplus::DllExports::GdipGetFamilyName(family, name, LANG_NEUTRAL) != Gdiplus::Ok) return {};
  return WideToAnsi(name);
}
