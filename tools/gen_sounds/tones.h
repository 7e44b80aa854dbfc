#pragma once
// Placeholder clips: a short tone per sound effect, a pitch of its own for each, and a
// gentle looping phrase per music track. The same list always gives the same files.
#include "engine/audio/wav.h"

namespace gensounds {

inline constexpr int kSampleRate = 22050;

// The n-th sound effect of the list: a decaying tone, a semitone above the one before.
engine::WavData EffectTone(int n);
// The n-th music track: eight notes of a pentatonic phrase, 4 s, ending where it starts.
engine::WavData MusicLoop(int n);

}  // namespace gensounds
