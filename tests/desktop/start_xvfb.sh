#!/bin/sh
# Starts the desktop program under Xvfb with its own settings, waits until its main window is
# on the display, closes it with SIGTERM and checks that it closed the normal way: exit code 0
# and the company section written to the data ini.
set -u
programma=$1
normen=$2
map=$(mktemp -d)
trap 'rm -rf "$map"' EXIT
mkdir -p "$map/data"
cp "$programma" "$map/tolvane"
cp "$normen" "$map/normen.db"
printf '[Gebruik]\nProgDataDir=%s/data\n' "$map" > "$map/tolvane.ini"
printf '[Gebruik]\nVersieControle=0\nStartscherm=0\nProduktOndersteuning=0\n' > "$map/data/tolvane.ini"

xvfb-run -a -s "-screen 0 1400x900x24" sh -c '
  "$1/tolvane" > "$1/uit.txt" 2>&1 &
  pid=$!
  getoond=
  # Up to 150 s: under the sanitizers on two busy cores the window can take a while.
  for i in $(seq 1 750); do
    if xwininfo -root -tree 2>/dev/null | grep -q "\"Berekening\""; then echo "venster getoond"; getoond=1; break; fi
    kill -0 $pid 2>/dev/null || break
    sleep 0.2
  done
  kill -TERM $pid 2>/dev/null
  wait $pid
  echo "rc=$?"
  # A program that never showed its window says why.
  [ -n "$getoond" ] || sed "s/^/tolvane: /" "$1/uit.txt"
' sh "$map"
grep -c '^\[Bedrijf\]' "$map/data/tolvane.ini"
