#!/usr/bin/env python3
"""library_calculate.py with the library Drelmo chosen: drelmo_bereken.py INVOER.xml [options]."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from library_calculate import main  # noqa: E402

sys.exit(main(["drelmo", *sys.argv[1:]]))
