#pragma once
// Where the music player sends its samples. The real one is wave audio output (waveOut); tests
// put in their own to watch what is played.

#include <functional>
#include <memory>

#include "runtime/music/wave_sound.h"

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // False when no device takes this format: the player then stays silent.
  virtual bool Open(const WaveFormat& format) = 0;
  // Queues one block; returns once the device can take the next one. False when the device
  // failed or the output was aborted.
  virtual bool Write(ByteView block) = 0;
  // Waits until every queued block has played, or until an abort.
  virtual void Drain() = 0;
  // Called from another thread: a pending or later Write or Drain returns at once.
  virtual void Abort() = 0;
  // Silences the device and releases it.
  virtual void Close() = 0;
};

using SoundOutputFactory = std::function<std::unique_ptr<SoundOutput>()>;

// Wave audio output on the default device.
std::unique_ptr<SoundOutput> CreateWaveOutOutput();
