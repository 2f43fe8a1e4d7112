/*
 * Checks what gets logged when a clip or the audio device is unusable. A run plays one clip twice,
 * so a report made per play would show up as a second line.
 */
#include "engine/audio/speakers.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "support/engine/log_capture.h"

namespace engine {
namespace {

using namespace std::string_literals;

// One sample of mono sound at 44.1 kHz.
const std::string kWav =
    "RIFF\x26\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x88\x58\1\0\2\0\x10\0data\2\0\0\0\0\0"s;

void PlayTwiceOn(const char* driver, std::string wav) {
  // SDL looks for its audio driver here, so the variable must be set before Speakers is built.
  setenv("SDL_AUDIODRIVER", driver, 1);
  const auto clip = std::make_shared<AudioClip>(AudioClip{"Clip", std::move(wav)});
  Speakers speakers;
  speakers.Play(clip, 1);
  speakers.Play(clip, 1);
  unsetenv("SDL_AUDIODRIVER");
}

TEST(Speakers, ADamagedClipIsReportedOnce) {
  const LogCapture log;
  PlayTwiceOn("dummy", kWav);
  EXPECT_TRUE(log.lines().empty());
  PlayTwiceOn("dummy", "no sound at all");
  EXPECT_EQ(log.errors().size(), 1u);
}

TEST(Speakers, WithoutADeviceTheGameIsSilent) {
  const LogCapture log;
  PlayTwiceOn("missing", kWav);
  // A missing device is worth one line, but not an error.
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.errors().empty());
}

}  // namespace
}  // namespace engine
