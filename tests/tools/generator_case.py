import json
import os
import tempfile
import unittest
from pathlib import Path

from common.description import DescriptionError

GENERATED = Path(os.environ["GENERATED_CONTENT_DIR"])


class GeneratorCase(unittest.TestCase):
    def run_on(self, generate, description):
        """The bytes of the one file that a description, as JSON text or as a value, yields."""
        with tempfile.TemporaryDirectory() as folder:
            text = description if isinstance(description, str) else json.dumps(description)
            Path(folder, "Sample.json").write_text(text)
            [(_, data, _)] = generate(folder)
            return data

    def assert_refused(self, generate, description, message):
        with self.subTest(message):
            with self.assertRaises(DescriptionError) as raised:
                self.run_on(generate, description)
            self.assertIn(f"Sample.json: {message}", str(raised.exception))
