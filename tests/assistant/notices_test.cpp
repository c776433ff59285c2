// The two notices: their caption and texts, and the welcome notice as the message box shows it.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "assistant/maker_values.h"
#include "assistant/notices.h"
#include "tests/assistant/notice_closer.h"
#include "toolkit/controls/dui_control_text.h"
#include "toolkit/controls/dui_label.h"
#include "toolkit/core/dui_window.h"
#include "toolkit/core/gdiplus_text.h"
#include "toolkit/core/toolkit_globals.h"
#include "toolkit/host/dui_host.h"
#include "toolkit/startup/toolkit_startup.h"

namespace {

// A box the closer had to give up on.
void FailTheTest(const Text& what) { ADD_FAILURE() << what; }

std::vector<Text> LinesOf(const Text& text) {
  std::vector<Text> lines;
  std::size_t start = 0;
  for (std::size_t at = text.find("\r\n"); at != Text::npos; at = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, at - start));
    start = at + 2;
  }
  lines.push_back(text.substr(start));
  return lines;
}

// A notice as its host composed it for the screen, read back from the host's back buffer, with
// where its text lines and its close button stand.
struct NoticePicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, alpha taken out again
  RectF text;                         // the message label
  float lineHeight = 0;
  std::vector<float> lineWidths;      // each line measured alone
  RectF closeButton;

  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

std::vector<NoticePicture> pictures;

std::uint32_t Unpremultiplied(std::uint32_t bgra) {
  const std::uint32_t alpha = bgra >> 24;
  if (alpha == 0) return 0;
  auto channel = [&](int shift) { return std::min<std::uint32_t>(255, ((bgra >> shift) & 0xFF) * 255 / alpha); };
  return alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0);
}

DuiLabel* MessageLabel(HWND box, const DuiHost& host) {
  for (DuiControl* c = NextControlOfKind(box, nullptr, DuiKindLabel); c; c = NextControlOfKind(box, c, DuiKindLabel)) {
    if (c != host.captionLabel.get()) return static_cast<DuiLabel*>(c);
  }
  return nullptr;
}

void CaptureNotice(HWND box) {
  NoticePicture picture;
  const DuiHost* host = GetHostRef(box);
  ASSERT_NE(host, nullptr);
  GdiFlush();
  DIBSECTION section{};
  ASSERT_EQ(GetObjectW(host->memoryBitmap, sizeof(section), &section), static_cast<int>(sizeof(section)));
  picture.width = section.dsBm.bmWidth;
  picture.height = section.dsBm.bmHeight;
  const bool bottomUp = section.dsBmih.biHeight > 0;
  const auto* bits = static_cast<const std::uint32_t*>(section.dsBm.bmBits);
  for (int y = 0; y < picture.height; ++y) {
    const int row = bottomUp ? picture.height - 1 - y : y;
    for (int x = 0; x < picture.width; ++x) picture.pixels.push_back(Unpremultiplied(bits[row * picture.width + x]));
  }
  DuiLabel* label = MessageLabel(box, *host);
  ASSERT_NE(label, nullptr);
  picture.text = label->rect;
  picture.lineHeight = GetFontHeight(host->graphics, label->font.get());
  for (const Text& line : LinesOf(label->caption)) {
    RectF bounds;
    MeasureTextAnsi(host->graphics, line, label->font.get(), nullptr, nullptr, &bounds);
    picture.lineWidths.push_back(bounds.width);
  }
  ASSERT_EQ(host->captionButtons.size(), 1u) << "the close button alone";
  picture.closeButton = host->captionButtons[0]->rect;
  pictures.push_back(std::move(picture));
}

// WCAG relative luminance of an sRGB colour.
double Luminance(std::uint32_t argb) {
  auto linear = [&](int shift) {
    const double c = ((argb >> shift) & 0xFF) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(16) + 0.7152 * linear(8) + 0.0722 * linear(0);
}

double Contrast(std::uint32_t a, std::uint32_t b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int Red(std::uint32_t argb) { return static_cast<int>((argb >> 16) & 0xFF); }

struct NoticeCase {
  const char* name;
  void (*show)(HWND owner);
  Text text;
};

// Shows the real notice and keeps its picture as it stood before it was closed.
NoticePicture ShowAndCapture(const NoticeCase& notice) {
  pictures.clear();
  const HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
  NoticeCloser closer(FailTheTest);
  closer.whileUp = CaptureNotice;
  notice.show(owner);
  DestroyWindow(owner);
  return pictures.empty() ? NoticePicture{} : pictures[0];
}

const NoticeCase noticeCases[] = {
    {"welcome", ShowWelcomeNotice, WelcomeNoticeText()},
    {"help", ShowHelpNotice, HelpNoticeText()},
};

// Both real notices, shown once and read back for every test of their pictures.
class NoticePictures : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(InitToolkitModule(), 0);
    for (const NoticeCase& notice : noticeCases) shown.push_back(ShowAndCapture(notice));
  }
  static void TearDownTestSuite() { shown.clear(); }
  // The picture of notice i, after checking it was read.
  static const NoticePicture& Shown(std::size_t i) {
    EXPECT_FALSE(shown[i].pixels.empty()) << "the notice was not read back";
    return shown[i];
  }
  static std::vector<NoticePicture> shown;
};
std::vector<NoticePicture> NoticePictures::shown;

TEST(Notices, BothCarryTheSameCaptionNamingTheDownloadSite) {
  EXPECT_EQ(NoticeCaption(), GbkFromUtf8("Ostrevin软件温馨提示：") + DownloadHostName);
}

Text Hyphens(std::size_t count) { return Text(count, '-'); }

// The texts line by line as the user is to read them; the host name and the contact number are
// this program's own choice.
std::vector<Text> WelcomeLines() {
  return {GbkFromUtf8("工具说明(反馈QQ") + ContactNumber + GbkFromUtf8(")："),
          GbkFromUtf8("更多精品辅助敬请关注：") + DownloadHostName,
          Hyphens(51),
          GbkFromUtf8("※切勿恶意使用,建议淡定爆屏!※"),
          Hyphens(51),
          GbkFromUtf8("本工具绝非修改内存等方式进行消除方块"),
          GbkFromUtf8("采用的方法为后台找图并且模拟点击的方法！"),
          Hyphens(51),
          GbkFromUtf8("本软件使用完全免费，没有任何后门和恶意代码"),
          GbkFromUtf8("由于涉及到QQ密码，请自己做好QQ安全保护，如设置密保"),
          GbkFromUtf8("使用软件清除的数据和作者无关，请自己备份"),
          GbkFromUtf8("采用此方法不会被QQ游戏检测到，并且不会封号,永久可用！"),
          Hyphens(52)};
}

std::vector<Text> HelpLines() {
  return {GbkFromUtf8("操作说明："),
          GbkFromUtf8("更多精品辅助敬请关注：") + DownloadHostName,
          Hyphens(72),
          GbkFromUtf8("※切勿恶意使用,建议淡定爆屏!※"),
          Hyphens(72),
          GbkFromUtf8("按过Home键没反应怎么办?"),
          GbkFromUtf8("问题1：请检查您的Home热键是否被占用。"),
          GbkFromUtf8("问题2：打开QQ管家，把本工具的整个目录都添加进白名单即可!"),
          Hyphens(72),
          GbkFromUtf8("按Home键以后消除一了一部分，再按就不消除了"),
          GbkFromUtf8("方法1：按的快等原因，秒杀一部分以后会有道具,点换位技能后再按Home即可"),
          GbkFromUtf8("方法2：重启本软件，这个方法屡试不爽......"),
          Hyphens(72),
          GbkFromUtf8("本工具原理就是模拟点击，所以不会出现不能使用的状况,如果有其他问题"),
          GbkFromUtf8("请您联系我QQ") + ContactNumber + GbkFromUtf8(" 进行反馈！"),
          Hyphens(72)};
}

TEST(Notices, TextsAreTheirLinesJoinedByCrLfWithoutAClosingBreak) {
  const struct {
    const char* name;
    Text text;
    std::vector<Text> lines;
  } cases[] = {
      {"welcome", WelcomeNoticeText(), WelcomeLines()},
      {"help", HelpNoticeText(), HelpLines()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<Text> lines = LinesOf(c.text);
    ASSERT_EQ(lines.size(), c.lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], c.lines[i]) << "line " << i + 1;
    EXPECT_NE(c.text.substr(c.text.size() - 2), "\r\n");
    for (const Text& line : lines) EXPECT_EQ(line.find('\n'), Text::npos) << "a lone line feed";
  }
}

TEST(Notices, TheMakersValuesAreFilledIn) {
  EXPECT_FALSE(Text(DownloadHostName).empty());
  const Text number = ContactNumber;
  ASSERT_FALSE(number.empty());
  EXPECT_EQ(number.find_first_not_of("0123456789"), Text::npos) << "an account number";
}

TEST(Notices, TheWelcomeNoticeIsAWarningBoxWithOneConfirmButtonOwnedByItsWindow) {
  ASSERT_EQ(InitToolkitModule(), 0);
  const HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
  ASSERT_NE(owner, nullptr);
  NoticeCloser closer(FailTheTest);
  ShowWelcomeNotice(owner);
  ASSERT_EQ(closer.seen().size(), 1u) << "returns only once its notice was closed";
  const SeenNotice& notice = closer.seen()[0];
  EXPECT_FALSE(IsWindow(notice.window));
  EXPECT_EQ(notice.owner, owner);
  EXPECT_EQ(notice.caption, NoticeCaption());
  EXPECT_EQ(notice.text, WelcomeNoticeText());
  EXPECT_EQ(notice.iconType, 48);
  EXPECT_EQ(notice.buttons, std::vector<Text>{GbkFromUtf8("确认")});
  DestroyWindow(owner);
}

// Every line of the text is drawn in its own row band, and its ink ends where the line's own
// text ends: no line is lost, and no line break is drawn as a glyph.
TEST_F(NoticePictures, EveryLineIsDrawnAndNoneEndsInABreakGlyph) {
  for (std::size_t i = 0; i < std::size(noticeCases); ++i) {
    const NoticeCase& notice = noticeCases[i];
    SCOPED_TRACE(notice.name);
    const NoticePicture& picture = Shown(i);
    if (picture.pixels.empty()) continue;
    ASSERT_EQ(picture.lineWidths.size(), LinesOf(notice.text).size());
    const int left = static_cast<int>(picture.text.x) + 2;
    const int right = static_cast<int>(picture.text.x + picture.text.width) - 2;
    ASSERT_LE(picture.text.y + 2 + picture.lineHeight * picture.lineWidths.size(), picture.text.y + picture.text.height)
        << "the box holds every line";
    for (std::size_t line = 0; line < picture.lineWidths.size(); ++line) {
      const int top = static_cast<int>(picture.text.y + 2 + picture.lineHeight * line) + 1;
      const int bottom = static_cast<int>(picture.text.y + 2 + picture.lineHeight * (line + 1)) - 1;
      int inkPixels = 0;
      int lastInk = -1;
      for (int y = top; y < bottom; ++y) {
        // The strip under the text, just left of it, beside no icon.
        const double background = Luminance(picture.At(left - 5, y));
        for (int x = left; x < right; ++x) {
          if (Luminance(picture.At(x, y)) < background * 0.5) {
            ++inkPixels;
            lastInk = std::max(lastInk, x);
          }
        }
      }
      EXPECT_GE(inkPixels, 4) << "line " << line + 1 << " is not drawn";
      EXPECT_LE(lastInk, left + static_cast<int>(picture.lineWidths[line]) + 1)
          << "line " << line + 1 << " ends in a glyph beyond its text";
    }
  }
}

// The stretched bands of the background meet without a row of the skin colour between them.
TEST_F(NoticePictures, TheBackgroundBandsJoinWithoutASeam) {
  for (std::size_t i = 0; i < std::size(noticeCases); ++i) {
    const NoticeCase& notice = noticeCases[i];
    SCOPED_TRACE(notice.name);
    const NoticePicture& picture = Shown(i);
    if (picture.pixels.empty()) continue;
    // Columns beside the icon and right of the buttons; rows below the caption to the inner frame.
    for (int x : {static_cast<int>(picture.text.x) - 3, picture.width - 10}) {
      for (int y = 35; y < picture.height - 9; ++y) {
        // The strip is light everywhere; the blue skin colour beneath it has no red at all.
        ASSERT_GT(Red(picture.At(x, y)), 150) << "seam at (" << x << ", " << y << ")";
      }
    }
  }
}

// The close button's glyph stands out from the light strip it sits on.
TEST_F(NoticePictures, TheCloseGlyphReadsOnTheLightStrip) {
  for (std::size_t i = 0; i < std::size(noticeCases); ++i) {
    const NoticeCase& notice = noticeCases[i];
    SCOPED_TRACE(notice.name);
    const NoticePicture& picture = Shown(i);
    if (picture.pixels.empty()) continue;
    const RectF& button = picture.closeButton;
    const std::uint32_t background = picture.At(static_cast<int>(button.x) + 2, static_cast<int>(button.y + button.height) - 3);
    double best = 1;
    // Inside the button, clear of the frame lines that cross its edges.
    for (int y = static_cast<int>(button.y) + 4; y < static_cast<int>(button.y + button.height) - 4; ++y) {
      for (int x = static_cast<int>(button.x) + 4; x < static_cast<int>(button.x + button.width) - 4; ++x) {
        best = std::max(best, Contrast(picture.At(x, y), background));
      }
    }
    EXPECT_GE(best, 3.0) << "the glyph's strongest contrast to the strip; button at " << button.x << ", "
                         << button.y << ", " << button.width << " x " << button.height;
  }
}

}  // namespace
