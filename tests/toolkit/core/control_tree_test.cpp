// Creating controls, their place in the host's list and their parents' children, z-order and
// destruction.

#include <gtest/gtest.h>

#include <memory>

#include "gdiplus_session.h"
#include "test_host.h"
#include "toolkit/core/dui_window.h"

namespace {

// Checks how controls are linked into the host's top-level list and into their parents' child
// lists. Create appends to the end, ZOrder and Unlink rearrange a list, and SetParent moves a
// control between lists of one host while refusing cycles and foreign parents. Also covered are
// the containers for which Create fails and the order in which the destroy walks, Destroy and
// deletion release a tree. Lists are read first to last with ChainFrom, and the last control is
// the topmost. A window leads to its host through DuiHostProperty and the live-host registry,
// which several failure cases disturb on purpose.
const RectF SomeRect{10, 20, 30, 40};

class ControlTree : public testing::Test {
 protected:
  // Declared first, so it outlives the controls.
  TestHost testHost;
  std::vector<SeenEvent> events;
  RecordingControl a{&events}, b{&events}, c{&events};

  // Creates a, b and c in that order at the top level and checks that Create returns the control
  // itself. A failed ASSERT here leaves only this helper, not the calling test.
  void CreateThree() {
    for (RecordingControl* control : {&a, &b, &c}) {
      ASSERT_EQ(control->Create(testHost.window(), SomeRect, DuiKindLabel, 1), control);
    }
  }
  // The host's top-level chain, read from its first control to its last.
  std::vector<DuiControl*> TopLevel() {
    return ChainFrom(testHost.host().firstControl, testHost.host().lastControl);
  }
};

// Each new control gets the host reference and the defaults asserted below: full alpha, enabled,
// focusable, no parent and the kind passed in.
TEST_F(ControlTree, CreatedControlsJoinTheEndOfTheHostList) {
  CreateThree();
  EXPECT_EQ(TopLevel(), (std::vector<DuiControl*>{&a, &b, &c}));
  for (RecordingControl* control : {&a, &b, &c}) {
    // GetRef returns the control once it is created; after a failed Create or a destroy it reads
    // null, as later tests show.
    EXPECT_EQ(control->GetRef(), control);
    EXPECT_EQ(control->GetHostWindow(), testHost.window());
    EXPECT_EQ(control->host, &testHost.host());
    EXPECT_TRUE(control->GetParent().IsNone());
    EXPECT_EQ(control->currentAlpha, 255);
    EXPECT_EQ(control->targetAlpha, 255);
    EXPECT_EQ(control->disabled, 0);
    EXPECT_EQ(control->focusable, 1);
    EXPECT_EQ(control->kind, DuiKindLabel);
  }
  // The last control is the topmost: hit testing starts there.
  EXPECT_EQ(testHost.host().lastControl, &c);
}

// Position 2 moves a control to the front of its list (bottom) and any other value moves it to the
// end (top). The orders list indices after the move; for example c (index 2) to the bottom of
// 0,1,2 gives 2,0,1.
TEST_F(ControlTree, ZOrderMovesAControlToEitherEndOfItsList) {
  struct Case {
    const char* name;
    int which;  // 0 a, 1 b, 2 c
    int position;
    std::vector<int> order;
  };
  const Case cases[] = {
      {"last to the bottom", 2, 2, {2, 0, 1}},
      {"first to the top", 0, 1, {1, 2, 0}},
      {"middle to the bottom", 1, 2, {1, 0, 2}},
      {"any position but 2 means top", 0, 7, {1, 2, 0}},
      {"last to the top stays", 2, 1, {0, 1, 2}},
  };
  for (const Case& c0 : cases) {
    // A fresh host and three controls per case, so each case starts from the order 0, 1, 2.
    TestHost host;
    RecordingControl controls[3];
    for (RecordingControl& control : controls) control.Create(host.window(), SomeRect, 3, 1);
    controls[c0.which].ZOrder(c0.position, 0);
    std::vector<DuiControl*> expected;
    for (int index : c0.order) expected.push_back(&controls[index]);
    EXPECT_EQ(ChainFrom(host.host().firstControl, host.host().lastControl), expected) << c0.name;
    EXPECT_TRUE(host.TakeMessages().empty()) << "repaint 0 asks for nothing: " << c0.name;
  }
}

// A lone control stays both first and last. Called without a repaint argument, ZOrder posts one
// DuiQueueDirtyRect naming the control.
TEST_F(ControlTree, ZOrderOnTheOnlyControlKeepsItFirstAndLast) {
  ASSERT_TRUE(a.Create(testHost.window(), SomeRect, 3, 1));
  testHost.TakeMessages();
  a.ZOrder(2);
  EXPECT_EQ(TopLevel(), (std::vector<DuiControl*>{&a}));
  const std::vector<LoggedMessage> messages = testHost.TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].message, DuiQueueDirtyRect);
  EXPECT_EQ(messages[0].lparam, reinterpret_cast<LPARAM>(&a));
}

// Unlink joins the neighbours to each other and clears the control's own sibling links. Removing
// every control leaves the host's first and last null.
TEST_F(ControlTree, UnlinkTakesAControlOutOfItsList) {
  CreateThree();
  b.Unlink();
  EXPECT_EQ(TopLevel(), (std::vector<DuiControl*>{&a, &c}));
  EXPECT_EQ(b.prevSibling, nullptr);
  EXPECT_EQ(b.nextSibling, nullptr);
  a.Unlink();
  c.Unlink();
  EXPECT_EQ(testHost.host().firstControl, nullptr);
  EXPECT_EQ(testHost.host().lastControl, nullptr);
  // A top-level control that is not in the list only loses its own links.
  b.prevSibling = &a;
  b.Unlink();
  EXPECT_EQ(b.prevSibling, nullptr);
}

TEST_F(ControlTree, SetParentMovesControlsBetweenListsOfTheSameHost) {
  CreateThree();
  testHost.TakeMessages();
  // b and c join a's child list in call order, so it reads b, c, and only a is left at the top
  // level.
  b.SetParent(&a);
  c.SetParent(&a);
  EXPECT_EQ(TopLevel(), (std::vector<DuiControl*>{&a}));
  EXPECT_EQ(ChainFrom(a.firstChild, a.lastChild), (std::vector<DuiControl*>{&b, &c}));
  EXPECT_EQ(b.GetParent().control, &a);
  EXPECT_EQ(GetFirstChild(&a), &b);
  EXPECT_EQ(testHost.TakeMessages().size(), 2u);  // one area repaint each

  c.SetParent(&a);  // the same parent: nothing at all
  EXPECT_TRUE(testHost.TakeMessages().empty());

  b.SetParent(nullptr);  // back to the end of the host list, same place on the window
  EXPECT_EQ(TopLevel(), (std::vector<DuiControl*>{&a, &b}));
  EXPECT_EQ(ChainFrom(a.firstChild, a.lastChild), (std::vector<DuiControl*>{&c}));
  EXPECT_EQ(b.rect, SomeRect);

  // The host window works as a parent too: c is appended to the host list after a and b and reads
  // as top-level.
  c.SetParent(testHost.window());  // the host window counts as the top level too
  EXPECT_EQ(TopLevel(), (std::vector<DuiControl*>{&a, &b, &c}));
  EXPECT_EQ(c.GetParent().window, testHost.window());
  EXPECT_TRUE(c.IsTopLevel());
}

// Each refused move leaves the parent exactly as it was. Afterwards the chain a to b to c and the
// other host's list are still intact.
TEST_F(ControlTree, SetParentRefusesCyclesAndOtherHosts) {
  CreateThree();
  b.SetParent(&a);
  c.SetParent(&b);
  TestHost otherHost;
  RecordingControl stranger;
  ASSERT_TRUE(stranger.Create(otherHost.window(), SomeRect, 3, 1));
  RecordingControl notCreated;

  const struct {
    const char* name;
    DuiControl* control;
    DuiParentRef newParent;
  } refused[] = {
      {"own child", &a, &b},
      {"own grandchild", &a, &c},
      {"itself", &b, &b},
      {"a control of another host", &c, &stranger},
      {"a control not created", &c, &notCreated},
      {"another window", &c, otherHost.window()},
  };
  for (const auto& r : refused) {
    const DuiParentRef before = r.control->GetParent();
    r.control->SetParent(r.newParent);
    EXPECT_EQ(r.control->GetParent(), before) << r.name;
  }
  EXPECT_EQ(TopLevel(), (std::vector<DuiControl*>{&a}));
  EXPECT_EQ(ChainFrom(a.firstChild, a.lastChild), (std::vector<DuiControl*>{&b}));
  EXPECT_EQ(ChainFrom(b.firstChild, b.lastChild), (std::vector<DuiControl*>{&c}));
  EXPECT_EQ(ChainFrom(otherHost.host().firstControl, otherHost.host().lastControl),
            (std::vector<DuiControl*>{&stranger}));
}

// A second Create on a created control returns the control but ignores the new rect, kind and
// visibility and raises no event.
TEST_F(ControlTree, CreateOnACreatedControlChangesNothing) {
  ASSERT_EQ(a.Create(testHost.window(), SomeRect, 3, 1), &a);
  events.clear();
  EXPECT_EQ(a.Create(testHost.window(), RectF{1, 1, 5, 5}, 2, 0), &a);
  EXPECT_EQ(a.rect, SomeRect);
  EXPECT_EQ(a.kind, 3);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(TopLevel(), (std::vector<DuiControl*>{&a}));
}

// Each failing container leaves GetRef and bitmap null and raises no event, and a repeat Create
// fails the same way. The same control then creates normally on the test host, and Unlink removes
// it so the next case starts from a clean list.
TEST_F(ControlTree, FailedCreateLeavesTheControlNotCreated) {
  // A plain window that carries no host property.
  HWND plainWindow = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                     nullptr, nullptr);
  TestHost otherHost;
  RecordingControl onOtherHost;
  ASSERT_TRUE(onOtherHost.Create(otherHost.window(), SomeRect, 3, 1));
  RecordingControl notCreated;
  auto* stale = new RecordingControl;
  ASSERT_TRUE(stale->Create(testHost.window(), SomeRect, 3, 1));
  delete stale;
  // A parent whose window no longer names its host: the host was detached.
  RecordingControl detached;
  ASSERT_TRUE(detached.Create(otherHost.window(), SomeRect, 3, 1));

  const struct {
    const char* name;
    DuiParentRef container;
  } failures[] = {
      {"a window without a host", plainWindow},
      {"no container", nullptr},
      {"a parent not created", &notCreated},
      {"a parent that was deleted", stale},
  };
  for (const auto& f : failures) {
    RecordingControl control{&events};
    events.clear();
    EXPECT_EQ(control.Create(f.container, SomeRect, 3, 1), nullptr) << f.name;
    EXPECT_EQ(control.GetRef(), nullptr) << f.name;
    EXPECT_EQ(control.bitmap, nullptr) << f.name;
    EXPECT_TRUE(events.empty()) << f.name;
    // The fault this guards: a second Create after a failure must not report success.
    EXPECT_EQ(control.Create(f.container, SomeRect, 3, 1), nullptr) << f.name;
    // And the control can still be created properly afterwards.
    EXPECT_EQ(control.Create(testHost.window(), SomeRect, 3, 1), &control) << f.name;
    control.Unlink();
  }

  // With the property removed, the parent's window no longer leads to a host and creating under
  // detached fails; putting the property back lets the same child succeed.
  RemovePropA(otherHost.window(), DuiHostProperty);
  RecordingControl child;
  EXPECT_EQ(child.Create(&detached, SomeRect, 3, 1), nullptr);
  SetPropA(otherHost.window(), DuiHostProperty, &otherHost.host());
  EXPECT_EQ(child.Create(&detached, SomeRect, 3, 1), &child);
  EXPECT_EQ(child.GetHostWindow(), otherHost.window());
  EXPECT_EQ(child.GetParent().control, &detached);
  child.Unlink();
  DestroyWindow(plainWindow);
  onOtherHost.Unlink();
  detached.Unlink();
}

// The rect keeps 10.9 x 5.2, but the bitmap is built at the truncated size 10 x 5. DuiCreated then
// DuiPaint carry the bitmap and graphics pointers as wparam and lparam.
TEST_F(ControlTree, CreateMakesABitmapOfTheTruncatedSizeAndRaisesCreatedThenPaint) {
  ASSERT_TRUE(a.Create(testHost.window(), RectF{0, 0, 10.9f, 5.2f}, 3, 1));
  EXPECT_FLOAT_EQ(a.rect.width, 10.9f);
  ASSERT_NE(a.bitmap, nullptr);
  ASSERT_NE(a.graphics, nullptr);
  UINT width = 0, height = 0;
  Gdiplus::DllExports::GdipGetImageWidth(a.bitmap.get(), &width);
  Gdiplus::DllExports::GdipGetImageHeight(a.bitmap.get(), &height);
  EXPECT_EQ(width, 10u);
  EXPECT_EQ(height, 5u);
  const auto bitmapArg = reinterpret_cast<WPARAM>(a.bitmap.get());
  const auto graphicsArg = reinterpret_cast<LPARAM>(a.graphics.get());
  EXPECT_EQ(events, (std::vector<SeenEvent>{{&a, DuiCreated, bitmapArg, graphicsArg},
                                            {&a, DuiPaint, bitmapArg, graphicsArg}}));

  events.clear();
  // A width of 0.5 truncates to 0, so there is no bitmap or graphics and DuiCreated carries 0, 0.
  ASSERT_TRUE(b.Create(testHost.window(), RectF{0, 0, 0.5f, 8}, 3, 0));
  EXPECT_EQ(b.bitmap, nullptr);  // too small for a bitmap
  EXPECT_EQ(b.graphics, nullptr);
  EXPECT_EQ(events, (std::vector<SeenEvent>{{&b, DuiCreated, 0, 0}}));  // invisible: no paint
}

TEST_F(ControlTree, ChildrenJoinTheirParentAndShareItsHost) {
  ASSERT_TRUE(a.Create(testHost.window(), SomeRect, 3, 1));
  // The extra arguments set focusable 0, a cursor id and fade interval 60, as the assertions below
  // show.
  ASSERT_TRUE(b.Create(&a, SomeRect, 2, 1, 0, 32649, 60));
  EXPECT_EQ(b.GetParent().control, &a);
  EXPECT_EQ(b.GetHostWindow(), testHost.window());
  EXPECT_EQ(b.host, &testHost.host());
  EXPECT_EQ(b.focusable, 0);
  EXPECT_EQ(b.fadeInterval, 60);
  EXPECT_EQ(b.cursor, LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));
  EXPECT_EQ(TopLevel(), (std::vector<DuiControl*>{&a}));
  EXPECT_EQ(ChainFrom(a.firstChild, a.lastChild), (std::vector<DuiControl*>{&b}));
}

// A tree: p with children c1 (with grandchild g) and c2, then a second top-level control q.
class DestroyOrder : public testing::Test {
 protected:
  TestHost testHost;
  std::vector<SeenEvent> events;
  RecordingControl p{&events}, c1{&events}, g{&events}, c2{&events}, q{&events};

  // Builds p with children c1 (holding g) and c2, then q, in that order, and drops the creation
  // events.
  void SetUp() override {
    ASSERT_TRUE(p.Create(testHost.window(), SomeRect, 3, 1));
    ASSERT_TRUE(c1.Create(&p, SomeRect, 3, 1));
    ASSERT_TRUE(g.Create(&c1, SomeRect, 3, 1));
    ASSERT_TRUE(c2.Create(&p, SomeRect, 3, 1));
    ASSERT_TRUE(q.Create(testHost.window(), SomeRect, 3, 1));
    events.clear();
  }
  // Controls in the order DuiDestroyed was raised for them.
  std::vector<DuiControl*> Destroyed() const {
    std::vector<DuiControl*> order;
    for (const SeenEvent& seen : events) {
      if (seen.event == DuiDestroyed) order.push_back(seen.control);
    }
    return order;
  }
};

// Both walks, started at the first top-level control, destroy every control once. Children go
// before their parent and siblings follow list order, giving g, c1, c2, p, q.
TEST_F(DestroyOrder, WalksDestroyEveryControlOnceChildrenFirst) {
  for (void (*walk)(DuiControl*) : {&DestroyControlChain, &DestroyControlTree}) {
    events.clear();
    walk(testHost.host().firstControl);
    EXPECT_EQ(Destroyed(), (std::vector<DuiControl*>{&g, &c1, &c2, &p, &q}));
    for (RecordingControl* control : {&p, &c1, &g, &c2, &q}) {
      EXPECT_EQ(control->GetRef(), nullptr);
      EXPECT_EQ(control->bitmap, nullptr);
      EXPECT_FALSE(IsLiveControl(control));
    }
    // Everything reads as not created and can be built again for the second walk.
    testHost.host().firstControl = nullptr;
    testHost.host().lastControl = nullptr;
    SetUp();
  }
}

// Destroying c1 first destroys g, then empties c1's bitmap, graphics, event table, rect, tag and
// tooltip.
TEST_F(DestroyOrder, DestroyReleasesWhatTheControlOwns) {
  c1.Tag(Text("tag"));
  c1.ToolTip(Text("tip"));
  c1.BindEvent(DuiClick, [](DuiParentRef, DuiControl*, UINT, WPARAM, LPARAM) {});
  c1.Destroy();
  EXPECT_EQ(Destroyed(), (std::vector<DuiControl*>{&g, &c1}));
  EXPECT_EQ(c1.bitmap, nullptr);
  EXPECT_EQ(c1.graphics, nullptr);
  EXPECT_TRUE(c1.eventTable.empty());
  EXPECT_EQ(c1.rect, RectF{});
  EXPECT_EQ(c1.Tag(), "");
  EXPECT_EQ(c1.ToolTip(), "");
  EXPECT_EQ(g.GetRef(), nullptr);
  // Destroy does not unlink: the walks clear the fields afterwards.
  EXPECT_EQ(c1.GetRef(), &c1);
  EXPECT_EQ(ChainFrom(p.firstChild, p.lastChild), (std::vector<DuiControl*>{&c1, &c2}));
}

// Deleting a control still linked into p's list removes it from that list and clears the host
// focus that pointed at it.
TEST_F(DestroyOrder, DeletingALinkedControlTakesItOutOfTheTree) {
  auto* extra = new RecordingControl;
  ASSERT_TRUE(extra->Create(&p, SomeRect, 3, 1));
  testHost.host().focusedControl = extra;
  delete extra;
  EXPECT_EQ(ChainFrom(p.firstChild, p.lastChild), (std::vector<DuiControl*>{&c1, &c2}));
  EXPECT_EQ(testHost.host().focusedControl, nullptr);
}

TEST_F(DestroyOrder, DeletingAParentTakesItsChildrenAlongChildrenFirst) {
  auto parent = std::make_unique<RecordingControl>(&events);
  RecordingControl child{&events}, grandchild{&events}, second{&events};
  ASSERT_TRUE(parent->Create(testHost.window(), SomeRect, 3, 1));
  ASSERT_TRUE(child.Create(parent.get(), SomeRect, 3, 1));
  ASSERT_TRUE(grandchild.Create(&child, SomeRect, 3, 1));
  ASSERT_TRUE(second.Create(parent.get(), SomeRect, 3, 1));
  events.clear();
  // Resetting the unique_ptr deletes parent. The log then lists only its three descendants,
  // grandchild before child and then second.
  parent.reset();
  EXPECT_EQ(Destroyed(), (std::vector<DuiControl*>{&grandchild, &child, &second}));
  for (RecordingControl* control : {&child, &grandchild, &second}) {
    EXPECT_EQ(control->GetRef(), nullptr);
    EXPECT_FALSE(IsLiveControl(control));
  }
  // The host's own walk later destroys the others once and none of these again.
  events.clear();
  // The fixture's tree is walked afterwards and yields g, c1, c2, p, q, with none of the deleted
  // subtree raised again.
  DestroyControlChain(testHost.host().firstControl);
  EXPECT_EQ(Destroyed(), (std::vector<DuiControl*>{&g, &c1, &c2, &p, &q}));
}

// NextControlOfKind scans the top-level list after the given control, from the start on nullptr,
// for the given kind or for any kind when none is given. A child such as childButton is never
// returned, and the end of the list gives nullptr.
TEST(NextControlOfKind, WalksTheTopLevelChainOnly) {
  TestHost testHost;
  RecordingControl label, button, caption, childButton;
  ASSERT_TRUE(label.Create(testHost.window(), SomeRect, DuiKindLabel, 1));
  ASSERT_TRUE(button.Create(testHost.window(), SomeRect, DuiKindButton, 1));
  ASSERT_TRUE(caption.Create(testHost.window(), SomeRect, DuiKindCaptionButton, 1));
  ASSERT_TRUE(childButton.Create(&label, SomeRect, DuiKindButton, 1));
  HWND window = testHost.window();
  EXPECT_EQ(NextControlOfKind(window, nullptr, DuiKindButton), &button);
  EXPECT_EQ(NextControlOfKind(window, &button, DuiKindButton), nullptr);
  EXPECT_EQ(NextControlOfKind(window, nullptr), &label);
  EXPECT_EQ(NextControlOfKind(window, &label), &button);
  EXPECT_EQ(NextControlOfKind(window, &caption), nullptr);
  EXPECT_EQ(NextControlOfKind(window, nullptr, DuiKindMenuItem), nullptr);
  EXPECT_EQ(GetHostRef(window), &testHost.host());
  EXPECT_EQ(NextControlOfKind(nullptr, nullptr), nullptr);
}

// GetHostRef answers only for hosts in the live registry; once the host is unregistered, the
// property still on the window is ignored.
TEST(GetHostRef, IgnoresWindowsWithoutALiveHost) {
  TestHost testHost;
  EXPECT_EQ(GetHostRef(testHost.window()), &testHost.host());
  UnregisterLiveHost(&testHost.host());
  EXPECT_EQ(GetHostRef(testHost.window()), nullptr);  // a stale property value
  // Registered again, so the host is back in the registry before the test ends.
  RegisterLiveHost(&testHost.host());
  EXPECT_EQ(GetHostRef(nullptr), nullptr);
  EXPECT_EQ(GetHostGraphics(nullptr), nullptr);
}

}  // namespace
