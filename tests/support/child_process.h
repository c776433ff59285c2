#pragma once
// Runs a helper program of the tests as a child process and collects what it prints, for the
// paths that end the process (they cannot be watched from inside it).

#include <windows.h>

#include <functional>
#include <string>

struct ChildResult {
  bool started = false;
  bool finished = false;  // false when it was still running at the safety limit and got killed
  DWORD exitCode = 0;
  std::string output;     // its standard output
};

// A program next to the running test program.
inline std::wstring SiblingProgram(const wchar_t* fileName) {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring directory(path);
  directory.erase(directory.find_last_of(L"\\/") + 1);
  return directory + fileName;
}

// The safety limit only keeps a broken helper from hanging the run; nothing measures time.
// While the child runs, `whileRunning` (if given) is called every few milliseconds with its id,
// for tests that answer the child's windows.
inline ChildResult RunChildProgram(const std::wstring& program, const std::wstring& arguments,
                                   std::function<void(DWORD)> whileRunning = {},
                                   DWORD safetyLimitMs = 120000) {
  ChildResult result;
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) return result;
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  std::wstring commandLine = L"\"" + program + L"\" " + arguments;
  PROCESS_INFORMATION process{};
  result.started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                  nullptr, &startup, &process) != FALSE;
  CloseHandle(writeEnd);
  if (!result.started) {
    CloseHandle(readEnd);
    return result;
  }
  // Read on a second thread so a chatty child never blocks on a full pipe.
  struct Reader {
    HANDLE pipe;
    std::string text;
  } reader{readEnd, {}};
  HANDLE thread = CreateThread(
      nullptr, 0,
      [](void* context) -> DWORD {
        auto* r = static_cast<Reader*>(context);
        char buffer[4096];
        DWORD got = 0;
        while (ReadFile(r->pipe, buffer, sizeof(buffer), &got, nullptr) && got > 0) r->text.append(buffer, got);
        return 0;
      },
      &reader, 0, nullptr);
  constexpr DWORD PollMs = 20;
  const ULONGLONG giveUpAt = GetTickCount64() + safetyLimitMs;
  while (!result.finished && GetTickCount64() < giveUpAt) {
    result.finished = WaitForSingleObject(process.hProcess, whileRunning ? PollMs : safetyLimitMs) == WAIT_OBJECT_0;
    if (!result.finished && whileRunning) whileRunning(process.dwProcessId);
  }
  if (!result.finished) TerminateProcess(process.hProcess, 255);
  WaitForSingleObject(process.hProcess, INFINITE);
  GetExitCodeProcess(process.hProcess, &result.exitCode);
  // A grandchild that inherited the pipe could keep it open: stop reading after a while.
  constexpr DWORD DrainLimitMs = 10000;
  if (WaitForSingleObject(thread, DrainLimitMs) != WAIT_OBJECT_0) CancelSynchronousIo(thread);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  CloseHandle(readEnd);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  // Text-mode output ends its lines with CR LF; the tests compare plain lines.
  std::erase(reader.text, '\r');
  result.output = reader.text;
  return result;
}
