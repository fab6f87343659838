#!/usr/bin/env bash
# Times the whole `velmar --pdf` process for a 70-sheet invoice from outside: in a fresh
# database and in the work histories of three and thirty years (10,000 and 100,000
# documents), beside a bare Qt program that only opens a PDF writer and draws 34 pages of
# text. The histories are built into the build folder on their first use.
# Usage: bench/time_pdf_command.sh [build folder]   (needs hyperfine and pdfinfo)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# One data folder per database; prints the invoice's number.
fixture() {
  XDG_DATA_HOME="$work/$1" "$build/bench/pdf_command_fixture" ${2:+"$2"}
}
fresh=$(fixture fresh)
three=$(fixture three 10000)
thirty=$(fixture thirty 100000)
for name in fresh three thirty; do
  XDG_DATA_HOME="$work/$name" "$build/velmar" --pdf "${!name}" "$work/$name.pdf"
done
"$build/bench/qt_pdf_baseline" "$work/bare.pdf"
# The copies are written out before the clock starts, not while it runs.
sync
echo "invoice: $(pdfinfo "$work/fresh.pdf" | awk '/^Pages:/ {print $2}') pages;" \
     "bare Qt: $(pdfinfo "$work/bare.pdf" | awk '/^Pages:/ {print $2}') pages"

pdf() { echo "XDG_DATA_HOME='$work/$1' '$build/velmar' --pdf ${!1} '$work/$1.pdf'"; }
hyperfine --warmup 3 --runs "${RUNS:-20}" --export-json "$work/times.json" \
  -n "velmar --pdf, fresh file" "$(pdf fresh)" \
  -n "velmar --pdf, 10,000 documents" "$(pdf three)" \
  -n "velmar --pdf, 100,000 documents" "$(pdf thirty)" \
  -n "bare Qt, 34 pages" "'$build/bench/qt_pdf_baseline' '$work/bare.pdf'"
python3 - "$work/times.json" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
medians = {r["command"]: r["median"] * 1000 for r in results}
for name, ms in medians.items():
    print(f"median {name}: {ms:.1f} ms")
bare = medians["bare Qt, 34 pages"]
print(f"ratio fresh file / bare Qt: {medians['velmar --pdf, fresh file'] / bare:.2f}")
print(f"ratio 100,000 / 10,000 documents: "
      f"{medians['velmar --pdf, 100,000 documents'] / medians['velmar --pdf, 10,000 documents']:.2f}")
PY
