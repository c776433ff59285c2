#pragma once
// Fonts of the toolkit: the default font's fallback chain and fonts by face name.

#include "runtime/gdiplus_api.h"
#include "runtime/text.h"
#include "toolkit/core/gdiplus_handles.h"

inline constexpr float DuiDefaultFontSize = 12.0f;
inline constexpr int DuiFontStyleRegular = 0;

// Which system font GetSystemFontFace reads.
inline constexpr int SystemMenuFont = 1;
inline constexpr int SystemCaptionFont = 2;
inline constexpr int SystemMessageFont = 3;

struct SystemFontFaces {
  Text menu;
  Text caption;
  Text message;
};

// Where the fallback chain looks for fonts; tests put their own in place of the system's.
class DuiFontSource {
 public:
  virtual ~DuiFontSource() = default;
  // The faces of the menu, caption and message fonts; false when they cannot be read.
  virtual bool ReadSystemFontFaces(SystemFontFaces& faces) = 0;
  // Whether GDI+ has a font family of this name.
  virtual bool FamilyExists(const Text& face) = 0;
  // Whether CreateFontByName(face, 12, regular) gives a font (its fallback included).
  virtual bool CanCreateFont(const Text& face) = 0;
};

DuiFontSource& SystemFontSource();

// "宋体" in GBK: the first choice of the default font and the answer when nothing else serves.
Text SongTiFace();

Text GetSystemFontFace(DuiFontSource& source, int which = SystemCaptionFont);
Text GetSystemFontFace(int which = SystemCaptionFont);
// The face the default font is made of: 宋体, else the caption font's face; empty when neither
// exists.
Text ChooseDefaultFontFace(DuiFontSource& source);
// The default font, 12 pixels regular, or nullptr when no face serves.
UniqueGpFont CreateDefaultFont(DuiFontSource& source);
UniqueGpFont CreateDefaultFont();

// A font of the face in pixels; a face GDI+ does not know falls back to the default font's.
UniqueGpFont CreateFontByName(const Text& face, float size, int style);
// The font family's name; empty for no font.
Text GetFontFaceName(Gdiplus::GpFont* font);
