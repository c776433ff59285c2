// Whole popup menus under Wine: the window a menu opens, its items, the cascade of sub-menus,
// commands reaching the owner, and the loop's end. Each test drives the open menu from a
// thread timer, which the menu's own loop dispatches.
#include <windows.h>

#include <gtest/gtest.h>

#include <concepts>
#include <functional>
#include <vector>

#include "tests/toolkit/controls/control_pixels.h"
#include "tests/toolkit/host/host_fixture.h"
#include "toolkit/core/dui_window.h"
#include "toolkit/core/live_objects.h"
#include "toolkit/startup/toolkit_startup.h"
#include "toolkit/menu/dui_menu_item.h"
#include "toolkit/menu/dui_menu_window.h"
#include "toolkit/menu/dui_popup_menu.h"

namespace {

// The period of the thread timer that runs one script step per tick.
constexpr UINT StepPeriodMs = 30;
// How long a WaitUntil step may keep the script waiting before the test fails.
constexpr ULONGLONG WaitLimitMs = 10000;

// One step of a script: an action, or a wait that holds the script until its condition holds.
// A wait that runs out of time fails the test, says what never came and ends the script.
struct MenuStep {
  // Implicit on purpose, so a bare lambda in a braced list of steps becomes an action step with no
  // condition.
  template <typename Action>
    requires std::invocable<Action>
  MenuStep(Action action) : run(std::move(action)) {}
  // Pairs a no-op action with a condition. Tick checks the condition before each run and runs the
  // action only once it holds.
  static MenuStep WaitUntil(std::function<bool()> condition, const char* what) {
    MenuStep step([] {});
    step.ready = std::move(condition);
    step.awaited = what;
    return step;
  }
  std::function<void()> run;
  std::function<bool()> ready;
  const char* awaited = "";
};

// Runs the steps one per timer tick. A step may open a menu whose own loop goes on running the
// later steps; a safety close ends every menu window left when the steps run out.
class MenuScript {
 public:
  // A thread timer with no window posts WM_TIMER to this thread's queue. Tick therefore runs only
  // inside a message loop on this thread, here the menu's own loop. The static pointer lets only
  // one script be live at a time.
  explicit MenuScript(std::vector<MenuStep> steps) : steps_(std::move(steps)) {
    current_ = this;
    timer_ = SetTimer(nullptr, 0, StepPeriodMs, &MenuScript::Tick);
  }
  // Clearing current_ makes any tick still in the queue return without touching the destroyed
  // script.
  ~MenuScript() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
  }
  // Counts the steps started, since next_ moves before each step runs. A step that ends the menu
  // still counts, and a timeout counts as all steps.
  std::size_t StepsRun() const { return next_; }

 private:
  // Each tick handles the next step. If a wait has not been met, it starts or checks the wait
  // clock and returns. Otherwise it moves on and runs the step.
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    MenuScript* script = current_;
    if (script == nullptr) return;
    if (script->next_ < script->steps_.size()) {
      const MenuStep& step = script->steps_[script->next_];
      if (step.ready && !step.ready()) {
        // A waitStartedAt_ of 0 means no wait is under way; the first unmet check starts the
        // clock.
        if (script->waitStartedAt_ == 0) script->waitStartedAt_ = GetTickCount64();
        if (GetTickCount64() - script->waitStartedAt_ < WaitLimitMs) return;
        ADD_FAILURE() << "waited " << WaitLimitMs << " ms for " << step.awaited << ", which never came";
        // Jumping past the last step ends the script. Later ticks then fall through to the
        // stray-window close, so the menu cannot hang.
        script->next_ = script->steps_.size();
        return;
      }
      script->waitStartedAt_ = 0;
      // The step count moves before the step runs. A step that opens a sub-menu blocks in that
      // menu's nested loop, whose ticks must run the following step rather than this one again.
      ++script->next_;
      step.run();
      return;
    }
    // Nothing left to do: close whatever menu is still open so the test cannot hang.
    if (HWND stray = FindWindowW(nullptr, L"Tq_DirectUI_Menu")) PostMessageW(stray, WM_CLOSE, 0, 0);
  }

  std::vector<MenuStep> steps_;
  std::size_t next_ = 0;
  ULONGLONG waitStartedAt_ = 0;
  UINT_PTR timer_ = 0;
  static inline MenuScript* current_ = nullptr;
};

// Finds a window by its title alone. It returns null once every menu window is gone.
HWND MenuWindow() { return FindWindowW(nullptr, L"Tq_DirectUI_Menu"); }

RECT WindowRectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

// Walks the host's sibling chain from its first control and keeps only menu items, in chain order.
// A window with no host gives an empty list.
std::vector<DuiMenuItem*> ItemsOf(HWND menuWindow) {
  std::vector<DuiMenuItem*> items;
  DuiHost* host = GetHostRef(menuWindow);
  if (host == nullptr) return items;
  for (DuiControl* control = host->firstControl; control != nullptr; control = control->nextSibling) {
    if (control->kind == DuiKindMenuItem) items.push_back(static_cast<DuiMenuItem*>(control));
  }
  return items;
}

// Opens the sub-menu of the top menu's item at anchorIndex, as its timer would after a click.
void OpenSubMenuOf(HWND topWindow, std::size_t anchorIndex) {
  DuiMenuItem* anchor = ItemsOf(topWindow)[anchorIndex];
  // The hovered control is set first because the item's timer event, dispatched next, checks it.
  GetHostRef(topWindow)->hoverControl = anchor;
  // The timer's wparam carries the item itself, as the menu's own timer does.
  DispatchControlEvent(anchor, DuiTimer, reinterpret_cast<WPARAM>(anchor), 0);
}

// Packs the control's centre as mouse-message coordinates, cut to whole pixels.
LPARAM CentreOf(const DuiControl* control) {
  return MAKELPARAM(static_cast<int>(control->rect.x + control->rect.width / 2),
                    static_cast<int>(control->rect.y + control->rect.height / 2));
}

// Counts the WM_COMMAND messages in the owner's log whose wparam is the given command id.
int CommandsSeen(const TestWindow& owner, WPARAM id) {
  int count = 0;
  for (const LoggedMessage& message : owner.log()) {
    count += message.message == WM_COMMAND && message.wparam == id ? 1 : 0;
  }
  return count;
}

class PopupMenuRunTest : public testing::Test {
 protected:
  // The font and the window class are set up once for the whole suite, before any menu opens.
  static void SetUpTestSuite() {
    EnsureDefaultFont();
    RegisterDuiWindowClass();
  }
  void TearDown() override {
    // Leave no quit message behind for the next test.
    MSG message;
    // Drains every WM_QUIT still queued, since the quit test hands one on to the outer loop.
    while (PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
  }

  // A fresh owner window for each test, which logs the messages it receives.
  TestWindow owner;
};

TEST_F(PopupMenuRunTest, AMenuAtAPointOpensThereWithItsItemsAndRunsUntilAChoice) {
  DuiPopupMenu menu;
  menu.SetWidth(1);
  // The last argument is the command id that reaches the owner as WM_COMMAND's wparam, as
  // CommandsSeen(owner, 101) checks below.
  menu.AddItem("&Copy", {}, 0, DuiMenuItemCommand, 1, 101);
  menu.AddItem("Paste", {}, DuiMenuValueDisabled, DuiMenuItemCommand, 1, 102);
  menu.AddItem("", {}, 0, DuiMenuItemSeparator);
  menu.AddItem("Select all", {}, DuiMenuValueChecked, DuiMenuItemCommand, 1, 103);
  RECT place{};
  LONG_PTR style = 0;
  LONG_PTR extendedStyle = 0;
  std::vector<int> kinds;
  std::vector<int> disabled;
  HANDLE flags = nullptr;
  HANDLE top = nullptr;
  HWND seenOwner = nullptr;
  HWND opened = nullptr;
  MenuScript script({[&] {
    opened = MenuWindow();
    ASSERT_NE(opened, nullptr);
    place = WindowRectOf(opened);
    style = GetWindowLongPtrW(opened, GWL_STYLE);
    extendedStyle = GetWindowLongPtrW(opened, GWL_EXSTYLE);
    flags = GetPropA(opened, WindowFlagsProperty);
    top = GetPropA(opened, PopupHostProperty);
    seenOwner = GetWindow(opened, GW_OWNER);
    for (DuiMenuItem* item : ItemsOf(opened)) {
      kinds.push_back(item->data.kind);
      disabled.push_back(item->disabled);
    }
    // Choosing the first item ends the menu.
    DispatchControlEvent(ItemsOf(opened).front(), DuiClick, 0, 0);
  }});
  // PopupAt blocks in the menu's loop, and the script's single step runs inside it. By the time
  // the checks below run, the menu has ended.
  menu.PopupAt(owner.get(), 300, 200);

  EXPECT_EQ(script.StepsRun(), 1u);
  EXPECT_EQ(place.left, 300);
  EXPECT_EQ(place.top, 200);
  EXPECT_EQ(place.right - place.left, 50) << "a fixed width below 50 counts as 50";
  // Three commands at 22 each, one separator at 3 and the 16-pixel frame make 88.
  EXPECT_EQ(place.bottom - place.top, 3 * 22 + 3 + 16);
  EXPECT_EQ(style & (WS_POPUP | WS_SYSMENU), WS_POPUP);
  EXPECT_NE(extendedStyle & WS_EX_TOPMOST, 0);
  EXPECT_NE(extendedStyle & WS_EX_TOOLWINDOW, 0);
  EXPECT_NE(extendedStyle & WS_EX_LAYERED, 0);
  EXPECT_EQ(reinterpret_cast<INT_PTR>(flags), PopupMenuWindowFlags);
  EXPECT_EQ(top, opened) << "the top menu names itself";
  EXPECT_EQ(seenOwner, owner.get());
  EXPECT_EQ(kinds, (std::vector<int>{0, 0, 1, 0}));
  EXPECT_EQ(disabled, (std::vector<int>{0, 1, 0, 0}));
  EXPECT_EQ(CommandsSeen(owner, 101), 1);
  EXPECT_FALSE(IsWindow(opened)) << "the window is gone when PopupAt returns";
}

TEST_F(PopupMenuRunTest, TheMenuWindowShowsItsPanelAndTheHoveredItemHighlighted) {
  DuiPopupMenu menu;
  menu.AddItem("First");
  menu.AddItem("Second");
  std::uint32_t corner = 0;
  std::uint32_t column = 0;
  std::uint32_t hovered = 0;
  std::uint32_t other = 0;
  // The hover is sent in its own step, so the menu has redrawn before the next step reads its back
  // buffer.
  MenuScript script({[&] {
                       HWND opened = MenuWindow();
                       SendMessageW(opened, WM_MOUSEMOVE, 0, CentreOf(ItemsOf(opened)[1]));
                     },
                     [&] {
                       HWND opened = MenuWindow();
                       const DuiHost& host = *GetHostRef(opened);
                       const std::vector<DuiMenuItem*> items = ItemsOf(opened);
                       corner = BackBufferPixel(host, 1, 1);
                       column = BackBufferPixel(host, 20, static_cast<int>(items[0]->rect.y) + 11);
                       // Left of the text, inside the item's face.
                       hovered = BackBufferPixel(host, 34, static_cast<int>(items[1]->rect.y) + 11);
                       // The same x in the first, unhovered item, for comparison with the hovered
                       // second item.
                       other = BackBufferPixel(host, 34, static_cast<int>(items[0]->rect.y) + 11);
                       PostMessageW(opened, WM_CLOSE, 0, 0);
                     }});
  menu.PopupAt(owner.get(), 100, 100);
  EXPECT_EQ(Channel(corner, 24), 0) << "outside the rings the window is see-through";
  EXPECT_GT(Channel(column, 0), Channel(column, 16)) << "the icon column is pale blue";
  EXPECT_GT(Channel(column, 24), 200);
  EXPECT_GT(Channel(hovered, 0), Channel(hovered, 16) + 60) << "the hovered item is blue";
  EXPECT_GT(Channel(other, 16), 200) << "the other item shows the white panel";
}

// Index 1 names the menu's only item, so item indices start at 1 here. The first step changes the
// record while the menu is open. The open window still shows the old text, while the menu itself
// returns the new one.
TEST_F(PopupMenuRunTest, TheOpenMenuWorksOnCopiesOfTheRecords) {
  DuiPopupMenu menu;
  menu.AddItem("before");
  Text shown;
  MenuScript script({[&] { menu.ItemText(1, Text("after")); },
                     [&] {
                       shown = ItemsOf(MenuWindow()).front()->data.text;
                       PostMessageW(MenuWindow(), WM_CLOSE, 0, 0);
                     }});
  menu.PopupAt(owner.get(), 100, 100);
  EXPECT_EQ(shown, "before");
  EXPECT_EQ(menu.ItemText(1), "after");
}

TEST_F(PopupMenuRunTest, ASubMenuOpensBesideItsItemAndACommandThereClosesTheCascade) {
  DuiPopupMenu sub;
  sub.SetWidth(300);  // ignored: a sub-menu is as wide as its texts
  sub.AddItem("Deep", {}, 0, DuiMenuItemCommand, 1, 202);
  DuiPopupMenu menu;
  menu.AddItem("First", {}, 0, DuiMenuItemCommand, 1, 201);
  // Passing &sub links the item to that menu, so sub must outlive the open cascade.
  menu.AddItem("More", {}, 0, DuiMenuItemSubMenu, 0, &sub);
  HWND topWindow = nullptr;
  HWND subWindow = nullptr;
  RECT topRect{};
  RECT subRect{};
  RectF anchorRect;
  HANDLE subTop = nullptr;
  HANDLE active = nullptr;
  DuiMenuItem* anchor = nullptr;
  int subMenuWidthAlone = 0;
  int subCloseAnimation = -1;
  MenuScript script(
      {[&] {
         topWindow = MenuWindow();
         ASSERT_NE(topWindow, nullptr);
         topRect = WindowRectOf(topWindow);
         anchor = ItemsOf(topWindow)[1];
         anchorRect = anchor->rect;
         // As after a click: the item is the hovered one when its timer fires.
         GetHostRef(topWindow)->hoverControl = anchor;
         DispatchControlEvent(anchor, DuiTimer, reinterpret_cast<WPARAM>(anchor), 0);
       },
       [&] {
         // The top window's sub property holds the handle of the open sub-menu window.
         subWindow = reinterpret_cast<HWND>(GetPropA(topWindow, PopupSubProperty));
         ASSERT_TRUE(IsWindow(subWindow));
         subRect = WindowRectOf(subWindow);
         subTop = GetPropA(subWindow, PopupHostProperty);
         active = GetPropA(topWindow, PopupActiveProperty);
         subMenuWidthAlone = subRect.right - subRect.left;
         subCloseAnimation = GetHostRef(subWindow)->closeAnimation;
         // The click runs command 202, which ends the whole cascade, both the sub-menu's loop and
         // the top menu's.
         DispatchControlEvent(ItemsOf(subWindow).front(), DuiClick, 0, 0);
       }});
  menu.PopupAt(owner.get(), 100, 100);

  EXPECT_EQ(script.StepsRun(), 2u);
  EXPECT_EQ(subTop, topWindow) << "every window of the cascade names the top menu";
  EXPECT_EQ(active, anchor);
  // These match PlaceSubMenu: the parent's right minus 10, and the parent's top plus the item's y
  // minus 7.
  EXPECT_EQ(subRect.left, topRect.right - 10);
  EXPECT_EQ(subRect.top, topRect.top + static_cast<int>(anchorRect.y) - 7);
  EXPECT_LT(subMenuWidthAlone, 300);
  EXPECT_EQ(subCloseAnimation, DuiMenuAnimationLeft) << "opened to the right, it closes with type 4";
  EXPECT_EQ(CommandsSeen(owner, 202), 1);
  EXPECT_FALSE(IsWindow(subWindow));
  EXPECT_FALSE(IsWindow(topWindow));
}

// The first step's timer dispatch blocks in the sub-menu's nested loop, and step two runs inside
// that loop. When the sub-menu closes, control returns to the rest of step one, which checks the
// top window. Step three then closes the top menu.
TEST_F(PopupMenuRunTest, ClosingASubMenuLeavesTheMenuAboveItOpen) {
  DuiPopupMenu sub;
  sub.AddItem("Deep");
  DuiPopupMenu menu;
  menu.AddItem("More", {}, 0, DuiMenuItemSubMenu, 0, &sub);
  HWND topWindow = nullptr;
  bool topOpenAfterSubClosed = false;
  MenuScript script({[&] {
                       topWindow = MenuWindow();
                       DuiMenuItem* anchor = ItemsOf(topWindow).front();
                       GetHostRef(topWindow)->hoverControl = anchor;
                       DispatchControlEvent(anchor, DuiTimer, reinterpret_cast<WPARAM>(anchor), 0);
                       // Back here only when the sub-menu's loop has ended.
                       topOpenAfterSubClosed = IsWindow(topWindow) && IsWindowVisible(topWindow);
                     },
                     [&] {
                       HWND subWindow = reinterpret_cast<HWND>(GetPropA(topWindow, PopupSubProperty));
                       PostMessageW(subWindow, WM_CLOSE, 0, 0);
                     },
                     [&] { PostMessageW(topWindow, WM_CLOSE, 0, 0); }});
  menu.PopupAt(owner.get(), 100, 100);
  EXPECT_TRUE(topOpenAfterSubClosed);
  EXPECT_EQ(script.StepsRun(), 3u);
}

TEST_F(PopupMenuRunTest, ASubMenuWithoutAFocusedAnchorOpensNothing) {
  DuiPopupMenu sub;
  sub.AddItem("Deep");
  DuiPopupMenu menu;
  menu.AddItem("Plain");
  bool subOpened = true;
  MenuScript script({[&] {
    HWND topWindow = MenuWindow();
    // With no focused control, PopupAsSubMenu has no anchor to open beside and opens no window.
    GetHostRef(topWindow)->focusedControl = nullptr;
    sub.PopupAsSubMenu(topWindow);  // returns at once
    subOpened = GetPropA(topWindow, PopupSubProperty) != nullptr;
    PostMessageW(topWindow, WM_CLOSE, 0, 0);
  }});
  menu.PopupAt(owner.get(), 100, 100);
  EXPECT_FALSE(subOpened);
}

// An empty menu with width 80 still opens: the width is 80, and the height is only the 16-pixel
// frame.
TEST_F(PopupMenuRunTest, AnEmptyMenuWithAFixedWidthShowsOnlyItsPanel) {
  DuiPopupMenu menu;
  menu.SetWidth(80);
  RECT place{};
  MenuScript script({[&] {
    place = WindowRectOf(MenuWindow());
    PostMessageW(MenuWindow(), WM_CLOSE, 0, 0);
  }});
  menu.PopupAt(owner.get(), 100, 100);
  EXPECT_EQ(place.right - place.left, 80);
  EXPECT_EQ(place.bottom - place.top, 16);
}

TEST_F(PopupMenuRunTest, AnEmptyMenuWithoutAFixedWidthOpensNothing) {
  DuiPopupMenu menu;
  MenuScript script({[] {}});
  // No window opens and no loop runs, so the timer never fires and no step runs.
  menu.PopupAt(owner.get(), 100, 100);  // returns at once
  EXPECT_EQ(script.StepsRun(), 0u);
  EXPECT_EQ(MenuWindow(), nullptr);
}

// Each key goes to the open menu on a step of its own; a last step closes a menu the keys left
// open, so the steps run say whether the keys closed it.
TEST_F(PopupMenuRunTest, KeysRunTheItemOfTheirAcceleratorOrCloseTheMenu) {
  // Each case lists its items, the keys sent to the menu, the routines those keys ran, and the
  // steps started. A key that closes the menu keeps the final close step from running.
  struct Item {
    const char* text;
    int value;
  };
  const struct {
    const char* name;
    std::vector<Item> items;
    std::vector<WPARAM> keys;
    std::vector<Text> itemsRun;
    std::size_t stepsRun;
  } cases[] = {
      {"the accelerator key alone clicks its item", {{"Open", 0}, {"&Copy", 0}}, {'C'}, {"&Copy"}, 1},
      {"a disabled item's accelerator does nothing", {{"&Copy", DuiMenuValueDisabled}}, {'C'}, {}, 2},
      // F1 is 0x70, the code of 'p'; F10 is 0x79, 'y'.
      {"function keys run no item", {{"&Paste", 0}, {"&Yes", 0}}, {VK_F1, VK_F10}, {}, 3},
      {"escape closes the menu", {{"Open", 0}}, {VK_ESCAPE}, {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Text> itemsRun;
    DuiPopupMenu menu;
    for (const Item& item : c.items) {
      const Text text = item.text;
      // Each routine records its own item's text, kept by value so the lambda does not depend on
      // the loop variable. A WM_COMMAND id is replaced by a routine.
      menu.AddItem(text, {}, item.value, DuiMenuItemCommand, 0,
                   DuiMenuCommand(std::function<void()>([&itemsRun, text] { itemsRun.push_back(text); })));
    }
    std::vector<MenuStep> steps;
    // SendMessageW delivers the key at once, inside the step, so its effect is settled before the
    // next tick.
    for (WPARAM key : c.keys) steps.emplace_back([key] { SendMessageW(MenuWindow(), WM_KEYDOWN, key, 0); });
    steps.emplace_back([] { PostMessageW(MenuWindow(), WM_CLOSE, 0, 0); });
    // The script lives for one case only. Its destructor clears current_ before the next case
    // builds its own.
    MenuScript script(std::move(steps));
    menu.PopupAt(owner.get(), 100, 100);
    EXPECT_EQ(itemsRun, c.itemsRun);
    EXPECT_EQ(script.StepsRun(), c.stepsRun);
    EXPECT_EQ(MenuWindow(), nullptr);
  }
}

TEST_F(PopupMenuRunTest, ActivatingAWindowOutsideTheCascadeClosesIt) {
  // The owner is shown without being activated, so SetForegroundWindow later switches activation
  // away from the cascade.
  ShowWindow(owner.get(), SW_SHOWNOACTIVATE);
  DuiPopupMenu sub;
  sub.AddItem("Deep");
  DuiPopupMenu menu;
  menu.AddItem("More", {}, 0, DuiMenuItemSubMenu, 0, &sub);
  HWND topWindow = nullptr;
  MenuScript script({[&] {
                       topWindow = MenuWindow();
                       OpenSubMenuOf(topWindow, 0);
                     },
                     [&] { SetForegroundWindow(owner.get()); },
                     // Reached only when the activation left the menus open.
                     [&] { PostMessageW(topWindow, WM_CLOSE, 0, 0); }});
  menu.PopupAt(owner.get(), 100, 100);
  // Activating the owner closes the whole cascade, so the third step never runs.
  EXPECT_EQ(script.StepsRun(), 2u);
}

// Gives null both when no sub property is set and when the stored handle no longer names a window.
HWND OpenSubMenuWindow(HWND topWindow) {
  HWND sub = reinterpret_cast<HWND>(GetPropA(topWindow, PopupSubProperty));
  return IsWindow(sub) ? sub : nullptr;
}

// A top menu whose second item opens a one-item sub-menu.
class PopupCascadeTest : public PopupMenuRunTest {
 protected:
  // "More" is the second item, index 1 in ItemsOf, and opens sub.
  void SetUp() override {
    sub.AddItem("Deep");
    menu.AddItem("First");
    menu.AddItem("More", {}, 0, DuiMenuItemSubMenu, 0, &sub);
  }
  DuiPopupMenu sub;
  DuiPopupMenu menu;
};

TEST_F(PopupCascadeTest, TheMouseRestingOnASubMenuItemOpensItsSubMenu) {
  HWND topWindow = nullptr;
  DuiMenuItem* anchor = nullptr;
  HANDLE active = nullptr;
  MenuScript script({[&] {
                       topWindow = MenuWindow();
                       anchor = ItemsOf(topWindow)[1];
                       // Only a mouse move is sent. The sub-menu opens later, from the item's own
                       // timer, which the wait step polls for.
                       SendMessageW(topWindow, WM_MOUSEMOVE, 0, CentreOf(anchor));
                     },
                     MenuStep::WaitUntil([&] { return OpenSubMenuWindow(topWindow) != nullptr; },
                                         "the sub-menu to open"),
                     [&] {
                       active = GetPropA(topWindow, PopupActiveProperty);
                       PostMessageW(topWindow, WM_CLOSE, 0, 0);
                     }});
  menu.PopupAt(owner.get(), 100, 100);
  EXPECT_EQ(script.StepsRun(), 3u);
  EXPECT_EQ(active, anchor);
}

TEST_F(PopupMenuRunTest, AClickOnASubMenuItemOpensItsSubMenu) {
  DuiPopupMenu sub;
  sub.AddItem("Deep", {}, 0, DuiMenuItemCommand, 1, 501);
  DuiPopupMenu menu;
  menu.AddItem("More", {}, 0, DuiMenuItemSubMenu, 0, &sub);
  HWND topWindow = nullptr;
  MenuScript script({[&] {
                       topWindow = MenuWindow();
                       const LPARAM point = CentreOf(ItemsOf(topWindow)[0]);
                       // A full press and release at the item's centre opens its sub-menu, as
                       // hovering does.
                       SendMessageW(topWindow, WM_LBUTTONDOWN, MK_LBUTTON, point);
                       SendMessageW(topWindow, WM_LBUTTONUP, 0, point);
                     },
                     MenuStep::WaitUntil([&] { return OpenSubMenuWindow(topWindow) != nullptr; },
                                         "the sub-menu to open"),
                     [&] {
                       HWND subWindow = OpenSubMenuWindow(topWindow);
                       const LPARAM point = CentreOf(ItemsOf(subWindow)[0]);
                       SendMessageW(subWindow, WM_LBUTTONDOWN, MK_LBUTTON, point);
                       // This click chooses command 501 and ends the cascade, so three steps run
                       // in all.
                       SendMessageW(subWindow, WM_LBUTTONUP, 0, point);
                     }});
  menu.PopupAt(owner.get(), 100, 100);
  EXPECT_EQ(script.StepsRun(), 3u);
  EXPECT_EQ(CommandsSeen(owner, 501), 1) << "a click in the sub-menu chose its command";
}

// Step one blocks in the sub-menu's loop. There, the first item's timer fires with the cursor at
// (2, 2), away from the sub-menu, and closes only the sub-menu. Step one then resumes, the top
// window is still open, and step three closes it.
TEST_F(PopupCascadeTest, AnotherItemsTimerClosesTheOpenSubMenuWhenTheCursorIsElsewhere) {
  HWND topWindow = nullptr;
  HWND subWindow = nullptr;
  bool topStillOpen = false;
  MenuScript script({[&] {
                       topWindow = MenuWindow();
                       OpenSubMenuOf(topWindow, 1);
                       topStillOpen = IsWindow(topWindow) != 0;
                     },
                     [&] {
                       subWindow = reinterpret_cast<HWND>(GetPropA(topWindow, PopupSubProperty));
                       ASSERT_TRUE(SetCursorPos(2, 2));
                       DuiMenuItem* first = ItemsOf(topWindow)[0];
                       DispatchControlEvent(first, DuiTimer, reinterpret_cast<WPARAM>(first), 0);
                     },
                     [&] { PostMessageW(topWindow, WM_CLOSE, 0, 0); }});
  menu.PopupAt(owner.get(), 100, 100);
  EXPECT_TRUE(topStillOpen) << "only the sub-menu was closed";
  EXPECT_EQ(script.StepsRun(), 3u);
  EXPECT_FALSE(IsWindow(subWindow));
}

// This time the cursor rests inside the sub-menu when the first item's timer fires. The sub-menu
// stays open, and the top menu's focus returns to the item that opened it.
TEST_F(PopupCascadeTest, TheSubMenuStaysWhileTheCursorIsInItAndItsItemIsHighlightedAgain) {
  HWND topWindow = nullptr;
  bool subOpenAfterTimer = false;
  DuiControl* focusAfterTimer = nullptr;
  DuiMenuItem* anchor = nullptr;
  MenuScript script({[&] {
                       topWindow = MenuWindow();
                       anchor = ItemsOf(topWindow)[1];
                       OpenSubMenuOf(topWindow, 1);
                     },
                     [&] {
                       HWND subWindow = reinterpret_cast<HWND>(GetPropA(topWindow, PopupSubProperty));
                       // On screen however its show animation went: the cursor has to find it.
                       ShowWindow(subWindow, SW_SHOWNOACTIVATE);
                       const RECT rect = WindowRectOf(subWindow);
                       ASSERT_TRUE(SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
                       DuiHost* topHost = GetHostRef(topWindow);
                       DuiMenuItem* first = ItemsOf(topWindow)[0];
                       topHost->focusedControl = nullptr;  // as after the mouse crossed the first item
                       DispatchControlEvent(first, DuiTimer, reinterpret_cast<WPARAM>(first), 0);
                       subOpenAfterTimer = IsWindow(subWindow) && IsWindowVisible(subWindow);
                       focusAfterTimer = topHost->focusedControl;
                       PostMessageW(topWindow, WM_CLOSE, 0, 0);
                     }});
  menu.PopupAt(owner.get(), 100, 100);
  EXPECT_TRUE(subOpenAfterTimer);
  EXPECT_EQ(focusAfterTimer, anchor);
}

// The quit code 7 is posted from inside the menu's loop. It ends the menu and is left queued for
// the outer loop, where the test finds it with the same code.
TEST_F(PopupMenuRunTest, AQuitMessageEndsTheMenuAndIsPassedOnToTheOuterLoop) {
  DuiPopupMenu menu;
  menu.AddItem("Open");
  HWND opened = nullptr;
  MenuScript script({[&] {
    opened = MenuWindow();
    PostQuitMessage(7);
  }});
  menu.PopupAt(owner.get(), 100, 100);
  EXPECT_FALSE(IsWindow(opened)) << "the window does not outlive its host";
  MSG message;
  ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(message.wParam, 7u);
}

TEST_F(PopupMenuRunTest, TheOwnersControlUnderTheCursorTakesTheFocusAndTravelsWithTheCommand) {
  DuiHost ownerHost;
  // The owner gets a host and a 300 by 200 control filling its corner, so the cursor at (50, 50)
  // inside the owner lands on that control.
  ASSERT_EQ(ownerHost.Attach(owner.get(), PlainWhiteHost()), 1);
  PlainControl target;
  ASSERT_TRUE(target.CreateFilled(owner.get(), RectF{0, 0, 300, 200}, OpaqueWhite));
  const RECT ownerRect = WindowRectOf(owner.get());
  ASSERT_TRUE(SetCursorPos(ownerRect.left + 50, ownerRect.top + 50));
  DuiPopupMenu menu;
  menu.AddItem("Go", {}, 0, DuiMenuItemCommand, 1, 301);
  HANDLE recorded = nullptr;
  MenuScript script({[&] {
    recorded = GetPropA(MenuWindow(), PopupEventProperty);
    DispatchControlEvent(ItemsOf(MenuWindow()).front(), DuiClick, 0, 0);
  }});
  // The menu opens away from the cursor, so the control under the cursor is the owner's, not the
  // menu's.
  menu.PopupAt(owner.get(), 500, 300);
  EXPECT_EQ(recorded, &target);
  EXPECT_EQ(ownerHost.focusedControl, &target);
  ASSERT_EQ(CommandsSeen(owner, 301), 1);
  for (const LoggedMessage& message : owner.log()) {
    if (message.message == WM_COMMAND) {
      // Every WM_COMMAND carries that control's address in its lparam.
      EXPECT_EQ(message.lparam, reinterpret_cast<LPARAM>(&target));
    }
  }
}

TEST_F(PopupMenuRunTest, AMenuWithoutAnOwnerStillCallsItsRoutines) {
  int calls = 0;
  DuiPopupMenu menu;
  menu.AddItem("Run", {}, 0, DuiMenuItemCommand, 0, DuiMenuCommand(std::function<void()>([&calls] { ++calls; })));
  // It starts as a non-null value, so a null result shows the step really read the menu's owner.
  HWND ownerSeen = reinterpret_cast<HWND>(1);
  MenuScript script({[&] {
    ownerSeen = GetWindow(MenuWindow(), GW_OWNER);
    DispatchControlEvent(ItemsOf(MenuWindow()).front(), DuiClick, 0, 0);
  }});
  // With no owner there is no window to send WM_COMMAND to, yet the item's routine still runs
  // once.
  menu.PopupAt(nullptr, 100, 100);
  EXPECT_EQ(ownerSeen, nullptr);
  EXPECT_EQ(calls, 1);
}

}  // namespace
