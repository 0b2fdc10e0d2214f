#!/usr/bin/env python3
"""bibliotheek_bereken.py with the library Drelmo chosen: drelmo_bereken.py INVOER.xml [options]."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from bibliotheek_bereken import main  # noqa: E402

sys.exit(main(["drelmo", *sys.argv[1:]]))
