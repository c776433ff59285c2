// The host's input rules that need no window: mouse positions, points in rectangles, the hit
// test through the control tree, border zones, Tab order, accelerator keys, tooltip rectangles.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/core/dui_control.h"
#include "toolkit/host/dui_border_zone.h"
#include "toolkit/host/dui_hit_test.h"
#include "toolkit/host/dui_host_keyboard.h"
#include "toolkit/host/dui_host_tooltip.h"

namespace {

// A control put together by hand: only the fields the rules read, no host, no window.
class BareControl : public DuiControl {
 public:
  explicit BareControl(RectF place = {}, int kindValue = DuiKindButton) {
    rect = place;
    kind = kindValue;
    visible = 1;
    focusable = 1;
  }
  LRESULT OnEvent(DuiControl*, UINT, WPARAM, LPARAM) override { return DuiNotHandled; }
};

// Links controls as siblings in the given order (the last is the topmost).
void Chain(const std::vector<DuiControl*>& controls) {
  for (std::size_t i = 0; i < controls.size(); ++i) {
    controls[i]->prevSibling = i > 0 ? controls[i - 1] : nullptr;
    controls[i]->nextSibling = i + 1 < controls.size() ? controls[i + 1] : nullptr;
  }
}

void AdoptChildren(DuiControl& parent, const std::vector<DuiControl*>& children) {
  Chain(children);
  parent.firstChild = children.front();
  parent.lastChild = children.back();
  for (DuiControl* child : children) child->parent = DuiParentRef(&parent);
}

TEST(MousePosition, HalvesOfTheLparamAreSigned) {
  struct Case {
    LPARAM value;
    int x, y;
  };
  const Case cases[] = {
      {MAKELPARAM(5, 150), 5, 150},
      {MAKELPARAM(0xFFFF, 0xFFFE), -1, -2},          // left of and above the window
      {MAKELPARAM(0x8000, 0x7FFF), -32768, 32767},
      {static_cast<LPARAM>(0xFFFFFFFF00010002LL), 2, 1},  // bits above 32 are not part of it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(SignedLoWord(c.value), c.x);
    EXPECT_EQ(SignedHiWord(c.value), c.y);
  }
}

TEST(PointInRect, LeftAndTopEdgesInsideRightAndBottomOutside) {
  const RectF r{10, 20, 30, 40};
  struct Case {
    int x, y, inside;
  };
  const Case cases[] = {
      {10, 20, 1}, {39, 59, 1}, {40, 30, 0}, {20, 60, 0}, {9, 30, 0}, {20, 19, 0}, {25, 40, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(PointInRectF(r, c.x, c.y), c.inside);
  }
  // Fractional edges: 10.5 + 0.2 wide ends at 10.7, so 10 is left of it and 11 right of it.
  EXPECT_EQ(PointInRectF(RectF{10.5f, 0, 0.2f, 5}, 10, 1), 0);
  EXPECT_EQ(PointInRectF(RectF{10.5f, 0, 0.2f, 5}, 11, 1), 0);
  EXPECT_EQ(PointInRectF(RectF{9.5f, 0, 1.0f, 5}, 10, 1), 1);
  EXPECT_EQ(PointInRectF(RectF{0, 0, 0, 0}, 0, 0), 0) << "an empty rectangle holds nothing";
}

TEST(HitTest, TopmostDeepestVisibleEnabledControlWins) {
  BareControl bottom({0, 0, 100, 100});
  BareControl top({50, 50, 100, 100});
  BareControl child({60, 60, 20, 20});
  BareControl grandchild({65, 65, 5, 5});
  BareControl otherChild({100, 100, 20, 20});
  Chain({&bottom, &top});
  AdoptChildren(top, {&child, &otherChild});
  AdoptChildren(child, {&grandchild});

  struct Case {
    int x, y;
    DuiControl* expected;
  };
  const Case cases[] = {
      {10, 10, &bottom},     {55, 55, &top},  {60, 60, &child}, {66, 66, &grandchild},
      {105, 105, &otherChild}, {160, 160, nullptr}, {149, 149, &top},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(HitTestControls(&top, c.x, c.y), c.expected);
  }
  EXPECT_EQ(HitTestControls(&bottom, 55, 55), &bottom) << "the walk goes back, never forward";
  EXPECT_EQ(HitTestControls(nullptr, 55, 55), nullptr);
}

TEST(HitTest, HiddenOrDisabledControlsHideTheirChildrenAndLetThePointThrough) {
  BareControl bottom({0, 0, 100, 100});
  BareControl top({0, 0, 100, 100});
  BareControl child({10, 10, 10, 10});
  Chain({&bottom, &top});
  AdoptChildren(top, {&child});

  top.disabled = 1;
  EXPECT_EQ(HitTestControls(&top, 15, 15), &bottom);
  top.disabled = 0;
  top.visible = 0;
  EXPECT_EQ(HitTestControls(&top, 15, 15), &bottom);
  top.visible = 2;  // only 1 counts as shown
  EXPECT_EQ(HitTestControls(&top, 15, 15), &bottom);
  top.visible = 1;
  child.disabled = 1;
  EXPECT_EQ(HitTestControls(&top, 15, 15), &top) << "a disabled child leaves the point to its parent";
}

TEST(BorderZone, BandsOfAResizable400By300Window) {
  struct Case {
    int x, y, zone;
  };
  const Case cases[] = {
      {5, 150, DuiBorderLeft},       {7, 150, DuiBorderLeft},        {8, 150, DuiBorderNone},
      {9, 150, DuiBorderNone},       {390, 150, DuiBorderNone},      {391, 150, DuiBorderRight},
      {392, 150, DuiBorderRight},    {399, 150, DuiBorderRight},     {9, 3, DuiBorderTopLeft},
      {10, 3, DuiBorderTop},         {200, 7, DuiBorderTop},         {200, 8, DuiBorderNone},
      {390, 0, DuiBorderTop},        {391, 0, DuiBorderTopRight},    {200, 290, DuiBorderNone},
      {200, 291, DuiBorderBottom},   {9, 295, DuiBorderBottomLeft},  {10, 295, DuiBorderBottom},
      {391, 291, DuiBorderBottomRight}, {-3, 150, DuiBorderLeft},    {200, 150, DuiBorderNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(BorderZoneAt(c.x, c.y, 400, 300), c.zone);
  }
}

TEST(BorderZone, EachZoneHasTheCursorOfItsDirection) {
  auto id = [](LPCSTR resource) { return static_cast<WORD>(reinterpret_cast<ULONG_PTR>(resource)); };
  struct Case {
    int zone;
    WORD cursor;
  };
  const Case cases[] = {
      {DuiBorderLeft, id(IDC_SIZEWE)},         {DuiBorderRight, id(IDC_SIZEWE)},
      {DuiBorderTop, id(IDC_SIZENS)},          {DuiBorderBottom, id(IDC_SIZENS)},
      {DuiBorderTopLeft, id(IDC_SIZENWSE)},    {DuiBorderBottomRight, id(IDC_SIZENWSE)},
      {DuiBorderTopRight, id(IDC_SIZENESW)},   {DuiBorderBottomLeft, id(IDC_SIZENESW)},
      {DuiBorderNone, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    EXPECT_EQ(BorderZoneCursorId(c.zone), c.cursor);
  }
}

TEST(BorderZone, FoundZoneSetsItsCursorAtOnce) {
  const HCURSOR arrow = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
  SetCursor(arrow);
  EXPECT_EQ(GetBorderZone(MAKELPARAM(200, 150), 400, 300), DuiBorderNone);
  EXPECT_EQ(GetCursor(), arrow) << "no zone, no change";
  EXPECT_EQ(GetBorderZone(MAKELPARAM(200, 295), 400, 300), DuiBorderBottom);
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, MAKEINTRESOURCEW(32645)));  // IDC_SIZENS
}

// Four top-level controls a, b, c, d; each case gives their states as letters: o a tab stop,
// h hidden, d disabled, n not focusable, c a caption button, 2 visible or disabled holding 2.
class TabOrder : public testing::Test {
 protected:
  TabOrder() { Chain({&controls[0], &controls[1], &controls[2], &controls[3]}); }
  void SetStates(const std::string& states) {
    for (std::size_t i = 0; i < states.size(); ++i) {
      BareControl& control = controls[i];
      control.visible = states[i] == 'h' ? 0 : states[i] == '2' ? 2 : 1;
      control.disabled = states[i] == 'd' ? 1 : 0;
      control.focusable = states[i] == 'n' ? 0 : 1;
      control.kind = states[i] == 'c' ? DuiKindCaptionButton : DuiKindButton;
    }
  }
  DuiControl* At(int index) { return index < 0 ? nullptr : &controls[index]; }
  BareControl controls[4];
};

TEST_F(TabOrder, MovesForwardToTheNextTabStopAndWraps) {
  struct Case {
    const char* states;
    int focused, expected;  // -1: none
  };
  const Case cases[] = {
      {"oooo", 1, 2},   // the next one
      {"oooo", 3, 0},   // from the last to the first
      {"oohh", 1, 0},   // hidden ones are passed over and the walk wraps
      {"ocdo", 0, 3},   // caption buttons and disabled controls are no tab stops
      {"onno", 3, 0},
      {"o2oo", 0, 1},   // visible 2 still counts as shown
      {"ohoo", 0, 2},
      {"oooo", -1, 1},  // no focus: the first tab stop after the first control
      {"ohhh", -1, 0},  // ... the first control itself coming last
      {"hhhh", -1, -1}, // nothing to focus: no change
      {"hhho", 1, 3},   // the focused control itself need not be a tab stop
      {"hohh", 1, -1},  // the only tab stop keeps the focus
      {"hdhh", 1, -1},  // nothing suitable: the walk ends at the focused control
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.states << " focused " << c.focused);
    SetStates(c.states);
    EXPECT_EQ(NextTabStop(At(c.focused), &controls[0], &controls[3]), At(c.expected));
  }
}

TEST_F(TabOrder, DisabledHolding2IsStillATabStop) {
  SetStates("oooo");
  controls[1].disabled = 2;  // only 1 reads as disabled here
  EXPECT_EQ(NextTabStop(&controls[0], &controls[0], &controls[3]), &controls[1]);
}

TEST_F(TabOrder, SingleControlKeepsItsFocus) {
  SetStates("o");
  controls[0].nextSibling = nullptr;
  EXPECT_EQ(NextTabStop(&controls[0], &controls[0], &controls[0]), nullptr);
  EXPECT_EQ(NextTabStop(nullptr, &controls[0], &controls[0]), &controls[0]);
  EXPECT_EQ(NextTabStop(nullptr, nullptr, nullptr), nullptr) << "no control at all";
}

TEST_F(TabOrder, FromAChildTheWalkRunsAlongItsSiblingsThenTheTopLevel) {
  SetStates("oooo");
  BareControl x, y;
  AdoptChildren(controls[1], {&x, &y});
  EXPECT_EQ(NextTabStop(&x, &controls[0], &controls[3]), &y);
  EXPECT_EQ(NextTabStop(&y, &controls[0], &controls[3]), &controls[0]) << "after the last child: the first control";
  y.visible = 0;
  EXPECT_EQ(NextTabStop(&x, &controls[0], &controls[3]), &controls[0]);
  // From the top level the children are never entered.
  EXPECT_EQ(NextTabStop(&controls[1], &controls[0], &controls[3]), &controls[2]);
  // Nothing suitable anywhere: the walk stops although it never meets the focused child again.
  SetStates("hhhh");
  EXPECT_EQ(NextTabStop(&x, &controls[0], &controls[3]), nullptr);
}

TEST(Accelerator, ALetterOrDigitMatchesOnlyItsOwnKey) {
  struct Case {
    int charCode;
    WPARAM key;
    bool matches;
  };
  const Case cases[] = {
      {'Y', 'Y', true},         // Alt+Y
      {'y', 'Y', true},         // y registered, the Y key pressed
      {'n', 'N', true},         {'N', 'N', true},  {'Y', 'N', false},
      {0x14E, 'N', true},       // only the low byte of the registered character counts
      {'n', 0x14E, false},      // no key of that code
      {'[', '{', false},        // case folding is for letters only
      {'y', VK_F10, false},     // F10 is 0x79, the code of 'y'
      {'Y', VK_F10, false},
      {'p', VK_F1, false},      // F1 is 0x70, 'p'
      {'P', VK_F1, false},
      {'{', VK_F12, false},     // F12 is 0x7B, '{'
      {'a', VK_NUMPAD1, false}, // the numpad keys are 0x60-0x69, '`' to 'i'
      {'i', VK_NUMPAD9, false},
      {'`', VK_NUMPAD0, false},
      {'1', VK_NUMPAD1, false}, // a digit accelerator is the digit key, not the numpad's
      {'j', VK_MULTIPLY, false},
      {'n', VK_DECIMAL, false}, // 0x6E, 'n'
      {'N', VK_DECIMAL, false},
      {'.', VK_DECIMAL, false},
      {'.', VK_OEM_PERIOD, false},
      {';', VK_OEM_1, false},
      {'1', '1', true},         {'9', '9', true},  {'1', 'Q', false}, {'0', VK_NUMPAD0, false},
      {0, 0, false},            // nothing registered matches nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.charCode << " / " << c.key);
    EXPECT_EQ(AcceleratorMatches(c.charCode, c.key), c.matches);
  }
}

TEST(ToolTipRect, EdgesAreSumsTruncatedTowardZero) {
  struct Case {
    RectF rect;
    RECT expected;
  };
  const Case cases[] = {
      {{10.7f, 5.2f, 20.5f, 3.9f}, {10, 5, 31, 9}},
      {{0, 0, 400, 249}, {0, 0, 400, 249}},
      {{-1.5f, -0.5f, 1.0f, 3.0f}, {-1, 0, 0, 2}},  // toward zero, not down
  };
  for (const Case& c : cases) {
    RECT out{99, 99, 99, 99};
    const RECT copy = RectFToRect(c.rect, out);
    EXPECT_EQ(out.left, c.expected.left);
    EXPECT_EQ(out.top, c.expected.top);
    EXPECT_EQ(out.right, c.expected.right);
    EXPECT_EQ(out.bottom, c.expected.bottom);
    EXPECT_EQ(copy.right, out.right);
    EXPECT_EQ(copy.bottom, out.bottom);
  }
}

}  // namespace
