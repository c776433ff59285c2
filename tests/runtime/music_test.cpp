/*
 * Checks WAV parsing and the music player. ParseWaveSound is fed one small generated file, changed
 * one way per case, and its verdict and sample bytes are compared with the table. MusicPlayer
 * tests run against a fake output that counts opens, written bytes, aborts and closes in a
 * SoundLog shared with the test, and they wait on that log because playback runs on a worker
 * thread. The last test drives the real wave-out output and only checks that a stop returns.
 */
#include <gtest/gtest.h>

#include "runtime/music/music_player.h"
#include "runtime/music/wave_sound.h"
#include "tests/runtime/fake_sound_output.h"

namespace {

// Byte offsets inside MakeWaveFile's output.
constexpr std::size_t FormatTagOffset = 20;
// These offsets follow the standard RIFF WAVE layout: the fmt fields end at 36, where the "data"
// id starts, its size sits at 40, and samples begin at 44.
constexpr std::size_t BlockAlignOffset = 32;
constexpr std::size_t DataSizeOffset = 40;
constexpr std::size_t HeaderSize = 44;

// Writes little-endian, lowest byte first, so 42 becomes the bytes 42, 0, 0, 0.
void PutU32(ByteSet& file, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) file[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// sampleBytes is checked only when playable is true.
struct WaveCase {
  const char* name;
  std::function<void(ByteSet&)> change;
  bool playable;
  std::size_t sampleBytes;
};

// MakeWaveFile(10) gives 40 sample bytes, so one frame is 4 bytes: 2 channels of 16 bits each.
TEST(WaveSound, ReadsFormatAndSamplesAndRejectsBrokenFiles) {
  const WaveCase cases[] = {
      {"plain file", [](ByteSet&) {}, true, 40},
      {"not RIFF", [](ByteSet& f) { f[0] = 'X'; }, false, 0},
      {"not WAVE", [](ByteSet& f) { f[8] = 'X'; }, false, 0},
      {"compressed format", [](ByteSet& f) { f[FormatTagOffset] = 2; }, false, 0},
      {"block size contradicts channels", [](ByteSet& f) { f[BlockAlignOffset] = 3; }, false, 0},
      {"data longer than the file", [](ByteSet& f) { PutU32(f, DataSizeOffset, 1000); }, false, 0},
      {"cut inside the header", [](ByteSet& f) { f.resize(30); }, false, 0},
      {"no data chunk", [](ByteSet& f) { f.resize(36); }, false, 0},
      {"empty data", [](ByteSet& f) { PutU32(f, DataSizeOffset, 0); f.resize(HeaderSize); }, false, 0},
      {"half a sample frame at the end",
       [](ByteSet& f) { PutU32(f, DataSizeOffset, 42); f.push_back(1); f.push_back(2); }, true, 40},
      {"another chunk of odd size before the data",
       [](ByteSet& f) {
         // A chunk size of 3 is followed by one pad byte, so the parser must skip 4 bytes and not
         // 3 to find the data chunk.
         const ByteSet extra = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
         // Offset 36 puts the extra chunk between the fmt chunk and the data chunk.
         f.insert(f.begin() + 36, extra.begin(), extra.end());
       },
       true, 40},
  };
  // Each case starts from a fresh file, so no change carries over into the next case.
  for (const WaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    ByteSet file = MakeWaveFile(10);
    c.change(file);
    const std::optional<WaveSound> sound = ParseWaveSound(file);
    // ASSERT ends the test on a wrong verdict, so the field checks below never read an empty
    // optional.
    ASSERT_EQ(sound.has_value(), c.playable);
    if (!sound) continue;
    // In the half-frame case the size is 42 and 42 / 4 gives 10 whole frames, so 40 bytes stay and
    // the 2 trailing bytes are dropped.
    EXPECT_EQ(sound->samples.size(), c.sampleBytes);
    EXPECT_EQ(sound->format.channels, 2);
    EXPECT_EQ(sound->format.samplesPerSecond, 16000u);
    EXPECT_EQ(sound->format.bitsPerSample, 16);
  }
  // An empty byte set is not playable.
  EXPECT_FALSE(ParseWaveSound({}).has_value());
}

// log is shared between the fake output built by FakeSoundFactory and the test's reads and waits.
class MusicPlayerTest : public testing::Test {
 protected:
  std::shared_ptr<SoundLog> log = std::make_shared<SoundLog>();
  // 16000 frames at 16000 Hz, 4 bytes each, gives 64000 sample bytes after the 44-byte header.
  ByteSet sound = MakeWaveFile(16000);  // one second
};

TEST_F(MusicPlayerTest, OncePlaysEverySampleOneTimeAndFinishes) {
  MusicPlayer player(FakeSoundFactory(log));
  player.Play(sound, MusicOnce);
  // Waiting for the close shows the worker ended by itself after one pass.
  ASSERT_TRUE(log->WaitUntil([](SoundLog& l) { return l.closes == 1; }));
  // One pass writes every sample byte exactly once: 64000 bytes.
  EXPECT_EQ(log->Read([](SoundLog& l) { return l.bytesWritten; }), sound.size() - HeaderSize);
  EXPECT_EQ(log->Read([](SoundLog& l) { return l.format.samplesPerSecond; }), 16000u);
  player.SetPlayMode(MusicOff);  // joins the finished worker
  EXPECT_FALSE(player.IsPlaying());
  // Exactly one open means MusicOnce did not reopen the device.
  EXPECT_EQ(log->Read([](SoundLog& l) { return l.opens; }), 1);
}

TEST_F(MusicPlayerTest, LoopRepeatsUntilModeTwoStopsIt) {
  MusicPlayer player(FakeSoundFactory(log));
  player.Play(sound, MusicLoop);
  const std::size_t onePass = sound.size() - HeaderSize;
  // More than three passes, over 192000 bytes, can only come from repeating the sound.
  ASSERT_TRUE(log->WaitUntil([&](SoundLog& l) { return l.bytesWritten > 3 * onePass; }));
  EXPECT_TRUE(player.IsPlaying());
  player.SetPlayMode(MusicOff);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.PlayMode(), MusicOff);
  // The close is already counted when SetPlayMode returns, so the stop waits for the worker.
  EXPECT_EQ(log->Read([](SoundLog& l) { return l.closes; }), 1);
  const std::size_t written = log->Read([](SoundLog& l) { return l.bytesWritten; });
  player.SetPlayMode(MusicOff);  // a second stop changes nothing
  EXPECT_EQ(log->Read([](SoundLog& l) { return l.bytesWritten; }), written);
  EXPECT_EQ(log->Read([](SoundLog& l) { return l.opens; }), 1);
}

TEST_F(MusicPlayerTest, StopReturnsWhileTheDeviceIsStillBusy) {
  // The fake's writes now block until an abort reaches them, so the stop must abort the output and
  // not just wait.
  log->writesBlockUntilAbort = true;
  MusicPlayer player(FakeSoundFactory(log));
  player.Play(sound, MusicLoop);
  ASSERT_TRUE(log->WaitUntil([](SoundLog& l) { return l.bytesWritten > 0; }));
  player.SetPlayMode(MusicOff);  // would hang here if the stop did not reach the output
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_GE(log->Read([](SoundLog& l) { return l.aborts; }), 1);
  EXPECT_EQ(log->Read([](SoundLog& l) { return l.closes; }), 1);
}

// The open fails; the player writes nothing, and a later stop still returns.
TEST_F(MusicPlayerTest, NoDeviceMeansSilenceNotAHang) {
  log->deviceAvailable = false;
  MusicPlayer player(FakeSoundFactory(log));
  player.Play(sound, MusicLoop);
  ASSERT_TRUE(log->WaitUntil([](SoundLog& l) { return l.opens == 1; }));
  player.SetPlayMode(MusicOff);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(log->Read([](SoundLog& l) { return l.bytesWritten; }), 0u);
}

// Seven bytes cannot pass ParseWaveSound, so Play starts nothing and the device is never opened.
TEST_F(MusicPlayerTest, UnreadableSoundNeverReachesTheOutput) {
  const ByteSet garbage = {'R', 'I', 'F', 'F', 1, 2, 3};
  MusicPlayer player(FakeSoundFactory(log));
  player.Play(garbage, MusicLoop);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(log->Read([](SoundLog& l) { return l.opens; }), 0);
}

// Play with MusicOff keeps the sound without opening the device; the modes 7 and -1 leave the mode
// at MusicOff.
TEST_F(MusicPlayerTest, ModeTwoFromTheStartPlaysNothingAndOtherModesAreIgnored) {
  MusicPlayer player(FakeSoundFactory(log));
  player.Play(sound, MusicOff);
  player.SetPlayMode(7);
  player.SetPlayMode(-1);
  EXPECT_FALSE(player.IsPlaying());
  EXPECT_EQ(player.PlayMode(), MusicOff);
  EXPECT_EQ(log->Read([](SoundLog& l) { return l.opens; }), 0);
  player.SetPlayMode(MusicOnce);  // a later mode 1 plays it from the start
  ASSERT_TRUE(log->WaitUntil([](SoundLog& l) { return l.closes == 1; }));
  EXPECT_EQ(log->Read([](SoundLog& l) { return l.bytesWritten; }), sound.size() - HeaderSize);
}

TEST(WaveOutMusic, PlaysOrStaysSilentAndAlwaysStops) {
  // The test prefix has no sound device: opening fails and the player goes quiet by itself.
  // Where a device exists the sound plays until stopped. Either way nothing hangs.
  const ByteSet sound = MakeWaveFile(16000);
  // CreateWaveOutOutput is the real device factory and is used in place of the fake.
  MusicPlayer player(CreateWaveOutOutput);
  player.Play(sound, MusicLoop);
  player.SetPlayMode(MusicOff);
  EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
