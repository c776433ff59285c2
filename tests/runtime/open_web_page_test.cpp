// How the exit page reaches the shell: once, as an "open" of the address that finishes before
// the call returns, with COM initialised apartment-threaded for the call and released after.
// Under Wine the page opens either way; the COM and the synchronous launch matter on Windows,
// so a stand-in for the shell's execute function watches the call here.

#include <gtest/gtest.h>

#include <objbase.h>

#include <string>
#include <thread>
#include <vector>

#include "runtime/desktop/desktop.h"

namespace {

struct ShellCall {
  DWORD size = 0;
  ULONG mask = 0;
  HWND owner = nullptr;
  std::wstring verb;
  std::wstring file;
  int show = 0;
  bool hasParameters = false;
  APTTYPE apartment = APTTYPE_CURRENT;
};

std::wstring OrEmpty(const wchar_t* text) { return text ? text : L""; }

// Runs on a fresh thread, so that no COM state of another test is in the way.
template <typename Body>
void OnFreshThread(Body body) {
  std::thread(body).join();
}

// Opens the address through a stand-in that records each call and then fails, as a shell
// without a browser would.
std::vector<ShellCall> OpenRecording(const Text& address) {
  std::vector<ShellCall> calls;
  OpenWebPageThrough(address, [&](SHELLEXECUTEINFOW* request) {
    ShellCall call{request->cbSize, request->fMask, request->hwnd, OrEmpty(request->lpVerb),
                   OrEmpty(request->lpFile), request->nShow,
                   request->lpParameters != nullptr || request->lpDirectory != nullptr};
    APTTYPEQUALIFIER qualifier{};
    if (FAILED(CoGetApartmentType(&call.apartment, &qualifier))) call.apartment = APTTYPE_CURRENT;
    calls.push_back(call);
    SetLastError(ERROR_NO_ASSOCIATION);
    return FALSE;
  });
  return calls;
}

bool IsSingleThreaded(APTTYPE apartment) { return apartment == APTTYPE_STA || apartment == APTTYPE_MAINSTA; }

TEST(OpenWebPage, TheAddressReachesTheShellOnceAsASynchronousOpenWithoutDialogs) {
  OnFreshThread([] {
    // A GBK address, converted with code page 936.
    const std::vector<ShellCall> calls = OpenRecording(GbkFromUtf8("https://www.example.com/页"));
    ASSERT_EQ(calls.size(), 1u);
    const ShellCall& call = calls[0];
    EXPECT_EQ(call.size, sizeof(SHELLEXECUTEINFOW));
    // Synchronous, and without the shell's own dialogs, which would hold the program's end.
    EXPECT_EQ(call.mask, static_cast<ULONG>(SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI));
    EXPECT_EQ(call.owner, nullptr);
    EXPECT_EQ(call.verb, L"open");
    EXPECT_EQ(call.file, L"https://www.example.com/\u9875");
    EXPECT_EQ(call.show, SW_SHOWNORMAL);
    EXPECT_FALSE(call.hasParameters);
    EXPECT_TRUE(IsSingleThreaded(call.apartment)) << "apartment type " << call.apartment;
    // Released after: the thread's first initialisation is a fresh one again.
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    CoUninitialize();
  });
}

TEST(OpenWebPage, ANonWebAddressNeverReachesTheShell) {
  OnFreshThread([] { EXPECT_TRUE(OpenRecording("file:///C:/windows/system32/calc.exe").empty()); });
}

// A caller's own COM is left as it was: an apartment-threaded caller keeps exactly its one
// initialisation, and a multithreaded one keeps its apartment, which the call cannot change.
TEST(OpenWebPage, LeavesTheCallersOwnComAsItWas) {
  OnFreshThread([] {
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    const std::vector<ShellCall> calls = OpenRecording("https://www.example.com/");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(IsSingleThreaded(calls[0].apartment));
    CoUninitialize();
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK) << "an initialisation was left over";
    CoUninitialize();
  });
  OnFreshThread([] {
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
    const std::vector<ShellCall> calls = OpenRecording("https://www.example.com/");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].apartment, APTTYPE_MTA);
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE) << "the caller's apartment was released";
    CoUninitialize();
    CoUninitialize();
  });
}

}  // namespace
