import array
import io
import wave

from generator_case import GENERATED, GeneratorCase
from sounds import EFFECT_LOUDNESS, TUNE_LOUDNESS, generate
from sounds.mastering import loudness, peak
from sounds.synth import RATE


def decode(data):
    with wave.open(io.BytesIO(data)) as reader:
        return [x / 32768 for x in array.array("h", reader.readframes(reader.getnframes()))]


def tune(notes, instrument=({"wave": "sine"},)):
    return {"tunes": {"T": {"bar": 1, "chords": "A3 C4 E4 | A4 C5 E5",
                            "tracks": [{"instrument": instrument, "notes": notes}]}}}


class SoundsTest(GeneratorCase):
    def test_the_games_sounds_are_level_and_neither_clip_nor_click(self):
        files = sorted(GENERATED.glob("Sounds/*.wav"))
        self.assertEqual(len(files), 28)
        for file in files:
            with self.subTest(file.name):
                samples, loops = decode(file.read_bytes()), file.name.startswith("bgm")
                self.assertLess(peak(samples), -3)
                self.assertAlmostEqual(loudness(samples, loops), TUNE_LOUDNESS if loops else EFFECT_LOUDNESS, delta=3)
                if loops:
                    steepest = max(abs(b - a) for a, b in zip(samples[-100:], samples[-99:]))
                    self.assertLess(abs(samples[0] - samples[-1]), 1.5 * steepest)
                else:
                    self.assertLess(max(abs(samples[0]), abs(samples[-1])), 0.005)

    def test_notes_are_in_tune_and_follow_the_chords(self):
        samples = decode(self.run_on(generate, tune("1 - 4 -")))
        self.assertEqual(len(samples), 2 * RATE)
        for start, hz in ((0.1, 220), (0.6, 440), (1.1, 440), (1.6, 880)):
            part = samples[round(start * RATE):][:RATE // 4]
            self.assertAlmostEqual(sum(a < 0 <= b for a, b in zip(part, part[1:])), hz / 4, delta=1)

    def test_a_note_that_rings_past_the_end_of_a_loop_is_heard_at_its_start(self):
        ringing = [{"wave": "sine", "length": 1}]
        early, late = (decode(self.run_on(generate, tune(notes, ringing))) for notes in (". A4 | .", ". | . A4"))
        self.assertLess(max(abs(a - b) for a, b in zip(late, early[RATE:] + early[:RATE])), 0.001)

    def test_bad_scores_name_file_and_place(self):
        track = "$.tunes.T.tracks[0]"
        for description, message in (
                (tune(["C4", "H4"]), f'{track}.notes[1]: "H4" is no note'),
                (tune("C4 . -"), f"{track}.notes: there is no note to hold"),
                (tune("1 | 2 | 3"), f"{track}.notes: 3 bars do not fit evenly into 2"),
                (tune("C4", "kazoo"), f'{track}.instrument: unknown instrument "kazoo"'),
                (tune("C4", [{"wave": "saw", "decay": 0}]), f"{track}.instrument[0].decay: expected a number above 0"),
                (tune("."), "$.tunes.T: the sound is silent")):
            self.assert_refused(generate, description, message)
