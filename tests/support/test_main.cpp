/*
 * Runs the gtest tests so that an unhandled exception prints its code and address and ends the
 * process with exit code 99, with no error dialog to stall an unattended run.
 */
#include <windows.h>

#include <cstdio>

#include <gtest/gtest.h>

namespace {

LONG WINAPI ExitOnCrash(EXCEPTION_POINTERS* info) {
  std::fprintf(stderr, "unhandled exception 0x%08lx at %p\n",
               info->ExceptionRecord->ExceptionCode, info->ExceptionRecord->ExceptionAddress);
  std::fflush(stderr);
  ExitProcess(99);
}

}  // namespace

int main(int argc, char** argv) {
  SetUnhandledExceptionFilter(ExitOnCrash);
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
