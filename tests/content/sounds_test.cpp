/*
 * Synthesizes short scores and measures the samples, then reads the built sound files of the game
 * and checks their length, loudness and ends. The second part needs the built files in the assets
 * folder.
 */
#include "content/sounds.h"

#include <cstring>

#include <gmock/gmock.h>

#include "support/engine/folders.h"

namespace tessera::content {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Samples Play(const std::string& sound) {
  // A single partial at ratio 1 makes a plain sine, so its zero crossings give the pitch directly.
  const std::string voices = R"({"sine": {"partials": [{"ratio": 1, "gain": 1, "decay": 1}]}})";
  return Synthesize(R"({"voices": )" + voices + R"(, "sounds": {"Ping": )" + sound + "}}")["Ping"];
}

TEST(Sounds, ANoteHasItsPitchAndTheCommonLoudnessWhateverItsGain) {
  const Samples samples = Play(R"({"phrases": [{"voice": "sine", "notes": "C#5", "gain": 40}]})");
  int cycles = 0;
  // Counts upward zero crossings over one second of samples, which equals the frequency: C#5 is
  // about 554.37 Hz, hence 554 whole cycles.
  for (int i = 1; i < kSampleRate; ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;
  EXPECT_EQ(cycles, 554);
  EXPECT_NEAR(std::ranges::max(samples), 0.13, 0.01);
}

TEST(Sounds, AFaultyScoreIsRefusedByName) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"phrases": [{"voice": "sine", "notes": "H4"}]})", "Ping: H4 is no note"},
      {R"({"phrases": [{"voice": "tuba", "notes": "C4"}]})", "Ping: no voice tuba"},
      {R"({"phrases": [{"voice": "sine", "notes": "C4"}], "level": 20})", "Ping: it peaks"},
      {"{}", "Ping: it is silent"},
  };
  for (const auto& [sound, reason] : cases)
    EXPECT_THAT([&] { Play(sound); }, ThrowsMessage<std::exception>(HasSubstr(reason)));
}

TEST(Sounds, EveryCueOfTheGameIsBuiltShortAndWithoutAClickAtEitherEnd) {
  constexpr std::size_t kHeaderSize = 44;
  for (const std::string name :
       {"ButtonClick", "WrongMove", "CategoryComplete", "FinalCategoryComplete", "PopulateCards",
        "ClickOnStockWithCards", "MatchInTableau", "MatchInFoundation", "ReturnToStock", "Purchase",
        "Reward", "LevelComplete", "RemoveJoker", "AddCoins"}) {
    SCOPED_TRACE(name);
    const std::string wav = ReadFile(engine::AssetsFolder() / "sounds" / (name + ".wav"));
    // The tag and the 4-byte length after it end the header, so the tag at byte 36 means that
    // samples start at byte 44. Any other layout would make the copy below read the wrong bytes.
    ASSERT_EQ(wav.find("data"), kHeaderSize - 8);
    std::vector<std::int16_t> samples((wav.size() - kHeaderSize) / 2);
    std::memcpy(samples.data(), wav.data() + kHeaderSize, 2 * samples.size());
    EXPECT_LT(samples.size(), 2.5 * kSampleRate);
    EXPECT_GT(std::ranges::max(samples), 3000);
    // Compares the first five samples and the last five in pairs. A sound that starts or stops far
    // from zero would be heard as a click.
    for (int i = 0; i < 5; ++i) EXPECT_LT(std::abs(samples[i]) + std::abs(samples.rbegin()[i]), 50);
  }
}

}  // namespace
}  // namespace tessera::content
