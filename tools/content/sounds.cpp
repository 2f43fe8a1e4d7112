/*
 * Turns a JSON text of voices and phrases into mono samples, and those into 16-bit WAV files.
 * Notes are added partial by partial to one buffer per sound, and only the finished mix is scaled,
 * so the gains of notes and partials count relative to each other. A recipe that cannot be played
 * stops the run with an exception, and the loop over the sounds puts the sound's name in front of
 * the message. The peak check in Play keeps the samples inside the range that ToWav can store.
 */
#include "content/sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"

namespace tessera::content {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kLoudness = -21;  // dB of full scale, over the loudest window
constexpr double kLoudnessWindow = 0.1;
constexpr double kHighestPeak = 0.7;
constexpr double kDecaysToSilence = 6.5;
constexpr double kBendTime = 0.025;
constexpr double kFadeOut = 0.02;

struct Partial {
  double ratio, gain, decay;
};
// Only read: the writer that comes with it goes unused.
// NOLINTNEXTLINE(clang-diagnostic-unused-function)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Partial, ratio, gain, decay)

struct Voice {
  double attack = 0.004;
  double bend = 0;     // semitones off pitch at which a note starts
  bool noise = false;  // each partial is a band of noise in place of a sine
  std::vector<Partial> partials;
};
// NOLINTNEXTLINE(clang-diagnostic-unused-function)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Voice, attack, bend, noise, partials)

// Notes of one voice, `step` seconds apart.
struct Phrase {
  std::string voice;
  std::string notes;
  double at = 0;
  double step = 0;
  double gain = 1;
};
// NOLINTNEXTLINE(clang-diagnostic-unused-function)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Phrase, voice, notes, at, step, gain)

struct Sound {
  double level = 0;  // dB above the common loudness
  std::vector<Phrase> phrases;
};
// NOLINTNEXTLINE(clang-diagnostic-unused-function)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Sound, level, phrases)

std::size_t SamplesIn(double seconds) { return std::lround(seconds * kSampleRate); }

// Rises smoothly from 0 to 1 as `progress` does, and stays there.
double Ramp(double progress) { return 0.5 - 0.5 * std::cos(std::min(progress, 1.0) * kTurn / 2); }

// Of a name such as C5 or F#4.
double Frequency(const std::string& note) {
  constexpr std::string_view kScale[] = {"C",  "C#", "D",  "D#", "E",  "F",
                                         "F#", "G",  "G#", "A",  "A#", "B"};
  const auto* name = std::ranges::find(kScale, note.substr(0, note.size() - 1));
  if (name == std::end(kScale) || !std::isdigit(note.back()))
    throw std::runtime_error(note + " is no note");
  // A is number 9 in the scale, so A4 gives 0 and C5 gives 12 + 0 - 9 = 3, which is 440 *
  // 2^(3/12), about 523.3 Hz.
  const int semitonesAboveA4 = (note.back() - '4') * 12 + (name - kScale) - 9;
  return 440 * std::exp2(semitonesAboveA4 / 12.0);
}

// White noise through a two-pole filter, of about a sine's power.
class NoiseBand {
 public:
  double Next(double frequency, engine::Random& random) {
    const double rate = 2 * std::sin(kTurn / 2 * frequency / kSampleRate);
    _low += rate * _band;
    _band += rate * (2 * random.NextDouble() - 1 - _low - _band);
    // A lower frequency lets less of the noise through, so the correction grows as the rate falls:
    // about 6.9 at 440 Hz and 3.5 at 1760 Hz.
    return _low * std::sqrt(3 / rate);
  }

 private:
  double _low = 0;
  double _band = 0;
};

void AddNote(Samples& samples, const Voice& voice, double at, double pitch, double gain) {
  const std::size_t start = SamplesIn(at);
  engine::Random random(start);
  for (const Partial& partial : voice.partials) {
    const std::size_t length = SamplesIn(voice.attack + kDecaysToSilence * partial.decay);
    samples.resize(std::max(samples.size(), start + length));
    NoiseBand band;
    double phase = 0;
    for (std::size_t i = 0; i < length; ++i) {
      const double time = static_cast<double>(i) / kSampleRate;
      const double bend = std::exp2(voice.bend / 12 * std::exp(-time / kBendTime));
      const double frequency = pitch * partial.ratio * bend;
      // The phase is summed step by step because the bend changes the frequency from sample to
      // sample; the sine of frequency times time would give the wrong pitch meanwhile.
      phase += kTurn * frequency / kSampleRate;
      // Three factors: the rise over the attack, the decay that starts once the attack is over,
      // and a fade over the last 882 samples that reaches 0 on the final one, so that the cut
      // makes no click.
      const double envelope = Ramp(time / voice.attack) *
                              std::exp(-std::max(time - voice.attack, 0.0) / partial.decay) *
                              Ramp(static_cast<double>(length - 1 - i) / SamplesIn(kFadeOut));
      const double wave = voice.noise ? band.Next(frequency, random) : std::sin(phase);
      samples[start + i] += gain * partial.gain * envelope * wave;
    }
  }
}

// Keeps a running sum of squares over the last 4410 samples and takes its highest value. The sum
// is divided by the full window even when the sound is shorter, so a brief sound counts as quieter
// than its own average.
double LoudestRms(const Samples& samples) {
  const std::size_t window = SamplesIn(kLoudnessWindow);
  double energy = 0;
  double most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += samples[i] * samples[i];
    if (i >= window) energy -= samples[i - window] * samples[i - window];
    most = std::max(most, energy);
  }
  return std::sqrt(most / window);
}

Samples Play(const Sound& sound, const std::map<std::string, Voice>& voices) {
  Samples samples;
  for (const Phrase& phrase : sound.phrases) {
    if (!voices.contains(phrase.voice)) throw std::runtime_error("no voice " + phrase.voice);
    std::istringstream notes(phrase.notes);
    double at = phrase.at;
    for (std::string note; notes >> note; at += phrase.step)
      AddNote(samples, voices.at(phrase.voice), at, Frequency(note), phrase.gain);
  }
  const double rms = LoudestRms(samples);
  if (rms == 0) throw std::runtime_error("it is silent");
  // Decibels become a factor of amplitude: level 0 aims at an RMS of 10^(-21/20), about 0.089, and
  // level 6 at about 0.178.
  const double gain = std::pow(10, (kLoudness + sound.level) / 20) / rms;
  for (double& sample : samples) {
    sample *= gain;
    if (std::abs(sample) > kHighestPeak) throw std::runtime_error("it peaks too high");
  }
  return samples;
}

// Negative samples arrive wrapped to 32 bits, so their low bytes are already two's complement: -2
// in two bytes gives FE FF.
std::string LittleEndian(std::uint32_t value, int bytes) {
  std::string text;
  for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
  return text;
}

// The size counts the body alone. RIFF pads chunks of odd length, but the bodies built here are
// even, so no padding is written.
std::string Chunk(const std::string& tag, const std::string& body) {
  return tag + LittleEndian(body.size(), 4) + body;
}

std::string ToWav(const Samples& samples) {
  constexpr int kPcm = 1, kChannels = 1, kBytes = 2;
  const std::string format = LittleEndian(kPcm, 2) + LittleEndian(kChannels, 2) +
                             LittleEndian(kSampleRate, 4) + LittleEndian(kSampleRate * kBytes, 4) +
                             LittleEndian(kBytes, 2) + LittleEndian(8 * kBytes, 2);
  std::string data;
  for (const double sample : samples) data += LittleEndian(std::lround(sample * INT16_MAX), kBytes);
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace

std::map<std::string, Samples> Synthesize(const std::string& recipes) {
  const auto json = nlohmann::json::parse(recipes);
  const std::map<std::string, Voice> voices = json.at("voices");
  std::map<std::string, Samples> sounds;
  for (const auto& [name, sound] : json.at("sounds").items()) {
    try {
      sounds[name] = Play(sound.get<Sound>(), voices);
    } catch (const std::exception& error) {
      throw std::runtime_error("sound " + name + ": " + error.what());
    }
  }
  return sounds;
}

void BuildSounds(const Path& recipes, const Path& output) {
  // All sounds are made before the first file is written, so a recipe that fails leaves the output
  // folder as it was.
  for (const auto& [name, samples] : Synthesize(ReadFile(recipes)))
    WriteFile(output / (name + ".wav"), ToWav(samples));
}

}  // namespace tessera::content
