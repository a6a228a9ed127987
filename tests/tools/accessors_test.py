"""What the accessor generator makes is tested in C++; here, how it meets a faulty schema."""

import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

GENERATOR = Path(os.environ["PYTHONPATH"]) / "accessors" / "generate.py"


class FaultySchema(unittest.TestCase):
    def test_a_fault_is_named_with_its_file_and_line(self):
        faults = {
            "Health: float": "cannot read 'float'",
            "Health [uniq]: float max": "unknown mark uniq",
            "SizeComponent": "Size is listed twice",
            "AnyJumpListenerComponent [listener]": "there is no component Jump",
            "@cleanup destroy Jump": "there is no component Jump",
        }
        for line, complaint in faults.items():
            with self.subTest(line), tempfile.TemporaryDirectory() as folder:
                schema = Path(folder) / "toy.schema"
                schema.write_text(f"@context Toy\nSize: int x;\n  int y\n{line}\n")
                run = subprocess.run([sys.executable, "-B", GENERATOR, folder, schema],
                                     capture_output=True, text=True)
                self.assertEqual((run.returncode, run.stderr), (1, f"{schema}:4: {complaint}\n"))
