#pragma once
// A sound output for tests: records what the player does with it, from the worker thread.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string_view>

#include "runtime/music/sound_output.h"

struct SoundLog {
  // Set by the test before playing.
  bool deviceAvailable = true;
  bool writesBlockUntilAbort = false;  // a device that never finishes a block

  std::mutex mutex;
  std::condition_variable changed;
  int opens = 0;
  int closes = 0;
  int aborts = 0;
  std::size_t bytesWritten = 0;
  WaveFormat format;

  // Waits (up to a safety limit) until the condition holds; false if it never did.
  template <typename Condition>
  bool WaitUntil(Condition condition) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(20), [&] { return condition(*this); });
  }
  template <typename Reader>
  auto Read(Reader read) {
    std::lock_guard lock(mutex);
    return read(*this);
  }
};

class FakeSoundOutput final : public SoundOutput {
 public:
  explicit FakeSoundOutput(std::shared_ptr<SoundLog> log) : log_(std::move(log)) {}

  bool Open(const WaveFormat& format) override {
    std::lock_guard lock(log_->mutex);
    ++log_->opens;
    log_->format = format;
    log_->changed.notify_all();
    return log_->deviceAvailable;
  }
  bool Write(ByteView block) override {
    std::unique_lock lock(log_->mutex);
    if (aborted_) return false;
    log_->bytesWritten += block.size();
    log_->changed.notify_all();
    if (log_->writesBlockUntilAbort) log_->changed.wait(lock, [&] { return aborted_.load(); });
    return !aborted_;
  }
  void Drain() override {}
  void Abort() override {
    std::lock_guard lock(log_->mutex);
    aborted_ = true;
    ++log_->aborts;
    log_->changed.notify_all();
  }
  void Close() override {
    std::lock_guard lock(log_->mutex);
    ++log_->closes;
    log_->changed.notify_all();
  }

 private:
  std::shared_ptr<SoundLog> log_;
  std::atomic<bool> aborted_{false};
};

inline SoundOutputFactory FakeSoundFactory(std::shared_ptr<SoundLog> log) {
  return [log] { return std::make_unique<FakeSoundOutput>(log); };
}

// A PCM RIFF/WAVE file: 16 kHz, stereo, 16-bit, with the given number of sample frames.
inline ByteSet MakeWaveFile(std::uint32_t frames) {
  const std::uint32_t dataSize = frames * 4;
  ByteSet file;
  auto put = [&file](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };
  auto tag = [&file](std::string_view text) {
    for (char c : text) file.push_back(static_cast<std::uint8_t>(c));
  };
  tag("RIFF");
  put(36 + dataSize, 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);
  put(2, 2);
  put(16000, 4);
  put(64000, 4);
  put(4, 2);
  put(16, 2);
  tag("data");
  put(dataSize, 4);
  for (std::uint32_t i = 0; i < dataSize; ++i) file.push_back(static_cast<std::uint8_t>(i * 7));
  return file;
}
