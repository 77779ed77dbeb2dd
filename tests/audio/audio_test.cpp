/*
 * Checks clsAudio's sound slots, loop flags, stopping, placed-sound arithmetic, on/off switches,
 * volume and tempo scales and MP3/MIDI handling against FakeAudioDevice, which only records what
 * it is told. SetUp builds a per-test folder with 31 numbered waves, a mixed-case "click.Wav", one
 * MIDI file and one MP3, then initializes clsAudio on the Wav and Midi folders with effects on.
 * Tests move the fake's voices to Stopped with FinishAll to make slots reusable, then read back
 * each voice's file, load count, status, loop flag, frequency, volume and balance. Two final tests
 * build clsAudio without a device or without working music and check that it degrades without
 * failing.
 */
#include "audio/audio.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "audio/fake_audio_device.h"
#include "audio/gain.h"
#include "audio/sound_placement.h"
#include "core/paths.h"

namespace kal {
namespace {

namespace fs = std::filesystem;

// The parent folders are created first. The content is one byte because the fake device never
// reads the file, so only its existence and name matter.
void Touch(const fs::path& file) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << "x";
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder named after the test keeps tests apart, and remove_all clears anything left from an
    // earlier run.
    root_ = fs::temp_directory_path() /
            ("kal_audio_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root_);
    // These are enough distinct files to fill every slot in AFullTableCutsOffSlotOne.
    for (int i = 1; i <= 31; ++i) Touch(root_ / "Wav" / (std::to_string(i) + ".wav"));
    Touch(root_ / "Wav" / "click.Wav");
    Touch(root_ / "Midi" / "2.mid");
    Touch(root_ / "MP3" / "101.mp3");
    SetProgramFolder(root_);
    ASSERT_TRUE(audio_.Initialize(&device_, root_ / "Wav", root_ / "Midi"));
    audio_.SoundEffectsActivated(true);
  }
  void TearDown() override { fs::remove_all(root_); }

  // The index is the slot number that PlayWave returns. Slots start at 1, and a return of 0 means
  // nothing played.
  const test::FakeAudioDevice::Voice& Voice(int slot) { return device_.voices[slot]; }

  fs::path root_;
  test::FakeAudioDevice device_;
  clsAudio audio_;
};

TEST_F(AudioTest, SlotsAreReusedOnlyWhenTheirSoundHasEnded) {
  EXPECT_EQ(audio_.PlayWave("1.wav"), 1);
  // The name lookup ignores case, and a busy slot is never shared, so the second request takes
  // slot 2.
  EXPECT_EQ(audio_.PlayWave("1.WAV"), 2);  // first still sounding: a second copy
  device_.FinishAll();
  EXPECT_EQ(audio_.PlayWave("1.wav"), 1);
  // The reused slot already holds 1.wav, so it plays again without a second LoadVoice.
  EXPECT_EQ(Voice(1).loads, 1);  // replayed from memory
  EXPECT_EQ(audio_.PlayWave("CLICK.WAV"), 3);  // names match whatever their case on disk
  // A missing file and a path that leaves the Wav folder both return 0.
  EXPECT_EQ(audio_.PlayWave("missing.wav"), 0);
  EXPECT_EQ(audio_.PlayWave("../Midi/2.mid"), 0);
}

TEST_F(AudioTest, AFullTableCutsOffSlotOne) {
  for (int i = 1; i <= kSoundSlots; ++i) ASSERT_EQ(audio_.PlayWave(std::to_string(i) + ".wav"), i);
  // Every slot is still playing, so slot 1 is cut off and reloaded with 31.wav. That is why its
  // load count reaches 2.
  EXPECT_EQ(audio_.PlayWave("31.wav"), 1);
  EXPECT_EQ(Voice(1).file.filename(), "31.wav");
  EXPECT_EQ(Voice(1).loads, 2);

  // With a free-standing ended slot, that one is taken instead of slot 1.
  audio_.StopWave(7);
  EXPECT_EQ(audio_.PlayWave("1.wav"), 7);
}

TEST_F(AudioTest, LoopFlagOfNewAndReusedSlots) {
  // kLoopForever sets looping. kLoopKeep keeps a reused slot's earlier flag but plays a fresh slot
  // once. kLoopOnce always clears the flag.
  audio_.PlayWave("1.wav", 0, 0, kLoopForever);
  EXPECT_TRUE(Voice(1).looping);
  device_.FinishAll();
  audio_.PlayWave("1.wav", 0, 0, kLoopKeep);  // a reused slot keeps its flag
  EXPECT_TRUE(Voice(1).looping);
  device_.FinishAll();
  audio_.PlayWave("1.wav", 0, 0, kLoopOnce);
  EXPECT_FALSE(Voice(1).looping);
  audio_.PlayWave("2.wav", 0, 0, kLoopKeep);  // a new slot plays once
  EXPECT_FALSE(Voice(2).looping);
}

TEST_F(AudioTest, StopWaveRange) {
  audio_.PlayWave("1.wav");
  audio_.PlayWave("2.wav");
  // Only slots 1 and 2 are playing, and none of these indices stops either of them.
  for (int index : {31, -1, 3}) {
    audio_.StopWave(index);
    EXPECT_TRUE(audio_.PlayingSound()) << index;
  }
  audio_.StopWave(2);
  EXPECT_EQ(Voice(2).status, VoiceStatus::Stopped);
  EXPECT_EQ(Voice(1).status, VoiceStatus::Playing);
  // Index 0 stops every slot at once.
  audio_.StopWave(0);
  EXPECT_FALSE(audio_.PlayingSound());
}

TEST(SoundPlacement, Arithmetic) {
  struct Case {
    int srcX, srcY, lx, ly, dx, dy;
    int32_t effectVolume;
    SoundPlacement want;
  };
  // The rows follow one rule. Volume is effectVolume less 10000 per 150 tiles of distance from the
  // listener after its dx,dy step: 10 tiles gives -667, 9 gives -600, 11 gives -733, 5 gives -333
  // and about 140 gives -9334, with -10000 as the floor. Balance is 10000 times the x offset over
  // the distance, so 3 of 5 gives 6000 and 99 of about 140 gives 7071. At 10 tiles, a one-tile
  // step closer or away moves 22050 by 294 either way.
  const Case cases[] = {
      {20, 50, 10, 50, 0, 0, 0, {22050, -667, 10000}},        // 10 tiles right, full volume
      {10, 50, 20, 50, 0, 0, 0, {22050, -667, -10000}},       // 10 tiles left
      {161, 50, 10, 50, 0, 0, 0, {22050, -10000, 10000}},     // 151 tiles: silent
      {160, 50, 10, 50, 0, 0, 0, {22050, -10000, 10000}},     // 150 tiles: the last audible step
      {10, 50, 10, 50, 0, 0, -2000, {22050, -2000, 0}},       // on the listener
      {10, 50, 10, 50, 0, 0, -10000, {22050, -10000, 0}},     // effects muted
      {20, 50, 10, 50, 1, 0, 0, {22344, -600, 10000}},        // stepping towards it: higher
      {20, 50, 10, 50, -1, 0, 0, {21756, -733, 10000}},       // stepping away: lower
      {13, 54, 10, 50, 0, 0, 0, {22050, -333, 6000}},         // 3-4-5: balance follows x only
      {100, 100, 1, 1, 0, 0, 0, {22050, -9334, 7071}},
  };
  for (const Case& c : cases) {
    const SoundPlacement got = PlaceSound(c.srcX, c.srcY, c.lx, c.ly, c.dx, c.dy, 22050, c.effectVolume);
    EXPECT_EQ(got.frequency, c.want.frequency) << c.srcX << "," << c.srcY;
    EXPECT_EQ(got.volume, c.want.volume) << c.srcX << "," << c.srcY;
    EXPECT_EQ(got.balance, c.want.balance) << c.srcX << "," << c.srcY;
  }
  // A jump of the listener far away from a low sound never falls under 100 Hz.
  EXPECT_EQ(PlaceSound(1, 1, 1, 1, 99, 99, 8000, 0).frequency, 100);
}

TEST_F(AudioTest, PlacedSoundsFollowTheListenerWhilePlaying) {
  // MoveListener recomputes the placement of voices that are already playing, pitch included, not
  // only of sounds started later.
  audio_.MoveListener(10, 50);
  const int slot = audio_.PlayWave("1.wav", 20, 50, kLoopForever);
  EXPECT_EQ(Voice(slot).volume, -667);
  EXPECT_EQ(Voice(slot).balance, 10000);

  audio_.MoveListener(11, 50);  // one step towards it
  EXPECT_GT(Voice(slot).frequency, 22050);
  EXPECT_EQ(Voice(slot).volume, -600);
  audio_.MoveListener(30, 50);  // beyond it: now on the left
  EXPECT_EQ(Voice(slot).balance, -10000);

  const int plain = audio_.PlayWave("2.wav", 0, 50);  // an x of 0 is not a place
  EXPECT_EQ(Voice(plain).volume, 0);
  EXPECT_EQ(Voice(plain).balance, 0);

  // Turning effects off restores the file frequency and zero volume and balance on playing voices.
  // Later listener moves then leave those voices alone.
  audio_.SoundEffectsActivated(false);  // back to plain sound
  EXPECT_EQ(Voice(slot).frequency, 22050);
  EXPECT_EQ(Voice(slot).volume, 0);
  EXPECT_EQ(Voice(slot).balance, 0);
  audio_.MoveListener(10, 50);
  EXPECT_EQ(Voice(slot).volume, 0);
}

TEST_F(AudioTest, ReusedSlotStartsFromItsOwnPitch) {
  audio_.MoveListener(10, 50);
  audio_.PlayWave("1.wav", 20, 50);
  audio_.MoveListener(11, 50);
  device_.FinishAll();
  // The slot replays without a reload, so clsAudio itself must set the pitch back to 22050 and the
  // balance to 0.
  audio_.PlayWave("1.wav", 0, 0);
  EXPECT_EQ(Voice(1).frequency, 22050);
  EXPECT_EQ(Voice(1).balance, 0);
}

TEST_F(AudioTest, Switches) {
  audio_.PlayWave("1.wav", 0, 0, kLoopForever);
  // Turning sound off stops what plays, and PlayWave returns 0 until sound is turned back on.
  audio_.SoundActivated(false);
  EXPECT_FALSE(audio_.PlayingSound());
  EXPECT_EQ(audio_.PlayWave("1.wav"), 0);
  audio_.SoundActivated(true);
  EXPECT_EQ(audio_.PlayWave("1.wav"), 1);

  audio_.MusicActivated(false);
  EXPECT_FALSE(audio_.PlayMIDI("2.mid", 1));  // remembered...
  EXPECT_FALSE(device_.midiPlaying);
  audio_.MusicActivated(true);  // ...and played once music is back, endlessly
  EXPECT_TRUE(device_.midiPlaying);
  EXPECT_EQ(device_.midiRepeats, -1);
  EXPECT_TRUE(audio_.PlayingMusic());
  audio_.MusicActivated(false);
  EXPECT_FALSE(audio_.PlayingMusic());
}

// SoundVolume runs from 0 to 100, and 101 is ignored. 40 reaches the playing voice as -6000.
TEST_F(AudioTest, VolumeAndTempoScales) {
  EXPECT_EQ(audio_.SoundVolume(), 100);
  audio_.SoundVolume(101);
  EXPECT_EQ(audio_.SoundVolume(), 100);
  audio_.PlayWave("1.wav");
  audio_.SoundVolume(40);
  EXPECT_EQ(audio_.SoundVolume(), 40);
  EXPECT_EQ(Voice(1).volume, -6000);  // applied to what plays

  EXPECT_EQ(audio_.MusicVolume(), 51);  // +2 dB after start
  // A music volume of 50 reaches the device as 0; 101 is refused, like the sound volume above.
  audio_.MusicVolume(50);
  EXPECT_EQ(device_.musicVolume, 0);
  EXPECT_EQ(audio_.MusicVolume(), 50);
  audio_.MusicVolume(101);
  EXPECT_EQ(audio_.MusicVolume(), 50);

  audio_.MusicTempo(0.5f);
  // Each of these tempos is refused, so both clsAudio and the device keep 0.5.
  for (float ignored : {3.0f, 0.2f, 2.01f}) audio_.MusicTempo(ignored);
  EXPECT_EQ(audio_.MusicTempo(), 0.5f);
  EXPECT_EQ(device_.tempo, 0.5f);
}

TEST(Gain, MillibelsAndBalance) {
  // The rows match 10^(mb/2000): -602 gives about 0.5. Positive values are capped at 1.0, and
  // -10000 gives exactly 0.
  EXPECT_EQ(GainFromMillibels(0), 1.0f);
  EXPECT_EQ(GainFromMillibels(-10000), 0.0f);
  EXPECT_NEAR(GainFromMillibels(-602), 0.5f, 0.001f);
  EXPECT_EQ(GainFromMillibels(200), 1.0f);
  // A balance of -10000 leaves the left side at the plain gain and silences the right. 10000 does
  // the reverse, with the right side still scaled by the volume.
  const StereoGain left = GainWithBalance(0, -10000);
  EXPECT_EQ(left.left, 1.0f);
  EXPECT_EQ(left.right, 0.0f);
  const StereoGain right = GainWithBalance(-602, 10000);
  EXPECT_EQ(right.left, 0.0f);
  EXPECT_NEAR(right.right, 0.5f, 0.001f);
}

TEST_F(AudioTest, StartupTuneLeavesEffectVolumeAlone) {
  EXPECT_TRUE(audio_.MusicMP3Play(root_ / "MP3" / "101.mp3"));
  EXPECT_TRUE(device_.mp3Playing);
  EXPECT_EQ(audio_.SoundVolume(), 100);

  // -9000 is raised to -4000 before it reaches the device.
  audio_.MusicMP3VolumeSet(-9000);
  EXPECT_EQ(device_.mp3Volume, -4000);
  device_.mp3Finished = true;
  // A finished tune is started again by MusicMP3GetLoop.
  audio_.MusicMP3GetLoop();
  EXPECT_TRUE(device_.mp3Playing);

  EXPECT_TRUE(audio_.PlayMIDI("2.mid"));  // MIDI takes over from the tune
  EXPECT_FALSE(device_.mp3Playing);
  // Without a path, MusicMP3Play resumes the tune already loaded and stops the MIDI.
  EXPECT_TRUE(audio_.MusicMP3Play());      // and the loaded tune resumes
  EXPECT_FALSE(device_.midiPlaying);
}

TEST_F(AudioTest, Mp3LoadClampsAndRefusesMissingFiles) {
  EXPECT_FALSE(audio_.MusicMP3Load(root_ / "MP3" / "nope.mp3"));
  // Volume -9999 is raised to -4000 and balance 7000 is lowered to 5000.
  EXPECT_TRUE(audio_.MusicMP3Load(root_ / "MP3" / "101.mp3", -9999, 7000));
  EXPECT_EQ(device_.mp3Volume, -4000);
  EXPECT_EQ(device_.mp3Balance, 5000);
  audio_.MusicActivated(false);
  EXPECT_FALSE(audio_.MusicMP3Play(root_ / "MP3" / "101.mp3"));
}

TEST_F(AudioTest, Mp3ReleaseFailureIsLoggedAndReported) {
  ASSERT_TRUE(audio_.MusicMP3Load(root_ / "MP3" / "101.mp3"));
  // With release failing, MusicMP3Empty reports false, and a new load fails because the old tune
  // cannot be freed. The failure is logged in the program folder under the name of the failing
  // member.
  device_.releaseMp3Works = false;
  EXPECT_FALSE(audio_.MusicMP3Empty());
  EXPECT_FALSE(audio_.MusicMP3Load(root_ / "MP3" / "101.mp3"));
  std::ifstream log(root_ / "Pasar_Archivo_Al_Soporte.log");
  std::string line;
  ASSERT_TRUE(std::getline(log, line));
  EXPECT_NE(line.find("MusicMP3Empty"), std::string::npos);
}

TEST(AudioWithoutDevice, EveryMemberFailsQuietly) {
  // Without a device, Initialize fails and every member after it returns 0, false or 0.0 without
  // touching anything.
  clsAudio audio;
  EXPECT_FALSE(audio.Initialize(nullptr, "a", "b"));
  EXPECT_EQ(audio.PlayWave("1.wav", 5, 5, kLoopForever), 0);
  audio.MoveListener(3, 3);
  audio.StopWave(0);
  EXPECT_FALSE(audio.PlayingSound());
  EXPECT_FALSE(audio.PlayMIDI("2.mid"));
  EXPECT_FALSE(audio.PlayingMusic());
  EXPECT_EQ(audio.MusicLenght(), 0);
  EXPECT_EQ(audio.MusicVolume(), 0);
  EXPECT_EQ(audio.MusicTempo(), 0.0f);
  EXPECT_FALSE(audio.MusicMP3Play("x.mp3"));
  EXPECT_FALSE(audio.MusicMP3Empty());
  audio.MusicActivated(true);
  audio.SoundEffectsActivated(true);
  audio.SoundActivated(false);
}

TEST(AudioWithoutMusic, EffectsStillWorkAndMusicDoesNothing) {
  // This test has no fixture, so it builds and removes its own fixed folder.
  const fs::path root = fs::temp_directory_path() / "kal_audio_nomusic";
  Touch(root / "Wav" / "1.wav");
  test::FakeAudioDevice device;
  device.musicWorks = false;
  clsAudio audio;
  // StartMusic returning false still lets Initialize succeed. Only music is lost, and MusicVolume
  // then reads 0.
  ASSERT_TRUE(audio.Initialize(&device, root / "Wav", root));
  EXPECT_FALSE(audio.Initialize(&device, root / "Wav", root));  // only once
  EXPECT_EQ(audio.PlayWave("1.wav"), 1);
  EXPECT_FALSE(audio.PlayMIDI("2.mid"));
  EXPECT_EQ(audio.MusicVolume(), 0);
  fs::remove_all(root);
}

}  // namespace
}  // namespace kal
