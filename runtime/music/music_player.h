#pragma once
// Plays one RIFF/WAVE sound on a worker thread: in a loop, once, or not at all. Without a
// sound device (or with a sound that cannot be read) it stays silent; it never blocks the caller
// for longer than it takes the output to stop.

#include <atomic>
#include <mutex>
#include <thread>

#include "runtime/form/form_runtime.h"
#include "runtime/music/sound_output.h"

class MusicPlayer {
 public:
  explicit MusicPlayer(SoundOutputFactory outputFactory);
  ~MusicPlayer();
  MusicPlayer(const MusicPlayer&) = delete;
  MusicPlayer& operator=(const MusicPlayer&) = delete;

  // The sound to play (it must outlive the player) and the mode to play it in.
  void Play(ByteView sound, int playMode);
  // 0 loop, 1 once: plays (from the start when nothing plays); 2 stops. Other values are ignored.
  void SetPlayMode(int playMode);
  int PlayMode() const { return playMode_; }
  bool IsPlaying() const { return playing_; }

 private:
  void Start();
  void Stop();
  void PlayOnWorker(WaveSound sound);

  SoundOutputFactory outputFactory_;
  ByteView sound_;
  std::atomic<int> playMode_{MusicOff};
  std::atomic<bool> playing_{false};
  std::atomic<bool> stopRequested_{false};
  std::mutex outputMutex_;  // guards activeOutput_ against its release on the worker
  SoundOutput* activeOutput_ = nullptr;
  std::thread worker_;
};
