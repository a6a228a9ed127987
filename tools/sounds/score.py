"""Plays a score: tracks of bars, each bar divided evenly among its words."""

import functools
import re

from .synth import RATE, Layer, mix_into, play

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}
_A4_KEY, _A4_HZ = 69, 440
_REST, _HOLD, _BEAT = ".", "-", "x"
_ECHO_COUNT = 2


def _key(word, chord, place):
    if word == _BEAT:
        return _A4_KEY
    if chord and re.fullmatch("[1-9]", word):
        octave, degree = divmod(int(word) - 1, len(chord))
        return chord[degree] + 12 * octave
    note = re.fullmatch(r"([A-G])([#b]?)(\d)", word)
    if not note:
        place.fail(f'"{word}" is no note')
    return _SEMITONES[note[1]] + _ACCIDENTALS[note[2]] + 12 * (int(note[3]) + 1)


def _bars(node):
    """(words, place) of each bar in a text, or in a list of texts, with | between bars."""
    bars = [(bar.split(), line) for line in (node.items(1) if node.is_list() else [node])
            for bar in line.text().split("|")]
    for words, line in bars:
        if not words:
            line.fail("a bar is empty")
    return bars


def _notes(track, chords):
    """[start, length, keys] in bars. A track repeats until the chords run out."""
    bars, notes, sounding = _bars(track.get("notes")), [], False
    if len(chords) % len(bars):
        track.get("notes").fail(f"{len(bars)} bars do not fit evenly into {len(chords)}")
    for bar in range(len(chords) or len(bars)):
        words, place = bars[bar % len(bars)]
        for step, word in enumerate(words):
            if word == _HOLD:
                if not sounding:
                    place.fail("there is no note to hold")
                notes[-1][1] += 1 / len(words)
                continue
            sounding = word != _REST
            if sounding:
                keys = [_key(each, chords and chords[bar], place) for each in word.split("+")]
                notes.append([bar + step / len(words), 1 / len(words), keys])
    return notes


def _play_track(samples, track, instruments, chords, bar_seconds):
    track.allow("instrument", "notes", "gain", "octave", "echo")
    instrument = track.get("instrument")
    if not instrument.is_list():
        instrument = instrument.look_up(instruments, "instrument")
    layers = [Layer(layer) for layer in instrument.items(1)]
    gain, octave = track.get("gain", 1).positive(), track.get("octave", 0).number()
    echo_bars, echo_gain = track.get("echo", [0, 0]).numbers(2)
    if echo_bars < 0:
        track.get("echo").fail("an echo cannot come early")

    @functools.cache
    def sound(key, seconds):
        dry, wet = play(layers, _A4_HZ * 2 ** ((key - _A4_KEY) / 12 + octave), seconds), []
        for repeat in range(_ECHO_COUNT + 1 if echo_gain else 1):
            level = gain * echo_gain ** repeat
            mix_into(wet, round(repeat * echo_bars * bar_seconds * RATE), [x * level for x in dry])
        return wet

    for start, length, keys in _notes(track, chords):
        for key in keys:
            mix_into(samples, round(start * bar_seconds * RATE), sound(key, round(length * bar_seconds, 4)))


def render(score, instruments, loops):
    """The samples of a score. What rings past the end of a loop is heard at its start."""
    score.allow("bar", "tracks", "trim", *(["chords"] if loops else []))
    bar_seconds = score.get("bar").positive()
    chords = [[_key(word, None, place) for word in words]
              for words, place in (_bars(score.get("chords")) if loops else [])]
    length = round(len(chords) * bar_seconds * RATE)
    samples = [0.0] * length
    for track in score.get("tracks").items(1):
        _play_track(samples, track, instruments, chords, bar_seconds)
    if not any(samples):
        score.fail("the sound is silent")
    while loops and len(samples) > length:
        samples, tail = samples[:length], samples[length:]
        mix_into(samples, 0, tail)
    return samples
