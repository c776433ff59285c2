/*
 * Registers a gtest global environment that starts GDI+ once, before any test of the program runs.
 */
#pragma once
// GDI+ started once for a test program.

#include <gtest/gtest.h>

#include "runtime/gdiplus_api.h"

class GdiplusSession : public testing::Environment {
 public:
  void SetUp() override {
    Gdiplus::GdiplusStartupInput input;
    ASSERT_EQ(Gdiplus::GdiplusStartup(&token_, &input, nullptr), Gdiplus::Ok);
  }

 private:
  ULONG_PTR token_ = 0;
};

inline testing::Environment* const gdiplusSession =
    testing::AddGlobalTestEnvironment(new GdiplusSession);
