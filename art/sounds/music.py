"""The menu theme: 24 bars in D minor.

The piano states the tune alone; a cello takes it over a pulse and drums; then the strings climb to a second
tune, which falls back through the flattened second to the dominant, and so to the start.
"""

import numpy as np
from sounds.foley import burst, ring, thump, whoosh
from sounds.synth import TAU, band, band_gain, clock, contour, decay, looped, mix, normalised, pan, phase, random
from sounds.synth import reseed, reverb, saturate, wander, write

BEAT = 60 / 72
BAR = 4 * BEAT
SEMITONES = {"C": 0, "C#": 1, "D": 2, "Eb": 3, "E": 4, "F": 5, "G": 7, "A": 9, "Bb": 10}

# The bass, then three voices above it.
CHORDS = {
    "Dm": "D2 A3 D4 F4",
    "Bb": "Bb1 Bb3 D4 F4",
    "Gm": "G1 Bb3 D4 G4",
    "A": "A1 A3 C#4 E4",
    "F": "F2 A3 C4 F4",
    "C": "C2 G3 C4 E4",
    "Eb": "Eb2 Bb3 Eb4 G4",
    "Asus": "A1 A3 D4 E4",
}
HARMONY = "Dm Bb Gm A Dm F Gm A   Dm Bb Gm A Dm F C Dm   Bb F Gm Dm Bb Eb Asus A".split()
INTENSITY = (
    [0.3, 0.3, 0.35, 0.4, 0.4, 0.45, 0.5, 0.55] + [0.6] * 4 + [0.7, 0.7, 0.8, 0.85, 1, 1, 1, 1, 0.85, 0.7, 0.5, 0.35]
)

# Notes as name:beats.
OPENING = "A4:1.5 D5:.5 E5:1 F5:1  F5:1.5 E5:.5 D5:2  Bb4:1.5 D5:.5 G5:1 F5:1  E5:3 -:1  A4:1.5 D5:.5 E5:1 F5:1 "
QUESTION = OPENING + "A5:1.5 G5:.5 F5:2  G5:1 F5:.5 E5:.5 D5:1 Bb4:1  C#5:2 A4:2"
ANSWER = OPENING + "A5:1.5 G5:.5 F5:1 A5:1  G5:1.5 F5:.5 E5:1 C5:1  D5:4"
DESCANT = "-:6 F5:1 Bb5:1  -:5 A5:1 C#6:1 E6:1  D6:2 -:4 C6:1 A5:1  -:5 A5:1 F5:1 A5:1"
CLIMAX = (
    "F5:1 Bb5:1 D6:1.5 C6:.5  C6:1.5 A5:.5 F5:2  G5:1 Bb5:1 D6:1 E6:1  F6:1.5 E6:.5 D6:1 A5:1 "
    "D6:1.5 C6:.5 Bb5:1 F5:1  G5:1.5 F5:.5 Eb5:2  E5:2 D5:2  C#5:3 -:1"
)


def frequency(note):
    return 440 * 2 ** ((SEMITONES[note[:-1]] - 9) / 12 + int(note[-1]) - 4)


def piano(pitch, seconds):
    """Two slightly stiff, slightly mistuned strings under a soft hammer."""
    length = seconds + 1.6
    time = clock(length)
    tone = 0
    for partial in range(1, min(14, int(7000 / pitch)) + 1):
        cycle = TAU * pitch * partial * np.sqrt(1 + 0.0003 * partial**2) * time
        sustain = 1.9 * (260 / pitch) ** 0.4 / partial**0.7
        envelope = decay(length, sustain, 0.002) + decay(length, sustain / 6, 0.002)
        tone += (np.sin(cycle) + 0.6 * np.sin(cycle * 1.0011)) * envelope * abs(np.sin(partial * 0.42)) / partial**1.7
    return mix((0, 1, normalised(tone)), (0, 0.05, burst(150, 1400, 0.012)))


def bowed(pitch, seconds, players=1, attack=0.12, brightness=2200):
    length = seconds + 2.5 * attack
    time = clock(length)
    harmonics = np.arange(1, min(40, int(7000 / pitch)))
    body = 1 + 0.45 * np.sin(np.log(harmonics * pitch) * 9)  # the wood's resonances
    steps = np.linspace(0, TAU, 1024, endpoint=False)
    wave = (band_gain(harmonics * pitch, 40, brightness) * body / harmonics) @ np.sin(np.outer(harmonics, steps))
    tone = 0
    for _ in range(players):
        vibrato = 0.005 * np.minimum(time / 0.6, 1) * np.sin(TAU * random.uniform(4.6, 5.8) * time)
        cycle = phase(pitch * (1 + vibrato + 0.002 * wander(length, 4))) + random.uniform(0, TAU)
        tone += np.interp(cycle, steps, wave, period=TAU) * (1 + 0.12 * wander(length, 5))
    envelope = (
        np.sin(np.pi / 2 * np.minimum(time / attack, 1)) ** 2 * np.minimum((length - time) / (2.5 * attack), 1) ** 2
    )
    return tone * envelope / np.sqrt(players)


def cello(pitch, seconds):
    return bowed(pitch / 2, seconds, 2, 0.1, 1700)


def violins(pitch, seconds):
    return bowed(pitch, seconds, 5, 0.14, 3200)


def pluck(pitch):
    cycle = TAU * pitch * clock(0.6)
    return normalised(sum(np.sin(n * cycle) * decay(0.6, 0.2 / n**0.7, 0.002) / n for n in range(1, 18)))


def drum(pitch):
    skin = ring(pitch * 1.5, 0.1, (1, 1.59, 2.14, 2.65))
    return saturate(mix((0, 1, thump(pitch * 2.1, pitch, 0.2)), (0, 0.4, skin), (0, 0.4, burst(120, 1600, 0.025))), 1.5)


def melody(notes, first_bar, instrument, gain, position):
    start = first_bar * BAR
    for note, beats in (word.split(":") for word in notes.split()):
        seconds = float(beats) * BEAT
        if note != "-":
            sound = pan(instrument(frequency(note), seconds), position)
            yield start + random.uniform(0, 0.012), gain * random.uniform(0.85, 1), sound
        start += seconds


def accompaniment(bar):
    start, level = bar * BAR, INTENSITY[bar]
    bass, *voices = map(frequency, CHORDS[HARMONY[bar]].split())
    yield start, 0.2 * level, pan(bowed(bass, BAR, 1, 0.3, 420), 0)
    yield start, 0.2, pan(piano(bass * 2, BAR), -0.15)
    for pitch, position in zip(voices, (-0.7, 0.1, 0.7)):
        yield start, 0.1 * level, pan(bowed(pitch, BAR, 3, 0.55, 600 + 1500 * level), position)
    if bar < 8 or bar >= 21:
        for eighth, voice in ((1, 0), (2, 1), (3, 2), (5, 1), (6, 0)):
            yield start + eighth * BEAT / 2, random.uniform(0.12, 0.17), pan(piano(voices[voice], BEAT), -0.3)
    if 8 <= bar < 22:
        for sixteenth in range(0, 16, 1 if bar >= 16 else 2):
            accented = sixteenth in (0, 6, 12)
            note = pluck(bass * (4 if sixteenth in (6, 14) else 2))
            yield start + sixteenth * BEAT / 4, level * (0.24 if accented else 0.13), pan(note, 0.35)


def percussion(bar):
    start, level = bar * BAR, INTENSITY[bar]
    heartbeat = [(0, 46, 0.8), (0.4, 52, 0.45)]
    march = [(0, 46, 0.8), (1.5, 62, 0.45), (2, 46, 0.5), (3, 84, 0.4)]
    fill = [(3.25, 98, 0.25), (3.5, 84, 0.35), (3.75, 62, 0.45)] if bar % 4 == 3 else []
    for beat, pitch, gain in march + fill if 8 <= bar < 21 else heartbeat:
        yield start + beat * BEAT, 0.5 * gain * level, pan(drum(pitch), (pitch - 50) / 90)
    if 12 <= bar < 21:
        for eighth in range(8):
            yield start + eighth * BEAT / 2, 0.05 if eighth % 2 else 0.025, pan(burst(4000, 10000, 0.02), -0.5)
    if bar % 8 == 0:
        yield start, 0.13, pan(ring(frequency("D4"), 1.6, (1, 2, 2.4, 3, 4, 5.4)), 0.4)
    if bar in (7, 15):
        yield start + BEAT, 0.16 * level, pan(
            band(whoosh(BAR, 500, 3500, 6000), 300, 9000) * contour(BAR, 0.3, 0.6, 1), -0.2
        )


def theme():
    layers = [
        *melody(QUESTION, 0, piano, 0.48, 0.1),
        *melody(ANSWER, 8, cello, 0.2, -0.2),
        *melody(DESCANT, 8, piano, 0.2, 0.4),
        *melody(CLIMAX, 16, violins, 0.12, -0.35),
        *melody(CLIMAX, 16, cello, 0.17, 0.25),
        *melody(CLIMAX, 16, piano, 0.18, 0.1),
    ]
    for bar in range(len(HARMONY)):
        layers += [*accompaniment(bar), *percussion(bar)]
    return looped(reverb(mix(*layers), 3.4, 0.3, 6000), len(HARMONY) * BAR)


if __name__ == "__main__":
    reseed("theme")
    write("music/menu", theme(), 0.5)
