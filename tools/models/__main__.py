from common.description import run_generator

from . import generate

run_generator("Builds the game's models.", ".glb", generate)
