#!/usr/bin/env bash
# Times the program's unattended run, "--html --quit" with every section on, from the
# file chosen in the import dialog to the exit, under an X server of its own, and
# prints the seconds and the peak memory of the process.
#
#   bench/commandline_run.sh FINDS.gpx [PROGRAM] [DISPLAY] [PAGE]
#
# PROGRAM defaults to build/src/cacheledger, DISPLAY to :99; the saved page is moved
# to PAGE when given. Needs Xvfb, xdotool and GNU time (apt-get install -y xvfb
# xdotool time).
set -euo pipefail
finds=$(realpath "$1")
program=$(realpath "${2:-$(dirname "$0")/../build/src/cacheledger}")
display=${3:-:99}
page=${4:+$(realpath -m "$4")}

work=$(mktemp -d)
{
    printf 'Version: Cacheledger02\r\n'
    for n in $(seq -w 1 39); do printf '[SECTION:%s]\r\nEnabled: YES\r\n' "$n"; done
} >"$work/CacheLedger.ini"

Xvfb "$display" -screen 0 1600x1200x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

cd "$work"
/usr/bin/time -f %M -o "$work/peak" "$program" --html --quit >"$work/output.txt" 2>&1 &
run=$!
window=
for _ in $(seq 300); do
    window=$(xdotool search --name '^CacheLedger$' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
# The window settles before the click.
sleep 1
# "Import GPX" on the first page of the main window.
xdotool mousemove --window "$window" 409 520 click 1
for _ in $(seq 100); do xdotool search --name 'select your' >/dev/null 2>&1 && break; sleep 0.1; done
sleep 0.5
xdotool type --delay 2 "$finds"
sleep 0.3
start=$(date +%s.%N)
xdotool key Return
status=0
wait "$run" || status=$?
end=$(date +%s.%N)
printf 'command-line run: %.2f s, peak %d KiB, exit code %d\n' \
    "$(echo "$end - $start" | bc)" "$(tail -1 "$work/peak")" "$status"
if [ -n "$page" ]; then
    mv "$work/CacheLedger.html" "$page"
fi
