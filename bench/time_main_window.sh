#!/usr/bin/env bash
# Times the program's start with its windows from outside, up to the first paint of the
# main window with its home page, in the work histories of three and thirty years (10,000
# and 100,000 documents, with the 70-sheet invoice of time_pdf_command.sh in each), and
# takes the resident size of the process at that moment. Offscreen, so no display is
# needed. The histories are built into the build folder on their first use.
# Usage: bench/time_main_window.sh [build folder]   (needs hyperfine)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=offscreen

for name in three:10000 thirty:100000; do
  XDG_DATA_HOME="$work/${name%%:*}" "$build/bench/pdf_command_fixture" "${name##*:}" > /dev/null
done
# The copies are written out before the clock starts, not while it runs.
sync

start() { echo "XDG_DATA_HOME='$work/$1' '$build/bench/main_window_process'"; }
hyperfine --warmup 3 --runs "${RUNS:-20}" --export-json "$work/times.json" \
  -n "main window, 10,000 documents" "$(start three)" \
  -n "main window, 100,000 documents" "$(start thirty)"

for name in three thirty; do
  for run in $(seq "${RUNS:-20}"); do
    XDG_DATA_HOME="$work/$name" "$build/bench/main_window_process" --rss
  done > "$work/$name.rss"
done
python3 - "$work" <<'PY'
import json, statistics, sys
work = sys.argv[1]
results = json.load(open(f"{work}/times.json"))["results"]
medians = {r["command"]: r["median"] * 1000 for r in results}
for name, ms in medians.items():
    print(f"median {name}: {ms:.1f} ms")
print(f"ratio 100,000 / 10,000 documents: "
      f"{medians['main window, 100,000 documents'] / medians['main window, 10,000 documents']:.2f}")
for name, label in (("three", "10,000"), ("thirty", "100,000")):
    sizes = [int(line) for line in open(f"{work}/{name}.rss") if line.strip()]
    print(f"median resident size, {label} documents: {statistics.median(sizes) / 1024:.1f} MB")
PY
