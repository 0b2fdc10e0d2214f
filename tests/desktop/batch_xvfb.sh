#!/bin/sh
# Runs the desktop program's command-line batch over the examples under Xvfb, started as a user
# starts it from a shell (the shell expands the pattern): it shows no window, waits for nobody and
# ends with exit code 0, each input farm saved in the batch's "Multi" folder beside the files. A dialog waiting for a click
# would hold the run until the time limit ends it with another code.
set -u
programma=$1
normen=$2
voorbeelden=$3
map=$(mktemp -d)
trap 'rm -rf "$map"' EXIT
mkdir -p "$map/data" "$map/invoer"
cp "$programma" "$map/tolvane"
cp "$normen" "$map/normen.db"
printf '[Gebruik]\nProgDataDir=%s/data\n' "$map" > "$map/tolvane.ini"
printf '[Gebruik]\nVersieControle=0\n' > "$map/data/tolvane.ini"
cp "$voorbeelden"/*.xml "$map/invoer/"

# The external edition: the default one is the dairy farms' excretion edition, whose window keeps
# its own farm type, so the young-stock example is rightly refused there as a dairy farm without
# cows (and that edition offers no batch of its own).
TOLVANE_EDITIE=vum_extern timeout 600 xvfb-run -a -s "-screen 0 1400x900x24" sh -c 'cd "$1" && ./tolvane -a invoer/*.xml > uit.txt 2>&1; echo "rc=$?"' sh "$map"
ls "$map/invoer/Multi" | grep -c '\.tvn$'
