"""Synthesises tunes and effects from the scores that docs/art.md explains."""

from common.description import read_library

from .mastering import encode, levelled, loudness, peak
from .score import render
from .synth import RATE

TUNE_LOUDNESS = -21
EFFECT_LOUDNESS = -16


def generate(folder):
    library = read_library(folder, ("instruments", "tunes", "effects"))
    for section, loops, level in (("tunes", True, TUNE_LOUDNESS), ("effects", False, EFFECT_LOUDNESS)):
        for name, score in library[section].items():
            samples = render(score, library["instruments"], loops)
            samples = levelled(samples, loops, level + score.get("trim", 0).number())
            yield name, encode(samples), (f"{len(samples) / RATE:5.2f} s  peak {peak(samples):5.1f} dB"
                                          f"  loudness {loudness(samples, loops):5.1f} dB")
