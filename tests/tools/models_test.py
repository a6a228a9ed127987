import json
import math
import struct

from generator_case import GENERATED, GeneratorCase
from models import generate
from models.space import cross, dot, rotate, sub

CLIP_SECONDS = {"Strike1": 0.45, "Strike2": 0.45, "Strike3": 0.6, "Throw": 0.35, "Hit": 0.25, "Die": 0.9}
LOOPING_CLIPS = ("Idle", "Run", "Stunned")


class Glb:
    def __init__(self, data):
        magic, version, size, text_size, kind = struct.unpack_from("<4sIII4s", data)
        assert (magic, version, size, text_size % 4, kind) == (b"glTF", 2, len(data), 0, b"JSON")
        self.json, self.binary = json.loads(data[20:20 + text_size]), data[28 + text_size:]
        assert struct.unpack_from("<I4s", data, 20 + text_size) == (len(self.binary), b"BIN\0")
        [primitive] = self.json["meshes"][0]["primitives"]
        self.columns = {name: self.rows(index) for name, index in primitive["attributes"].items()}
        indices = [index for index, in self.rows(primitive["indices"])]
        self.triangles = list(zip(indices[::3], indices[1::3], indices[2::3], strict=True))

    def rows(self, index):
        accessor = self.json["accessors"][index]
        view = self.json["bufferViews"][accessor["bufferView"]]
        width = {"SCALAR": 1, "VEC3": 3, "VEC4": 4, "MAT4": 16}[accessor["type"]]
        code = {5121: "B", 5123: "H", 5126: "f"}[accessor["componentType"]]
        rows = list(struct.iter_unpack(f"<{width}{code}", self.binary[view["byteOffset"]:][:view["byteLength"]]))
        assert view["byteOffset"] % 4 == 0 and len(rows) == accessor["count"]
        assert accessor["max"] == [max(column) for column in zip(*rows)]
        return rows

    def clips(self):
        """{clip: {(joint, path): (times, values)}}"""
        return {clip["name"]: {
            (self.json["nodes"][channel["target"]["node"]]["name"], channel["target"]["path"]):
                tuple(self.rows(clip["samplers"][channel["sampler"]][end]) for end in ("input", "output"))
            for channel in clip["channels"]} for clip in self.json["animations"]}


def model(**fields):
    return {"models": {"M": {"color": "#FF8000", **fields}}}


class ModelsTest(GeneratorCase):
    def test_the_games_models_are_valid_and_fighters_have_their_clips(self):
        files = sorted(GENERATED.glob("Models/*.glb"))
        self.assertTrue(files)
        for file in files:
            with self.subTest(file.name):
                glb = Glb(file.read_bytes())
                self.assertEqual({len(rows) for rows in glb.columns.values()}, {max(map(max, glb.triangles)) + 1})
                self.assertLess(max(abs(math.hypot(*n) - 1) for n in glb.columns["NORMAL"]), 1e-4)
                self.assertTrue(all(0 <= x <= 1 for color in glb.columns["COLOR_0"] for x in color))
                if file.name.startswith(("Role", "Rival", "Minion")):
                    self.check_clips(glb.clips())

    def check_clips(self, clips):
        self.assertCountEqual(clips, [*CLIP_SECONDS, *LOOPING_CLIPS])
        self.assertLess(max(clips["Die"]["root", "scale"][1][-1]), 0.01)
        for name, tracks in clips.items():
            for times, values in tracks.values():
                self.assertEqual(times, sorted(set(times)))
                self.assertEqual(len(times), len(values))
                if name in LOOPING_CLIPS:
                    self.assertLess(math.dist(values[0], values[-1]), 1e-5)
                else:
                    self.assertAlmostEqual(times[-1][0], CLIP_SECONDS[name], 5)

    def test_solids_are_closed_and_face_outwards_even_when_mirrored(self):
        for shape, volume in (
                ({"box": [1, 2, 3]}, 6),
                ({"box": 2, "bevel": 1}, 4 / 3),
                ({"cone": [1, 0, 3], "sides": 4}, 2),
                ({"sphere": 1, "sides": 4, "rings": 2}, 4 / 3),
                ({"torus": [2, 1], "sides": 4}, 16),
                ({"tube": [[0, 0, 0, 0], [1, 0, 0, 1], [3, 0, 0, 0]], "sides": 4}, 2),
                ({"outline": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2}, 6)):
            with self.subTest(shape):
                glb = Glb(self.run_on(generate, model(**shape, at=[5, 1, 2], turn=[10, 20, 30], mirror=True)))
                total = 0
                for triangle in glb.triangles:
                    a, b, c = (glb.columns["POSITION"][i] for i in triangle)
                    facing = cross(sub(b, a), sub(c, a))
                    total += dot(a, facing) / 6
                    self.assertGreater(dot(facing, glb.columns["NORMAL"][triangle[0]]), 0)
                self.assertAlmostEqual(total, 2 * volume, 1)

    def test_shapes_joints_and_turns_all_have_x_negated(self):
        rig = {"joints": {"root": {"at": [0, 0, 0]}, "arm": {"parent": "root", "at": [2, 0, 0]}},
               "clips": {"Wave": {"keys": [{"time": 0}, {"time": 1, "arm": [0, 90, 0]}]}}}
        glb = Glb(self.run_on(generate, {"rigs": {"R": rig}, **model(rig="R", box=2, at=[2, 0, 0], joint="arm")}))
        self.assertEqual({x for x, _, _ in glb.columns["POSITION"]}, {-1, -3})
        self.assertEqual(glb.rows(glb.json["skins"][0]["inverseBindMatrices"])[1][12], 2)
        wave = glb.clips()["Wave"]
        self.assertEqual(wave["arm", "translation"][1][-1], (-2, 0, 0))
        self.assertLess(math.dist(rotate(wave["arm", "rotation"][1][-1], (0, 0, 1)), (-1, 0, 0)), 1e-5)

    def test_vertex_colours_are_stored_linear_so_that_they_show_as_described(self):
        glb = Glb(self.run_on(generate, model(box=1, color="#1B2447")))
        shown = {tuple(round(255 * (12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055)) for c in color)
                 for color in glb.columns["COLOR_0"]}
        self.assertEqual(shown, {(0x1B, 0x24, 0x47)})
        self.assertLess(max(map(max, glb.columns["COLOR_0"])), 0.07)

    def test_bad_descriptions_name_file_and_place(self):
        for description, message in (
                ('{"models": ', "Expecting value: line 1"),
                (model(shapes=[{"box": 1, "bevl": 1}]), "$.models.M.shapes[0].bevl: unknown field"),
                (model(box=[1, 2]), "$.models.M.box: expected 3 numbers"),
                (model(box=1, color="mauve"), '$.models.M.color: unknown colour "mauve"'),
                (model(box=1, joint="tail"), '$.models.M.joint: unknown joint "tail"'),
                (model(box=0), "$.models.M: the shape has no surface"),
                ({"parts": {"P": {"include": "P"}}, **model(include="P")}, '$.parts.P.include: "P" includes itself')):
            self.assert_refused(generate, description, message)
