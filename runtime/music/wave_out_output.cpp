// Wave audio output with a few blocks in flight, so playback has no gaps between blocks.
#include <windows.h>
#include <mmsystem.h>

#include <array>
#include <atomic>

#include "runtime/music/sound_output.h"
#include "runtime/win_handles.h"

namespace {

// Three blocks queued at once: one plays while the next ones wait, and Write blocks only when all
// three are still in flight.
constexpr std::size_t BlocksInFlight = 3;
// Waits wake up this often even without a signal, so a lost signal cannot hang playback.
constexpr DWORD WaitSliceMs = 50;

// Each Slot owns a copy of its block, because the device reads the buffer after Write returns. The
// auto-reset event blockDone_ is set by the driver as each header finishes and by Abort, and both
// Write and Drain wait on it.
class WaveOutSoundOutput final : public SoundOutput {
 public:
  // Auto-reset and unsignalled; if creation fails the handle stays null and Open refuses.
  WaveOutSoundOutput() : blockDone_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {}
  ~WaveOutSoundOutput() override { Close(); }

  bool Open(const WaveFormat& format) override {
    if (!blockDone_) return false;
    WAVEFORMATEX wave{};
    wave.wFormatTag = WAVE_FORMAT_PCM;
    wave.nChannels = format.channels;
    wave.nSamplesPerSec = format.samplesPerSecond;
    wave.nAvgBytesPerSec = format.averageBytesPerSecond;
    wave.nBlockAlign = format.blockAlign;
    wave.wBitsPerSample = format.bitsPerSample;
    // WAVE_MAPPER picks a device that can play this format; CALLBACK_EVENT makes each finished
    // block set blockDone_.
    const MMRESULT result =
        waveOutOpen(&device_, WAVE_MAPPER, &wave, reinterpret_cast<DWORD_PTR>(blockDone_.get()), 0,
                    CALLBACK_EVENT);
    if (result != MMSYSERR_NOERROR) {
      // Null keeps Write, Drain and Close treating the output as never opened.
      device_ = nullptr;
      return false;
    }
    return true;
  }

  bool Write(ByteView block) override {
    if (!device_) return false;
    // Waiting here bounds the queued audio to BlocksInFlight blocks.
    Slot* slot = WaitForFreeSlot();
    if (!slot) return false;
    // A finished slot still has its last header prepared; it must be unprepared before its buffer
    // is replaced.
    Release(*slot);
    slot->bytes.assign(block.begin(), block.end());
    // A fresh header clears WHDR_DONE, so IsFree sees the slot as busy once it is prepared.
    slot->header = WAVEHDR{};
    slot->header.lpData = reinterpret_cast<LPSTR>(slot->bytes.data());
    slot->header.dwBufferLength = static_cast<DWORD>(slot->bytes.size());
    if (waveOutPrepareHeader(device_, &slot->header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) return false;
    // Set only after preparing succeeds, so Release never unprepares a header the device did not
    // accept.
    slot->prepared = true;
    return waveOutWrite(device_, &slot->header, sizeof(WAVEHDR)) == MMSYSERR_NOERROR;
  }

  // The timed wait also ends a wait whose signal went to Write or was missed.
  void Drain() override {
    while (device_ && !aborted_ && !AllDone()) WaitForSingleObject(blockDone_.get(), WaitSliceMs);
  }

  void Abort() override {
    // Atomic because Abort runs on another thread; it is never cleared, so this output stays
    // aborted.
    aborted_ = true;
    // Wakes a waiting Write or Drain at once rather than after the next slice.
    if (blockDone_) SetEvent(blockDone_.get());
  }

  void Close() override {
    if (!device_) return;
    // Resetting stops playback and returns every queued header marked done, so each slot can then
    // be unprepared before the device closes.
    waveOutReset(device_);
    for (Slot& slot : slots_) Release(slot);
    waveOutClose(device_);
    device_ = nullptr;
  }

 private:
  struct Slot {
    WAVEHDR header{};
    ByteSet bytes;
    bool prepared = false;
  };

  // Free when never filled or when the driver has marked its header done.
  static bool IsFree(const Slot& slot) { return !slot.prepared || (slot.header.dwFlags & WHDR_DONE); }

  bool AllDone() const {
    for (const Slot& slot : slots_)
      if (!IsFree(slot)) return false;
    return true;
  }

  // Returns the first free slot in array order; null only after an abort.
  Slot* WaitForFreeSlot() {
    while (!aborted_) {
      for (Slot& slot : slots_)
        if (IsFree(slot)) return &slot;
      WaitForSingleObject(blockDone_.get(), WaitSliceMs);
    }
    return nullptr;
  }

  void Release(Slot& slot) {
    if (slot.prepared) waveOutUnprepareHeader(device_, &slot.header, sizeof(WAVEHDR));
    slot.prepared = false;
  }

  UniqueKernelHandle blockDone_;
  HWAVEOUT device_ = nullptr;
  std::array<Slot, BlocksInFlight> slots_;
  std::atomic<bool> aborted_{false};
};

}  // namespace

std::unique_ptr<SoundOutput> CreateWaveOutOutput() { return std::make_unique<WaveOutSoundOutput>(); }
