"""Measures loudness, brings sounds to one level, and writes them as WAV."""

import io
import itertools
import math
import struct
import wave

from .synth import RATE

CEILING = 0.7  # About -3 dB, which leaves the mixer room for several sounds at once.
_KNEE = 0.45
_EFFECT_WINDOW = RATE // 5
# How the ear weighs frequencies, at our rate: a treble shelf, then a bass cut (b0, b1, b2, a1, a2).
_EAR_FILTERS = ((1.53084, -2.65098, 1.16908, -1.66366, 0.71260), (1, -2, 1, -1.98917, 0.98920))


def _filtered(samples, b0, b1, b2, a1, a2):
    first = second = 0.0
    for x in samples:
        y = b0 * x + first
        first, second = b1 * x - a1 * y + second, b2 * x - a2 * y
        yield y


def loudness(samples, loops):
    """Weighted level in dB: of a whole tune, or of an effect's loudest fifth of a second."""
    window = len(samples) if loops else _EFFECT_WINDOW
    for coefficients in _EAR_FILTERS:
        samples = _filtered(samples, *coefficients)
    energy = [0, *itertools.accumulate(x * x for x in samples)]
    loudest = max((b - a for a, b in zip(energy, energy[window:])), default=energy[-1])
    return 10 * math.log10(loudest / window)


def peak(samples):
    return 20 * math.log10(max(map(abs, samples)))


def _rounded_off(x):
    room = CEILING - _KNEE
    return math.copysign(_KNEE + room * math.tanh((abs(x) - _KNEE) / room), x)


def levelled(samples, loops, target):
    gain = 10 ** ((target - loudness(samples, loops)) / 20)
    return [y if -_KNEE < (y := x * gain) < _KNEE else _rounded_off(y) for x in samples]


def encode(samples):
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setnchannels(1)
        writer.setsampwidth(2)
        writer.setframerate(RATE)
        writer.writeframes(struct.pack(f"={len(samples)}h", *[round(x * 32767) for x in samples]))
    return file.getvalue()
