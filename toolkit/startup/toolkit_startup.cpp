/*
 * Sets up the toolkit at start-up. It makes and frees the edit menu and the spare variables with
 * the program globals, and resets the spare variables to their start values. It also starts GDI+,
 * reads the system's major version, makes the default font and cursor, loads the caption sprite
 * from embedded bytes, registers the window class and fills the edit menu. StartDirectUi sets the
 * default cursor before registering the class, because registration falls back on that cursor when
 * none is given.
 */
#include "toolkit/startup/toolkit_startup.h"

#include "resources/toolkit/caption_sprite_bytes.h"
#include "toolkit/core/dui_fonts.h"
#include "toolkit/core/dui_window.h"
#include "toolkit/core/toolkit_globals.h"
#include "toolkit/menu/dui_popup_menu.h"

std::unique_ptr<DuiPopupMenu> duiEditMenu;

namespace {

// The program's resources carry no icon of this id, so the class ends up without one.
constexpr WORD ClassIconResourceId = 129;
// Win32 takes a system colour index plus one in place of a brush handle, so colour index 0 never
// reads as a null brush.
constexpr UINT ClassBackgroundBrush = COLOR_BTNFACE + 1;
constexpr WORD ArrowCursorId = 32512;  // IDC_ARROW

// Each command id is the character code of a letter, so Cut is 'X' (88).
constexpr int CommandCut = 'X';
constexpr int CommandCopy = 'C';
constexpr int CommandPaste = 'V';
constexpr int CommandSelectAll = 'A';
constexpr int MenuKindCommand = 0;
constexpr int MenuKindSeparator = 1;

// InitSpareVariablesModule copies these by index into shortNumbers, so shortNumbers must not hold
// more than four entries.
constexpr std::int16_t SpareShortStartValues[4] = {1, 10, 1, 20};
constexpr std::int32_t SpareNumberStartValue = 4096;

using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);

}  // namespace

void CreateToolkitProgramGlobals() {
  duiEditMenu = std::make_unique<DuiPopupMenu>();
  spareVariables = std::make_unique<SpareVariables>();
}

void FreeToolkitProgramGlobals() {
  duiEditMenu.reset();
  spareVariables.reset();
}

// Returns 0 whatever the steps of StartDirectUi do.
int InitToolkitModule() {
  StartDirectUi();
  return 0;
}

void StartDirectUi() {
  Gdiplus::GdiplusStartupInput input;
  // GDI+ is started before any step below, and its token is kept in duiGdiplusToken.
  Gdiplus::GdiplusStartup(&duiGdiplusToken, &input, nullptr);
  ReadOsMajorVersion();
  duiDefaultFont = CreateDefaultFont();
  SetDefaultCursor(DuiCursor::System(ArrowCursorId));
  // The previous sprite and its memory go to DisposeImage before duiCaptionSpriteMemory is reused
  // for the new sprite.
  DisposeImage(duiCaptionSprite, duiCaptionSpriteMemory);
  duiCaptionSprite = LoadImageFromBytes(
      ByteSet(CaptionSpriteBytes, CaptionSpriteBytes + CaptionSpriteSize), duiCaptionSpriteMemory,
      true);
  // With every option empty, the class gets the default name, CS_DBLCLKS, the icon from
  // ClassIconResourceId and the cursor set just above.
  RegisterDuiWindowClass(DuiWindowClassName, std::nullopt, std::nullopt, std::nullopt,
                         DuiDefaultWindowProc);
  // duiEditMenu is null before CreateToolkitProgramGlobals runs and after
  // FreeToolkitProgramGlobals, and then no items are added.
  if (duiEditMenu) AddEditMenuItems(*duiEditMenu);
}

void AddEditMenuItems(DuiPopupMenu& menu) {
  menu.AddItem(GbkFromUtf8("剪切(&T)"), {}, 0, MenuKindCommand, 1, CommandCut);
  menu.AddItem(GbkFromUtf8("复制(&C)"), {}, 0, MenuKindCommand, 1, CommandCopy);
  menu.AddItem(GbkFromUtf8("粘贴(&P)"), {}, 0, MenuKindCommand, 1, CommandPaste);
  // A separator has no text and passes 0, 0 where the commands pass 1 and their id.
  menu.AddItem({}, {}, 0, MenuKindSeparator, 0, 0);
  menu.AddItem(GbkFromUtf8("全部选择(&A)"), {}, 0, MenuKindCommand, 1, CommandSelectAll);
}

int QueryOsMajorVersion() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  // Each failure gives 0: ntdll not found, no RtlGetVersion export, or a nonzero status.
  if (!ntdll) return 0;
  auto rtlGetVersion =
      reinterpret_cast<RtlGetVersionFunction>(
      reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")));
  if (!rtlGetVersion) return 0;
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof(info);
  if (rtlGetVersion(&info) != 0) return 0;
  return static_cast<int>(info.dwMajorVersion);
}

void ReadOsMajorVersion() { duiOsMajorVersion = QueryOsMajorVersion(); }

void SetDefaultCursor(DuiCursor cursor) { duiDefaultCursor = cursor.Resolve(); }

int RegisterDuiWindowClass(std::optional<Text> className, std::optional<UINT> classStyle,
                           std::optional<HICON> icon, std::optional<HCURSOR> cursor,
                           WNDPROC windowProcedure) {
  HINSTANCE module = GetModuleHandleW(nullptr);
  // duiClassIcon is overwritten on every registration, so it holds the icon of the last class
  // registered.
  duiClassIcon = icon ? *icon : LoadIconW(module, MAKEINTRESOURCEW(ClassIconResourceId));
  // wideName must outlive RegisterClassExW, because lpszClassName points into it.
  const std::wstring wideName = GbkToWide(className.value_or(DuiWindowClassName));
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = classStyle.value_or(CS_DBLCLKS);
  windowClass.lpfnWndProc = windowProcedure ? windowProcedure : DuiDefaultWindowProc;
  windowClass.hInstance = module;
  windowClass.hIcon = duiClassIcon;
  windowClass.hCursor = cursor.value_or(duiDefaultCursor);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(ClassBackgroundBrush));
  windowClass.lpszClassName = wideName.c_str();
  // RegisterClassExW returns 0 on failure, which includes a class of that name already registered
  // in this module.
  return RegisterClassExW(&windowClass) != 0 ? 1 : 0;
}

LRESULT CALLBACK DuiDefaultWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return CallDefWindowProc(window, message, wparam, lparam);
}

LRESULT CallDefWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return DefWindowProcW(window, message, wparam, lparam);
}

int InitSpareVariablesModule() {
  // When the spare variables were never made, this returns 0 and changes nothing.
  if (!spareVariables) return 0;
  SpareVariables& spare = *spareVariables;
  for (Text& text : spare.texts) text.clear();
  for (ByteSet& bytes : spare.byteSets) bytes.clear();
  for (auto& array : spare.arrays) array.clear();
  for (size_t i = 0; i < spare.shortNumbers.size(); ++i) {
    spare.shortNumbers[i] = SpareShortStartValues[i];
  }
  spare.numbers.fill(SpareNumberStartValue);
  return 0;
}
