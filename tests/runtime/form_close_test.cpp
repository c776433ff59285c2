// Close requests that arrive while the can-be-closed handler runs: the handler serves messages,
// as a fade-out does, and a double-click on a close glyph or a second Alt+F4 lands among them.

#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/form/form_definition.h"
#include "runtime/form/form_window.h"
#include "tests/runtime/fake_sound_output.h"

namespace {

struct CloseHandlerLog {
  int entries = 0;
  int depth = 0;
  int deepest = 0;
};

TEST(FormClose, RequestsDuringTheHandlerAreIgnoredAndALaterOneRunsItAgain) {
  CloseHandlerLog log;
  bool allowClose = false;
  HWND handle = nullptr;
  FormDefinition definition;
  definition.place = {0, 0, 120, 80};
  definition.onCanClose = [&] {
    ++log.entries;
    log.deepest = std::max(log.deepest, ++log.depth);
    // Every way a second request comes: posted (the close glyph), sent, and through the system
    // menu's close (Alt+F4). Only from the outer run, should the handler ever nest.
    if (log.depth == 1) {
      PostMessageW(handle, WM_CLOSE, 0, 0);
      ProcessEvents();
      SendMessageW(handle, WM_CLOSE, 0, 0);
      SendMessageW(handle, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    --log.depth;
    return allowClose;
  };
  FormWindow form(definition, FakeSoundFactory(std::make_shared<SoundLog>()));
  ASSERT_TRUE(form.Create());
  handle = form.Handle();

  SendMessageW(handle, WM_CLOSE, 0, 0);
  EXPECT_EQ(log.entries, 1);
  EXPECT_EQ(log.deepest, 1);
  EXPECT_TRUE(IsWindow(handle));  // refused

  // Once the handler has returned, the next request is a new close.
  allowClose = true;
  SendMessageW(handle, WM_CLOSE, 0, 0);
  EXPECT_EQ(log.entries, 2);
  EXPECT_EQ(log.deepest, 1);
  EXPECT_FALSE(IsWindow(handle));
}

}  // namespace
