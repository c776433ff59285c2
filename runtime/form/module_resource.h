#pragma once
// Data linked into the program as RCDATA resources.

#include "runtime/text.h"

// The resource's bytes, valid for the life of the process; empty when the program has none by
// that name.
ByteView LoadModuleResource(const wchar_t* name);
