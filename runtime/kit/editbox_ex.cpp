/*
 * Hosts a standard multi-line EDIT child inside the kit control, inset so the framed panel drawn
 * by PaintFace shows around it. OnCreated builds the child, its font and its fill brush once the
 * control's window exists, and OnMessage answers the child's colour requests with that brush and
 * colours.
 */
#include "runtime/kit/editbox_ex.h"

namespace {

constexpr int EditInset = 3;

}  // namespace

void EditboxEx::OnCreated() {
  RECT client{};
  GetClientRect(Handle(), &client);
  // The inset applies on every side: a 100x30 client gives an edit at (3, 3) sized 94x24.
  edit_ = CreateWindowExW(0, L"EDIT", GbkToWide(GetText()).c_str(),
                          WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                          EditInset, EditInset, client.right - 2 * EditInset,
                          client.bottom - 2 * EditInset, Handle(), nullptr, GetModuleHandleW(nullptr),
                          nullptr);
  font_.reset(CreateFontW(-kit_look::FontPixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH,
                          L"\u5B8B\u4F53"));
  fillBrush_.reset(CreateSolidBrush(kit_look::EditFillColour));
  if (edit_ && font_) SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
}

std::optional<LRESULT> EditboxEx::OnMessage(UINT message, WPARAM wParam, LPARAM) {
  // Only the two colour queries are answered here; every other message falls back to the base
  // handling.
  if (message != WM_CTLCOLOREDIT && message != WM_CTLCOLORSTATIC) return std::nullopt;
  HDC dc = reinterpret_cast<HDC>(wParam);
  SetTextColor(dc, kit_look::EditTextColour);
  SetBkColor(dc, kit_look::EditFillColour);
  return reinterpret_cast<LRESULT>(fillBrush_.get());
}

void EditboxEx::PaintFace(Gdiplus::Graphics& graphics, float width, float height) {
  Gdiplus::SolidBrush fill{Gdiplus::Color(kit_look::EditFill)};
  graphics.FillRectangle(&fill, Gdiplus::RectF(0, 0, width, height));
  Gdiplus::Pen border{Gdiplus::Color(kit_look::Accent)};
  graphics.DrawRectangle(&border, Gdiplus::RectF(0, 0, width - 1, height - 1));
}
