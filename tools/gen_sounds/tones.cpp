#include "tones.h"

#include <cmath>
#include <numbers>

#include "engine/core/saturate.h"

namespace gensounds {

namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;

int16_t Sample(double v) { return engine::SaturateCast<int16_t>(std::round(v * 32767.0)); }

double NoteHz(double semitonesFromA3) { return 220.0 * std::pow(2.0, semitonesFromA3 / 12.0); }
}  // namespace

engine::WavData EffectTone(int n) {
  engine::WavData w;
  w.sampleRate = kSampleRate;
  // Lengths and sweeps vary too, so neighbours differ in more than pitch.
  const double seconds = 0.12 + 0.04 * (n % 4);
  const double sweep = (n % 3 - 1) * 0.25;  // down, flat or up by a quarter over the clip
  const double f0 = NoteHz(n);
  const size_t count = static_cast<size_t>(seconds * kSampleRate);
  w.samples.resize(count);
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double f = f0 * (1 + sweep * t / seconds);
    phase += kTwoPi * f / kSampleRate;
    const double attack = std::min(1.0, t / 0.005);
    const double release = std::min(1.0, (seconds - t) / 0.01);
    const double env = attack * release * std::exp(-4.0 * t / seconds);
    w.samples[i] = Sample(0.5 * env * (std::sin(phase) + 0.3 * std::sin(2 * phase)));
  }
  return w;
}

engine::WavData MusicLoop(int n) {
  engine::WavData w;
  w.sampleRate = kSampleRate;
  static constexpr int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16};
  constexpr double kBeat = 0.5;
  constexpr int kBeats = 8;
  const size_t perBeat = static_cast<size_t>(kBeat * kSampleRate);
  w.samples.resize(perBeat * kBeats);
  for (int b = 0; b < kBeats; ++b) {
    // A phrase of its own per track: the steps through the scale depend on the track.
    const int degree = (b * (n + 3) + n) % 8;
    const double f = NoteHz(kScale[degree] - 12 + 3 * n);
    for (size_t i = 0; i < perBeat; ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      // Every note fades to silence within its beat, so the loop joins without a click.
      const double env = std::min(1.0, t / 0.01) * std::min(1.0, (kBeat - t) / 0.05) * std::exp(-3.0 * t);
      w.samples[static_cast<size_t>(b) * perBeat + i] = Sample(0.3 * env * std::sin(kTwoPi * f * t));
    }
  }
  return w;
}

}  // namespace gensounds
