/*
 * Plays a parsed WAVE sound on one worker thread at a time, writing it to a SoundOutput in blocks.
 * Start and Stop run on the caller's thread: Stop sets a flag, aborts the published output under
 * the mutex and joins the worker before anything new starts. The worker reads playMode_ again
 * after each pass, so switching between loop and once takes effect at the end of the current pass.
 */
#include "runtime/music/music_player.h"

#include <algorithm>

namespace {

// A quarter second per block: short enough to stop promptly, long enough to play smoothly.
constexpr std::uint32_t BlocksPerSecond = 4;

// Only these three modes are accepted; any other value leaves the player as it is.
bool IsPlayMode(int mode) { return mode == MusicLoop || mode == MusicOnce || mode == MusicOff; }

}  // namespace

MusicPlayer::MusicPlayer(SoundOutputFactory outputFactory) : outputFactory_(std::move(outputFactory)) {}

// Stopping joins the worker, so it never runs past the player.
MusicPlayer::~MusicPlayer() { Stop(); }

void MusicPlayer::Play(ByteView sound, int playMode) {
  Stop();
  sound_ = sound;
  SetPlayMode(playMode);
}

void MusicPlayer::SetPlayMode(int playMode) {
  if (!IsPlayMode(playMode)) return;
  playMode_ = playMode;
  if (playMode == MusicOff) {
    Stop();
  } else if (!playing_) {
    Start();
  }
}

void MusicPlayer::Start() {
  // Joins any earlier worker, even one that has finished, because assigning to a joinable
  // std::thread terminates the program.
  Stop();
  const std::optional<WaveSound> sound = ParseWaveSound(sound_);
  // A sound that does not parse, or a missing factory, leaves the player silent and not playing.
  if (!sound || !outputFactory_) return;
  stopRequested_ = false;
  // Set before the thread starts, so a SetPlayMode call in the meantime does not start a second
  // worker.
  playing_ = true;
  worker_ = std::thread([this, wave = *sound] { PlayOnWorker(wave); });
}

void MusicPlayer::Stop() {
  stopRequested_ = true;
  {
    std::lock_guard lock(outputMutex_);
    // Aborting lets a Write that is waiting on the device return, so the join below does not wait
    // out the sound.
    if (activeOutput_) activeOutput_->Abort();
  }
  if (worker_.joinable()) worker_.join();
  playing_ = false;
}

void MusicPlayer::PlayOnWorker(WaveSound sound) {
  std::unique_ptr<SoundOutput> output = outputFactory_();
  if (output && output->Open(sound.format)) {
    {
      std::lock_guard lock(outputMutex_);
      activeOutput_ = output.get();
      // A stop that came before the output was published must still be honoured.
      if (stopRequested_) output->Abort();
    }
    // A quarter second of whole sample frames: 44100 Hz stereo 16-bit gives 176400 / 4 = 44100
    // bytes, a multiple of blockAlign 4. Rates under four frames a second still get one frame per
    // block.
    const std::size_t blockSize =
        std::max<std::size_t>(sound.format.blockAlign,
                              sound.format.averageBytesPerSecond / BlocksPerSecond /
                                  sound.format.blockAlign * sound.format.blockAlign);
    bool ok = true;
    do {
      for (std::size_t offset = 0; ok && !stopRequested_ && offset < sound.samples.size();
           offset += blockSize) {
        // The last block is shorter when the samples do not divide evenly.
        ok = output->Write(sound.samples.subspan(offset, std::min(blockSize, sound.samples.size() - offset)));
      }
    } while (ok && !stopRequested_ && playMode_ == MusicLoop);
    // Drains only after a pass that finished, so a stop or a failed write closes without waiting
    // for queued sound.
    if (ok && !stopRequested_) output->Drain();
    {
      // Cleared before Close, so Stop never aborts an output that is already closed.
      std::lock_guard lock(outputMutex_);
      activeOutput_ = nullptr;
    }
    output->Close();
  }
  // Also reached when no output could be made or opened, so a failed start ends as not playing.
  playing_ = false;
}
