from common.description import run_generator

from . import generate

run_generator("Synthesises the game's tunes and effects.", ".wav", generate)
