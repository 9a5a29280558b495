"""Signals are arrays of samples, mono (n) or stereo (2, n). Times are in seconds and frequencies in hertz."""

import subprocess
import zlib

import numpy as np
from common.paths import asset_path
from scipy import interpolate, signal

RATE = 44100
TAU = 2 * np.pi
random = np.random.RandomState(0)


def samples(seconds):
    return int(round(seconds * RATE))


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def noise(seconds):
    return random.normal(size=samples(seconds))


def normalised(sound):
    return sound / np.abs(sound).max()


def contour(seconds, *values):
    """A smooth curve through values spread evenly over the time."""
    return interpolate.pchip_interpolate(np.linspace(0, seconds, len(values)), values, clock(seconds))


def wander(seconds, speed):
    """A random curve within -1 and 1 that changes course `speed` times a second and ends where it began."""
    values = random.uniform(-1, 1, int(seconds * speed) + 2)
    return contour(seconds, *values, values[0])


def decay(seconds, time_constant, attack=0.0004):
    """An envelope that strikes, dies away, and ends on silence."""
    time = clock(seconds)
    return (1 - np.exp(-time / attack)) * np.exp(-time / time_constant) * np.minimum(1, 5 * (1 - time / seconds))


def phase(frequency):
    return TAU * np.cumsum(frequency) / RATE


def band_gain(frequency, low, high):
    frequency = np.maximum(frequency, 1e-3)
    return 1 / np.sqrt((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 4))


def band(sound, low, high):
    return signal.sosfilt(signal.butter(2, (low, high), "bandpass", fs=RATE, output="sos"), sound)


def hiss(seconds, low, high):
    """A band of noise of deviation 1, which loops."""
    spectrum = np.fft.rfft(noise(seconds))
    sound = np.fft.irfft(spectrum * band_gain(np.fft.rfftfreq(samples(seconds), 1 / RATE), low, high), samples(seconds))
    return sound / sound.std()


def sculpt(sound, gain):
    """Filters with gain(frequency, progress), where progress runs from 0 to 1 over the sound."""
    frequencies, _, frames = signal.stft(sound, RATE, nperseg=1024, noverlap=768)
    frames *= gain(frequencies[:, None], np.linspace(0, 1, frames.shape[1]))
    return normalised(signal.istft(frames, RATE, nperseg=1024, noverlap=768)[1][: len(sound)])


def glide(progress, values):
    return np.interp(progress, np.linspace(0, 1, len(values)), values)


def mix(*layers):
    """Adds layers given as (start, gain, sound)."""
    length = max(samples(start) + sound.shape[-1] for start, _, sound in layers)
    total = np.zeros((*layers[0][2].shape[:-1], length))
    for start, gain, sound in layers:
        total[..., samples(start) : samples(start) + sound.shape[-1]] += gain * sound
    return total


def saturate(sound, drive):
    return np.tanh(normalised(sound) * drive) / np.tanh(drive)


def pan(sound, position):
    """-1 is left and 1 right."""
    angle = (position + 1) * np.pi / 4
    return np.outer((np.cos(angle), np.sin(angle)), sound)


def room(seconds, brightness):
    """The impulse response of a space that takes this long to fall silent; its highs die first."""
    lows = hiss(seconds, 70, brightness / 4) * decay(seconds, seconds / 6, 0.015)
    highs = hiss(seconds, brightness / 4, brightness) * decay(seconds, seconds / 11, 0.008)
    response = lows + highs
    return response / np.sqrt(np.sum(response**2)) * 0.45


def reverb(sound, seconds, wet, brightness=5000):
    if sound.ndim == 2:
        return np.stack([reverb(side, seconds, wet, brightness) for side in 0.8 * sound + 0.2 * sound[::-1]])
    return mix((0, 1, sound), (0.012, wet, signal.fftconvolve(sound, room(seconds, brightness))))


def looped(sound, seconds):
    """Wraps whatever rings past the end round to the start."""
    length = samples(seconds)
    return mix(*[(0, 1, sound[..., start : start + length]) for start in range(0, sound.shape[-1], length)])


def trimmed(sound):
    """Cuts a one-shot where it falls below hearing."""
    sound = normalised(band(sound, 24, 19000))
    sound = sound[: np.flatnonzero(np.abs(sound) > 0.002)[-1]]
    return sound * np.minimum(1, np.arange(len(sound))[::-1] / samples(0.03))


def reseed(name):
    """Gives each sound its own random numbers, so that changing one leaves the others as they were."""
    random.seed(zlib.crc32(name.encode()))


def write(name, sound, peak, rate=RATE, quality=4):
    pcm = np.round(normalised(sound).T * peak * 32767).astype("<i2").tobytes()
    layout = ["--raw", "--raw-chan", str(sound.ndim), "--raw-rate", str(rate)]
    output = ["--serial", "1", "--quality", str(quality), "--output", str(asset_path(f"sounds/{name}.ogg"))]
    subprocess.run(["oggenc", "--quiet", *layout, *output, "-"], input=pcm, check=True)


def write_effect(name, peak, make, *details):
    reseed(name)
    write(name, trimmed(make(*details)), peak)
