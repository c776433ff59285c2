// Finding the game window: title fragments as GBK bytes, z-order, hidden windows, class and
// process criteria, and the lists the search is made from.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "assistant/gbk_matching.h"
#include "assistant/program_globals.h"
#include "assistant/window_search.h"
#include "runtime/win_handles.h"

namespace {

// Class of the windows the tests create. Its name in GBK is what the class-criterion and
// window-list checks compare against.
const wchar_t SearchClassName[] = L"TqSearchTestWindow";

// Titles carry the process id so that other test programs' windows never match.
Text Unique(const std::string& name) { return name + " " + std::to_string(GetCurrentProcessId()); }

// Later calls fail because the class is already registered, and that result is ignored, so any
// test can call this before creating windows.
void RegisterSearchClass() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = SearchClassName;
  RegisterClassW(&windowClass);
}

// Creates a non-activating popup at 900,700, hidden unless asked, with the GBK title converted to
// UTF-16. The check is an EXPECT, so a failure is reported and the null handle is still returned.
UniqueWindow CreateTitledWindow(const Text& gbkTitle, bool visible = false) {
  RegisterSearchClass();
  UniqueWindow window(CreateWindowExW(WS_EX_NOACTIVATE, SearchClassName, GbkToWide(gbkTitle).c_str(),
                                      WS_POPUP | (visible ? WS_VISIBLE : 0), 900, 700, 40, 40, nullptr, nullptr,
                                      GetModuleHandleW(nullptr), nullptr));
  EXPECT_TRUE(window) << gbkTitle;
  return window;
}

// Raises a window to the top of the z-order without moving, sizing or activating it. Tests use
// this to pick which of two matches the search meets first.
void BringToTop(HWND window) {
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// This program's file name, without its folder, in GBK. The process-name criterion and the process
// list are compared against it.
Text ThisExeName() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  const std::wstring full(path);
  return WideToGbk(full.substr(full.find_last_of(L"\\/") + 1));
}

// The helper is expected in the same folder as this test program.
std::wstring HelperPath() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring full(path);
  return full.substr(0, full.find_last_of(L"\\/") + 1) + L"window_owner_helper.exe";
}

// A child process that owns one hidden window with the given title.
class HelperProcess {
 public:
  // Both the path and the title are quoted so spaces survive. The title reaches the helper as its
  // first argument and becomes its window title.
  explicit HelperProcess(const Text& title) {
    std::wstring commandLine = L"\"" + HelperPath() + L"\" \"" + GbkToWide(title) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // If the process fails to start, info_ stays zeroed and window_ stays null, so the destructor
    // returns at once.
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info_)) {
      // Only the process handle is kept, to wait on the helper and to end it.
      CloseHandle(info_.hThread);
      // Wait until its window exists; the helper ends on its own should it never appear.
      for (int attempt = 0; attempt < 500 && !window_; ++attempt) {
        window_ = FindWindowW(L"TqWindowOwnerHelper", GbkToWide(title).c_str());
        if (!window_) Sleep(10);
      }
    }
  }
  // Closing the window ends the helper's message loop. If the helper has not exited within five
  // seconds it is terminated, so no helper outlives the test.
  ~HelperProcess() {
    if (!info_.hProcess) return;
    if (window_) PostMessageW(window_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(info_.hProcess, 5000) != WAIT_OBJECT_0) TerminateProcess(info_.hProcess, 1);
    CloseHandle(info_.hProcess);
  }
  HelperProcess(const HelperProcess&) = delete;
  HelperProcess& operator=(const HelperProcess&) = delete;
  HWND window() const { return window_; }
  // Returned as the int32 that the search and list records use, so the two compare directly.
  std::int32_t processId() const { return static_cast<std::int32_t>(info_.dwProcessId); }

 private:
  PROCESS_INFORMATION info_{};
  HWND window_ = nullptr;
};

}  // namespace

TEST(GbkMatchingTest, FragmentsMatchOnlyAtCharacterStarts) {
  struct Case {
    const char* name;
    Text text;
    Text fragment;
    bool contains;
  };
  // GbkFromUtf8 gives the GBK bytes the search works with, so the source can write fragments as
  // text.
  const Text game = GbkFromUtf8("连连看角色");
  // Matching runs over GBK characters, not bytes. A fragment counts only where it starts on a
  // character boundary, so bytes straddling two characters or a trail byte equal to an ASCII
  // letter do not match. Bytes compare exactly, so letter case matters, and an empty fragment is
  // found in any text.
  const Case cases[] = {
      {"the game title", GbkFromUtf8("QQ游戏 - 连连看角色版"), game, true},
      {"other text", GbkFromUtf8("连连看"), game, false},
      // 看角 is BF B4 BD C7: B4 BD spans two characters.
      {"bytes across two characters", GbkFromUtf8("看角"), Text("\xB4\xBD"), false},
      {"the same bytes as a character", Text("a\xB4\xBD"), Text("\xB4\xBD"), true},
      {"ASCII after a double-byte character", Text("\xC1\xAC" "A"), Text("A"), true},
      // C1 41 is one character whose second byte reads as 'A'.
      {"a trail byte that looks like ASCII", Text("\xC1\x41"), Text("A"), false},
      {"letter case", Text("Tile Game"), Text("tile game"), false},
      {"empty fragment", Text("x"), Text(), true},
      {"fragment longer than the text", Text("ab"), Text("abc"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(GbkContains(c.text, c.fragment), c.contains) << c.name;
}

// A quote at the fragment's start anchors it to the title's start, and one at its end anchors it
// to the end; both together ask for the whole title. A quote inside stays plain text, as in t's'.
TEST(GbkMatchingTest, TitleIsSearchedBetweenQuotes) {
  struct Case {
    Text title, fragment;
    bool matches;
  };
  for (const Case& c : {Case{"Board", "'Board'", true}, Case{"Board", "'Bo", true}, Case{"Board", "rd'", true},
                        Case{"Board", "'oa", false}, Case{"Board", "Bo'", false}, Case{"", "''", true},
                        Case{"it's", "t's'", true}}) {
    EXPECT_EQ(TitleMatchesFragment(c.title, c.fragment), c.matches) << c.title << " / " << c.fragment;
  }
}

// Keeps at most maxBytes but never splits a double-byte character. With a, then C1 AC as one
// character, a limit of 2 keeps only a and 3 keeps both. A lone lead byte at the end stays.
TEST(GbkMatchingTest, TruncatesBetweenCharacters) {
  struct Case {
    Text text;
    std::size_t maxBytes;
    Text kept;
  };
  for (const Case& c : {Case{"abcdef", 4, "abcd"}, Case{"a\xC1\xAC" "b", 2, "a"}, Case{"a\xC1\xAC" "b", 3, "a\xC1\xAC"},
                        Case{"ab", 10, "ab"}, Case{"\xC1", 1, "\xC1"}, Case{"", 0, ""}}) {
    EXPECT_EQ(GbkTruncate(c.text, c.maxBytes), c.kept) << c.text << " / " << c.maxBytes;
  }
}

// Only A to Z are lowered, and only where they start a character. The trail byte 41 after C1
// stays, while the B after that pair becomes b.
TEST(GbkMatchingTest, LowerCasesAsciiLettersOnly) {
  struct Case {
    Text text, lower;
  };
  for (const Case& c : {Case{"GAME.EXE", "game.exe"}, Case{"MiXeD-09_Z", "mixed-09_z"},
                        Case{"\xC1\x41" "B", "\xC1\x41" "b"}, Case{"\xC1", "\xC1"}, Case{"", ""}}) {
    EXPECT_EQ(GbkAsciiLower(c.text), c.lower) << c.text;
  }
}

namespace {

// Counts WM_GETTEXT messages reaching the counting window, which shows whether the search asked
// for titles.
int titleRequests = 0;

LRESULT CALLBACK CountsTitleRequests(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETTEXT) ++titleRequests;
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

// Listing the windows asks each of this process's windows for its title.
TEST(WindowSearchTest, AllCriteriaEmptyGivesNoWindowWithoutListing) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = CountsTitleRequests;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"TqCountsTitleRequests";
  RegisterClassW(&windowClass);
  const UniqueWindow window(CreateWindowExW(0, windowClass.lpszClassName, L"counted", WS_POPUP, 0, 0, 10, 10,
                                            nullptr, nullptr, windowClass.hInstance, nullptr));
  ASSERT_TRUE(window);
  // Reset after the window is created, so only the searches below are counted.
  titleRequests = 0;
  EXPECT_EQ(FindWindowByProcessClassTitle(), NoGameWindow);
  EXPECT_EQ(FindWindowByProcessClassTitle({}, {}, {}), NoGameWindow);
  // With no process, class or fragment, the search returns NoGameWindow without asking any window
  // for its title.
  EXPECT_EQ(titleRequests, 0);
  EXPECT_EQ(FindWindowByProcessClassTitle({}, {}, Unique("no such title")), NoGameWindow);
  // A fragment alone makes the search list windows and read their titles, and the counting window
  // is among them.
  EXPECT_GT(titleRequests, 0);
}

TEST(WindowSearchTest, HigherWindowInZOrderWins) {
  const Text fragment = GbkFromUtf8("连连看角色") + Unique("z");
  // Both titles contain the fragment, so only their z-order decides which one the search returns.
  const UniqueWindow lower = CreateTitledWindow(GbkFromUtf8("第一 ") + fragment);
  const UniqueWindow upper = CreateTitledWindow(GbkFromUtf8("第二 ") + fragment + " 2");
  BringToTop(upper.get());
  // The window on top is found. After the lower one is raised, it is found in turn.
  EXPECT_EQ(FindWindowByProcessClassTitle({}, {}, fragment), upper.get());
  BringToTop(lower.get());
  EXPECT_EQ(FindWindowByProcessClassTitle({}, {}, fragment), lower.get());
}

TEST(WindowSearchTest, HiddenAndVisibleWindowsBothTakePart) {
  const Text title = Unique("hidden search");
  const UniqueWindow hidden = CreateTitledWindow(title);
  ASSERT_FALSE(IsWindowVisible(hidden.get()));
  // Hidden windows take part in the search, unlike the window list's default.
  EXPECT_EQ(FindWindowByProcessClassTitle({}, {}, title), hidden.get());
  const Text visibleTitle = Unique("visible search");
  const UniqueWindow visible = CreateTitledWindow(visibleTitle, true);
  EXPECT_EQ(FindWindowByProcessClassTitle({}, {}, visibleTitle), visible.get());
}

TEST(WindowSearchTest, TitleAndClassAreCaseSensitive) {
  const Text title = Unique("Case Title");
  const UniqueWindow window = CreateTitledWindow(title);
  const Text className = WideToGbk(SearchClassName);
  struct Case {
    const char* name;
    Text className, fragment;
    bool found;
  };
  // The title fragment and class name compare byte for byte. Quotes around the fragment ask for
  // the whole title, which this title is.
  const Case cases[] = {
      {"fragment as written", {}, title, true},
      {"fragment in small letters", {}, Unique("case title"), false},
      {"fragment with quotes at both ends", {}, "'" + title + "'", true},
      {"class and fragment", className, title, true},
      {"class in other letters", GbkAsciiLower(className), title, false},
      {"class of another kind", "Static", title, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindWindowByProcessClassTitle({}, c.className, c.fragment), c.found ? window.get() : NoGameWindow) << c.name;
}

TEST(WindowSearchTest, ProcessNameMatchesInAnyLetterCaseForTheOwningProcessOnly) {
  const Text ownTitle = Unique("own window");
  const Text helperTitle = Unique("helper window");
  const UniqueWindow own = CreateTitledWindow(ownTitle);
  // A second process with its own window, so the test can show the process criterion picks only
  // windows whose owning process has that name.
  HelperProcess helper(helperTitle);
  ASSERT_TRUE(helper.window());
  const Text ownExe = ThisExeName();
  Text upperOwnExe = ownExe;
  // Upper-cases the ASCII letters of this program's name to show the process name matches in any
  // letter case.
  for (char& c : upperOwnExe) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  struct Case {
    const char* name;
    Text process, fragment;
    HWND expected;
  };
  const Case cases[] = {
      {"own name in capitals", upperOwnExe, ownTitle, own.get()},
      {"own name, the helper's window", ownExe, helperTitle, NoGameWindow},
      {"helper's name, own window", "WINDOW_OWNER_HELPER.EXE", ownTitle, NoGameWindow},
      {"helper's name, its window", "Window_Owner_Helper.exe", helperTitle, helper.window()},
      {"a name no process has", "no-such-program.exe", ownTitle, NoGameWindow},
  };
  for (const Case& c : cases) EXPECT_EQ(FindWindowByProcessClassTitle(c.process, {}, c.fragment), c.expected) << c.name;
}

TEST(WindowListTest, ListsHiddenWindowsOnlyWhenAskedWithTheirDetails) {
  const Text title = GbkFromUtf8("列表 ") + Unique("list");
  const UniqueWindow window = CreateTitledWindow(title);
  // A fresh session may show no window at all: this one the visible-only list must hold.
  const UniqueWindow shown = CreateTitledWindow(Unique("shown list"), true);
  ASSERT_TRUE(IsWindowVisible(shown.get()));
  auto find = [&](const std::vector<WindowInfo>& list, HWND wanted) {
    return std::find_if(list.begin(), list.end(), [&](const WindowInfo& info) { return info.window == wanted; });
  };
  // Starts with two empty entries. The call must replace them, and its result equals the list's
  // new size.
  std::vector<WindowInfo> list{WindowInfo{}, WindowInfo{}};
  // Without the second argument, only visible windows are listed.
  const int visibleCount = ListTopLevelWindows(list);
  EXPECT_EQ(visibleCount, static_cast<int>(list.size()));
  EXPECT_TRUE(find(list, window.get()) == list.end()) << "the hidden window is left out";
  EXPECT_TRUE(find(list, shown.get()) != list.end()) << "the shown window is listed";
  // Windows of other processes (tests running beside this one) may be hidden or gone by now;
  // this thread's windows hold still.
  for (const WindowInfo& info : list)
    if (info.threadId == static_cast<std::int32_t>(GetCurrentThreadId())) EXPECT_TRUE(IsWindowVisible(info.window));
  // false asks for hidden windows too. The same list is filled again, and its size must equal the
  // new count.
  const int allCount = ListTopLevelWindows(list, false);
  EXPECT_EQ(allCount, static_cast<int>(list.size()));
  EXPECT_TRUE(find(list, shown.get()) != list.end()) << "the shown window is listed with the hidden ones";
  const auto found = find(list, window.get());
  ASSERT_NE(found, list.end());
  // Each entry carries the title and class in GBK, and the owning process and thread ids.
  EXPECT_EQ(found->title, title);
  EXPECT_EQ(found->className, WideToGbk(SearchClassName));
  EXPECT_EQ(found->processId, static_cast<std::int32_t>(GetCurrentProcessId()));
  EXPECT_EQ(found->threadId, static_cast<std::int32_t>(GetCurrentThreadId()));
}

namespace {

// Destroys its window as soon as its title is asked for, so the search meets a window that
// vanishes between listing and reading.
LRESULT CALLBACK GoneWhenAskedForTitle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETTEXT) {
    DestroyWindow(window);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

TEST(WindowSearchTest, WindowThatGoesAwayMeanwhileHidesNothingBelowIt) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = GoneWhenAskedForTitle;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"TqGoneWhenAskedForTitle";
  RegisterClassW(&windowClass);
  const Text title = Unique("below a leaving window");
  const UniqueWindow target = CreateTitledWindow(title);
  const HWND leaving = CreateWindowExW(0, windowClass.lpszClassName, L"leaving", WS_POPUP, 0, 0, 10, 10, nullptr,
                                       nullptr, windowClass.hInstance, nullptr);
  ASSERT_TRUE(leaving);
  BringToTop(target.get());
  // The leaving window sits above the target, so the search reaches it first and must go on to the
  // target below.
  BringToTop(leaving);
  EXPECT_EQ(FindWindowByProcessClassTitle({}, {}, title), target.get());
  // Shows the search did ask the leaving window for its title, which destroyed it.
  EXPECT_FALSE(IsWindow(leaving));
}

TEST(WindowListTest, LongTitlesKeep254BytesOfWholeCharacters) {
  struct Case {
    const char* name;
    Text title;
    std::size_t keptBytes;
  };
  // 300 ASCII bytes after the unique part. The listed title stops at 254 bytes.
  const Text ascii = Unique("long") + std::string(300, 'x');
  Text chinese = Unique("long") + " ";  // an odd number of ASCII bytes before the double-byte ones
  // With an odd number of ASCII bytes, a cut at 254 would fall inside a double-byte character.
  // That character is dropped, which keeps 253 bytes.
  if (chinese.size() % 2 == 0) chinese += "-";
  while (chinese.size() < 300) chinese += GbkFromUtf8("连");
  const Case cases[] = {{"ASCII", ascii, 254}, {"double-byte characters", chinese, 253}};
  for (const Case& c : cases) {
    const UniqueWindow window = CreateTitledWindow(c.title);
    std::vector<WindowInfo> list;
    // The test window is created hidden, so hidden windows must be listed too.
    ListTopLevelWindows(list, false);
    const auto found = std::find_if(list.begin(), list.end(), [&](const WindowInfo& info) { return info.window == window.get(); });
    ASSERT_NE(found, list.end()) << c.name;
    EXPECT_EQ(found->title, c.title.substr(0, c.keptBytes)) << c.name;
  }
}

TEST(ProcessListTest, ListsThisProcessAndItsChildWithParentAndPath) {
  HelperProcess helper(Unique("process list"));
  ASSERT_TRUE(helper.window());
  // Starts with one empty entry. ListProcesses replaces the contents and returns the new count.
  std::vector<ProcessInfo> list{ProcessInfo{}};
  const int count = ListProcesses(list);
  EXPECT_EQ(count, static_cast<int>(list.size()));
  auto find = [&](std::int32_t id) {
    return std::find_if(list.begin(), list.end(), [&](const ProcessInfo& p) { return p.processId == id; });
  };
  const auto own = find(static_cast<std::int32_t>(GetCurrentProcessId()));
  ASSERT_NE(own, list.end());
  EXPECT_EQ(own->exeName, ThisExeName());
  // Without the second argument, no image path is filled in.
  EXPECT_TRUE(own->exePath.empty());
  const auto child = find(helper.processId());
  ASSERT_NE(child, list.end());
  EXPECT_EQ(GbkAsciiLower(child->exeName), "window_owner_helper.exe");
  // The helper's parent is this process, which started it.
  EXPECT_EQ(child->parentProcessId, static_cast<std::int32_t>(GetCurrentProcessId()));
  for (const ProcessInfo& process : list) EXPECT_NE(process.processId, 0);

  // true asks for image paths. These are compared after lowering ASCII letters, so a difference in
  // letter case alone does not fail the test.
  ListProcesses(list, true);
  const auto withPath = find(static_cast<std::int32_t>(GetCurrentProcessId()));
  ASSERT_NE(withPath, list.end());
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  EXPECT_EQ(GbkAsciiLower(withPath->exePath), GbkAsciiLower(WideToGbk(path)));
  // GetProcessImagePath gives the same path for another process, looked up by its id.
  EXPECT_EQ(GbkAsciiLower(GetProcessImagePath(helper.processId())), GbkAsciiLower(WideToGbk(HelperPath())));
}

TEST(ProcessListTest, ImagePathOfNoProcessIsEmpty) {
  // An id no process is expected to have gives an empty path, not an error.
  EXPECT_TRUE(GetProcessImagePath(0x7FFFFFF0).empty());
}
