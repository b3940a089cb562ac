#!/usr/bin/env python3
"""Writes the app's two sounds, the click and the home music, into the desktop adapters' resources."""

import math
import struct
import wave
from pathlib import Path

RESOURCES = Path(__file__).resolve().parent.parent / "src/platform/desktop/resources"

# Nothing in either clip is higher than 3 kHz, so a low rate loses nothing and keeps them small.
RATE = 11025

# C major 7, A minor 7, F major 7 and G 6, as MIDI notes from the bass upwards.
CHORDS = [(48, 64, 67, 71, 76), (45, 64, 67, 69, 72), (41, 60, 65, 69, 76), (43, 62, 67, 71, 74)]
ARPEGGIO = (1, 2, 3, 4, 3, 2)
STEP_SECONDS = 0.4


def tone(hertz, seconds, attack, decay):
    """A soft mallet stroke that begins and ends in silence."""
    for index in range(round(seconds * RATE)):
        time = index / RATE
        envelope = min(time / attack, 1) * math.exp(-time / decay) * (1 - time / seconds)
        phase = math.tau * hertz * time
        yield envelope * (math.sin(phase) + 0.2 * math.exp(-3 * time / decay) * math.sin(2 * phase))


def pitch(note):
    return 440 * 2 ** ((note - 69) / 12)


def click():
    # The sound server starts a clip only once its buffer is full, and Qt drops what is still in it at the end.
    silence = [0.0] * round(0.3 * RATE)
    return [*tone(1100, seconds=0.06, attack=0.002, decay=0.012), *silence]


def home_music():
    step = round(STEP_SECONDS * RATE)
    bar = step * len(ARPEGGIO)
    loop = [0.0] * (bar * len(CHORDS))

    def mix(start, gain, samples):
        # What rings past the end sounds at the beginning, which is why the loop has no seam.
        for offset, sample in enumerate(samples):
            loop[(start + offset) % len(loop)] += gain * sample

    for number, chord in enumerate(CHORDS):
        mix(number * bar, 0.9, tone(pitch(chord[0]), seconds=3.2, attack=0.08, decay=2.5))
        for beat, voice in enumerate(ARPEGGIO):
            stroke = tone(pitch(chord[voice]), seconds=2, attack=0.015, decay=0.6)
            mix(number * bar + beat * step, 0.4 if beat % 3 else 0.55, stroke)
    return loop


def write(name, samples, peak):
    scale = 32767 * peak / max(map(abs, samples))
    with wave.open(str(RESOURCES / name), "wb") as clip:
        clip.setparams((1, 2, RATE, 0, "NONE", ""))
        clip.writeframes(struct.pack(f"<{len(samples)}h", *(round(sample * scale) for sample in samples)))


if __name__ == "__main__":
    write("click.wav", click(), peak=0.3)
    write("home_music.wav", home_music(), peak=0.14)
