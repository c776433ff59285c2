#pragma once
// COM initialised apartment-threaded on this thread for the life of the object, as the shell's
// execute functions ask of their callers.

#include <objbase.h>

class ScopedComApartment {
 public:
  ScopedComApartment() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {}
  // Released only if this object's initialisation took: a thread already in the multithreaded
  // apartment refuses it and keeps its own.
  ~ScopedComApartment() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  ScopedComApartment(const ScopedComApartment&) = delete;
  ScopedComApartment& operator=(const ScopedComApartment&) = delete;

 private:
  HRESULT result_;
};
