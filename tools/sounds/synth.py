"""Instruments: layers of oscillators and filtered noise, each with its own envelope."""

import functools
import itertools
import math
import operator
import random

RATE = 44100
_TABLE_SIZE = 2048
_HIGHEST_PARTIAL = 9000  # Hz; leaving out the rest keeps the tones soft and free of aliasing.
_RELEASE = 0.03  # Seconds.
_HARMONICS = {
    "sine": lambda n: n == 1,
    "triangle": lambda n: n % 2 * (-1) ** (n // 2) / n ** 2,
    "square": lambda n: n % 2 / n,
    "saw": lambda n: 0.7 / n,
    "noise": None,
}


def mix_into(target, start, samples):
    end = start + len(samples)
    target.extend([0.0] * (end - len(target)))
    target[start:end] = map(operator.add, target[start:end], samples)


@functools.cache
def _table(harmonics, count):
    weights = [(n, harmonics(n)) for n in range(1, count + 1) if harmonics(n)]
    return [sum(weight * math.sin(math.tau * n * i / _TABLE_SIZE) for n, weight in weights)
            for i in range(_TABLE_SIZE)]


def _tone(harmonics, most, pitches):
    table = _table(harmonics, max(1, min(most, int(_HIGHEST_PARTIAL / max(pitches)))))
    step = _TABLE_SIZE / RATE
    return [table[int(phase * step) % _TABLE_SIZE] for phase in itertools.accumulate(pitches)]


def _noise(pitches, resonance):
    """White noise through a band-pass filter that follows the pitch."""
    chance, band, low, samples = random.Random(round(pitches[0])), 0.0, 0.0, []
    for pitch in pitches:
        g = math.tan(math.pi * min(pitch / RATE, 0.45))
        out = (band + g * (chance.uniform(-1, 1) - low)) / (1 + g * (g + 1 / resonance))
        band, low = 2 * out - band, low + 2 * g * out
        samples.append(out / math.sqrt(g * resonance))
    return samples


class Layer:
    def __init__(self, node):
        node.allow("wave", "hz", "ratio", "gain", "attack", "decay", "length", "slide", "vibrato",
                   "harmonics", "resonance")
        self.wave = node.get("wave").look_up(_HARMONICS, "wave")
        self.hz, self.length, self.decay = (node.get(key).positive() if key in node else None
                                            for key in ("hz", "length", "decay"))
        self.ratio = node.get("ratio", 1).positive()
        self.gain = node.get("gain", 1).positive()
        self.attack = node.get("attack", 0.003).positive()
        slide = node.get("slide", [0, 1])
        self.slide_semitones, self.slide_seconds = slide.numbers(2)[0], slide.items()[1].positive()
        self.vibrato_semitones, self.vibrato_hz = node.get("vibrato", [0, 0]).numbers(2)
        self.harmonics = node.get("harmonics", 12).count()
        self.resonance = node.get("resonance", 1).positive()

    def play(self, hz, seconds):
        end = (self.length or seconds) + _RELEASE
        times = [i / RATE for i in range(int(end * RATE))]
        base = self.hz or hz * self.ratio
        pitches = [base] * len(times)
        if self.slide_semitones or self.vibrato_semitones:
            pitches = [base * 2 ** (self._bend(t) / 12) for t in times]
        wave = _tone(self.wave, self.harmonics, pitches) if self.wave else _noise(pitches, self.resonance)
        fading = -1 / self.decay if self.decay else 0
        return [x * self.gain * math.exp(t * fading) * min(1, t / self.attack, (end - t) / _RELEASE)
                for x, t in zip(wave, times)]

    def _bend(self, time):
        return (self.slide_semitones * min(1, time / self.slide_seconds)
                + self.vibrato_semitones * math.sin(math.tau * self.vibrato_hz * time))


def play(layers, hz, seconds):
    samples = []
    for layer in layers:
        mix_into(samples, 0, layer.play(hz, seconds))
    return samples
