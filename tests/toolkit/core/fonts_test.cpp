// The default font's fallback chain, fonts by name and the default cursor.

#include <gtest/gtest.h>

#include <set>

#include "gdiplus_session.h"
#include "toolkit/core/dui_fonts.h"
#include "toolkit/core/toolkit_globals.h"
#include "toolkit/startup/toolkit_startup.h"

namespace {

// A system of our own making: which families exist and what the system fonts are.
class FakeFonts final : public DuiFontSource {
 public:
  // Installed family names. The lookup is an exact std::set match, so letter case matters, and the
  // "tahoma" case relies on this.
  std::set<Text> families;
  // When false, ReadSystemFontFaces fails and leaves its output as the caller passed it, which
  // stands for system metrics that cannot be read.
  bool metricsReadable = true;
  SystemFontFaces faces;

  bool ReadSystemFontFaces(SystemFontFaces& out) override {
    if (metricsReadable) out = faces;
    return metricsReadable;
  }
  bool FamilyExists(const Text& face) override { return families.count(face) != 0; }
  // At start-up there is no default font yet to fall back to.
  bool CanCreateFont(const Text& face) override { return FamilyExists(face); }
};

// Each case sets the installed families, whether the metrics can be read, and the caption face,
// then checks the face ChooseDefaultFontFace picks. An empty expected face means no candidate in
// the chain survived.
TEST(DefaultFontFace, FollowsTheFallbackChain) {
  // Text holds GBK-coded bytes, so 宋体 is converted before it is compared with the families set.
  const Text songTi = GbkFromUtf8("宋体");
  struct Case {
    const char* name;
    std::set<Text> families;
    bool metricsReadable;
    Text caption;
    Text expected;
  };
  const Case cases[] = {
      {"宋体 installed wins over the caption font", {songTi, "Verdana"}, true, "Verdana", songTi},
      {"no 宋体: the caption font's face", {"Verdana"}, true, "Verdana", "Verdana"},
      {"no 宋体, caption Tahoma: replaced by 宋体, nothing found", {"Tahoma"}, true, "Tahoma", ""},
      {"letter case counts: tahoma is kept", {"tahoma"}, true, "tahoma", "tahoma"},
      {"caption face not installed", {"Verdana"}, true, "Nowhere Sans", ""},
      {"metrics unreadable", {"Verdana"}, false, "Verdana", ""},
      {"metrics unreadable but 宋体 installed", {songTi}, false, "", songTi},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh fake, so no installed family or face carries over from the row
    // before.
    FakeFonts fonts;
    fonts.families = c.families;
    fonts.metricsReadable = c.metricsReadable;
    fonts.faces.caption = c.caption;
    EXPECT_EQ(ChooseDefaultFontFace(fonts), c.expected) << c.name;
  }
}

// With every face installed, each kind is returned as read. The call without a kind reads the
// caption face.
TEST(GetSystemFontFace, ReadsTheAskedFontAndFallsBackToSongTi) {
  FakeFonts fonts;
  fonts.families = {"Menu Face", "Caption Face", "Message Face", "Tahoma"};
  fonts.faces = {"Menu Face", "Caption Face", "Message Face"};
  EXPECT_EQ(GetSystemFontFace(fonts, SystemMenuFont), "Menu Face");
  EXPECT_EQ(GetSystemFontFace(fonts), "Caption Face");
  EXPECT_EQ(GetSystemFontFace(fonts, SystemMessageFont), "Message Face");

  fonts.faces.menu = "Tahoma";  // exists, but Tahoma is always replaced
  EXPECT_EQ(GetSystemFontFace(fonts, SystemMenuFont), GbkFromUtf8("宋体"));
  // A caption face that is not installed also falls back to 宋体, even though 宋体 is not in families
  // here. The expected result shows it is returned without any installed check.
  fonts.faces.caption = "Gone Face";
  EXPECT_EQ(GetSystemFontFace(fonts), GbkFromUtf8("宋体"));
  // When the metrics cannot be read, every kind falls back to 宋体.
  fonts.metricsReadable = false;
  EXPECT_EQ(GetSystemFontFace(fonts, SystemMessageFont), GbkFromUtf8("宋体"));
}

// Builds the real default font through GDI+, then installs it as duiDefaultFont. This shows that
// an unknown face takes the default font's family but keeps the size that was asked for.
TEST(Fonts, DefaultFontIsTwelvePixelsAndUnknownFacesFallBackToIt) {
  UniqueGpFont font = CreateDefaultFont();
  ASSERT_NE(font, nullptr);  // the test prefix maps 宋体 to an installed face
  Gdiplus::REAL size = 0;
  Gdiplus::DllExports::GdipGetFontSize(font.get(), &size);
  EXPECT_FLOAT_EQ(size, 12.0f);
  Gdiplus::Unit unit = Gdiplus::UnitWorld;
  Gdiplus::DllExports::GdipGetFontUnit(font.get(), &unit);
  EXPECT_EQ(unit, Gdiplus::UnitPixel);
  const Text defaultFace = GetFontFaceName(font.get());
  EXPECT_FALSE(defaultFace.empty());

  // Before duiDefaultFont is set there is nothing to fall back to, so an unknown face gives null.
  EXPECT_EQ(CreateFontByName("No Such Face 123", 14, DuiFontStyleRegular), nullptr);
  // Ownership moves into the global. It is reset at the end so that later tests start without a
  // default font.
  duiDefaultFont = std::move(font);
  UniqueGpFont fallback = CreateFontByName("No Such Face 123", 14, DuiFontStyleRegular);
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(GetFontFaceName(fallback.get()), defaultFace);
  Gdiplus::DllExports::GdipGetFontSize(fallback.get(), &size);
  // The size comes from the request (14), not from the default font's 12.
  EXPECT_FLOAT_EQ(size, 14.0f);
  duiDefaultFont.reset();
}

// A null font gives an empty name rather than a failure.
TEST(Fonts, FaceNameOfNoFontIsEmpty) { EXPECT_EQ(GetFontFaceName(nullptr), ""); }

TEST(SetDefaultCursor, LoadsASystemCursorOrKeepsAHandle) {
  // System(id) loads the shared system cursor, so the global equals the handle that a second
  // LoadCursorW for the same id returns.
  SetDefaultCursor(DuiCursor::System(32649));  // IDC_HAND
  EXPECT_EQ(duiDefaultCursor, LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));
  EXPECT_NE(duiDefaultCursor, nullptr);
  HCURSOR own = LoadCursorW(nullptr, MAKEINTRESOURCEW(32515));  // IDC_CROSS
  // A Handle is stored exactly as given, not loaded again.
  SetDefaultCursor(DuiCursor::Handle(own));
  EXPECT_EQ(duiDefaultCursor, own);
}

}  // namespace
