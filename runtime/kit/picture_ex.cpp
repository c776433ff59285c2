/*
 * Shows a picture stretched over the control and animates a multi-frame picture with a window
 * timer. The constructor reads each frame's delay once. OnCreated arms the timer for frame 0, and
 * each tick moves to the next frame, invalidates, and re-arms the timer with that frame's delay,
 * so frames can last different times. A picture with one frame, or none that can be read, never
 * sets a timer.
 */
#include "runtime/kit/picture_ex.h"

#include <algorithm>

#include "runtime/kit/picture_scaling.h"

namespace {

constexpr UINT_PTR AnimationTimerId = 1;
// Browsers show frames with a tiny or missing delay for a tenth of a second; so do we.
constexpr UINT ShortestFrameDelayMs = 20;
constexpr UINT DefaultFrameDelayMs = 100;
constexpr UINT MsPerDelayUnit = 10;  // GIF delays are in hundredths of a second

// Returns delays in milliseconds, one per frame, with at least one entry; a picture with no time
// frames gets a single entry and so counts as still.
std::vector<UINT> ReadFrameDelays(Gdiplus::Bitmap& bitmap) {
  const UINT frames = bitmap.GetFrameCount(&Gdiplus::FrameDimensionTime);
  std::vector<UINT> delays(std::max<UINT>(frames, 1), DefaultFrameDelayMs);
  const UINT size = bitmap.GetPropertyItemSize(PropertyTagFrameDelay);
  if (frames > 1 && size >= sizeof(Gdiplus::PropertyItem)) {
    std::vector<std::uint8_t> storage(size);
    auto* item = reinterpret_cast<Gdiplus::PropertyItem*>(storage.data());
    if (bitmap.GetPropertyItem(PropertyTagFrameDelay, size, item) == Gdiplus::Ok) {
      const auto* values = static_cast<const std::uint32_t*>(item->value);
      // Reads no more values than the property holds or than there are frames; frames without a
      // value keep the default.
      const std::size_t count = std::min<std::size_t>(item->length / sizeof(std::uint32_t), frames);
      for (std::size_t i = 0; i < count; ++i) {
        const UINT delay = values[i] * MsPerDelayUnit;
        // A stored delay of 1 (10 ms) falls under the 20 ms floor and becomes 100 ms; a stored 5
        // becomes 50 ms.
        delays[i] = delay < ShortestFrameDelayMs ? DefaultFrameDelayMs : delay;
      }
    }
  }
  return delays;
}

}  // namespace

PictureEx::PictureEx(KitScene& scene, Text text, ByteView picture)
    : KitControl(scene, std::move(text)), picture_(picture) {
  if (picture_.IsLoaded()) frameDelaysMs_ = ReadFrameDelays(*picture_.Get());
}

void PictureEx::OnCreated() { ScheduleNextFrame(); }

void PictureEx::ScheduleNextFrame() {
  // Needs the window to exist; SetTimer with the same id replaces the running timer, so each tick
  // re-arms it with the current frame's delay.
  if (FrameCount() > 1 && Handle())
    SetTimer(Handle(), AnimationTimerId, frameDelaysMs_[static_cast<std::size_t>(currentFrame_)], nullptr);
}

void PictureEx::ShowNextFrame() {
  if (FrameCount() < 2) return;
  currentFrame_ = (currentFrame_ + 1) % FrameCount();
  // Selecting the frame changes what PaintFace draws from the bitmap; Invalidate gets it on
  // screen.
  picture_.Get()->SelectActiveFrame(&Gdiplus::FrameDimensionTime, static_cast<UINT>(currentFrame_));
  Invalidate();
}

std::optional<LRESULT> PictureEx::OnMessage(UINT message, WPARAM wParam, LPARAM) {
  // Returning nullopt leaves every other message unanswered here.
  if (message != WM_TIMER || wParam != AnimationTimerId) return std::nullopt;
  ShowNextFrame();
  ScheduleNextFrame();
  return 0;
}

void PictureEx::PaintFace(Gdiplus::Graphics& graphics, float width, float height) {
  if (!picture_.IsLoaded()) return;
  DrawScaledPicture(graphics, *picture_.Get(), Gdiplus::RectF(0, 0, width, height));
}
