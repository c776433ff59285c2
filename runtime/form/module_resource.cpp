/*
 * Finds the named RCDATA resource in the program's own module and returns a view of its locked
 * bytes.
 */
#include "runtime/form/module_resource.h"

#include <windows.h>

ByteView LoadModuleResource(const wchar_t* name) {
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC resource = FindResourceW(module, name, MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (!resource) return {};
  HGLOBAL loaded = LoadResource(module, resource);
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  // A resource that fails to load or lock gives the same empty view as a missing one.
  if (!bytes) return {};
  return ByteView(static_cast<const std::uint8_t*>(bytes), SizeofResource(module, resource));
}
