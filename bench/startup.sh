#!/usr/bin/env bash
# Start-up to a mapped main window, side by side: Quillbook opening a day
# table of 3,650 days against an empty Qt main window built the same way
# (build/bench/empty_main_window). Both start under Xvfb on a display of
# their own, in interleaved runs, each from a fresh copy of the same home;
# a probe times each start from just before it to the map of its window.
# Prints the median of each with its spread (minimum to maximum), the
# difference and the ratio. Run by hand:
#   bench/startup.sh [runs] [display] [setting...]  (defaults: 21 runs, display :97)
# with the build in build/ (BUILD=... to use another). Each setting adds
# Quillbook started with QUILLBOOK_NO_STARTUP_TASKS set to it to the same
# interleaved runs: "all" turns every start-up task off, a name or a
# comma-separated list of names (src/app/StartupTasks.cpp) those named; its
# median is told beside Quillbook's. QUILLBOOK_NO_STARTUP_TASKS set for the
# script itself applies to Quillbook as it is compared. Only a build that
# names its maker's site (-DQUILLBOOK_SITE=...) starts the update check, as a
# released program does at every start; the summary says which this was.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$top/build}
runs=${1:-21}
display=${2:-:97}
settings=("${@:3}")
# The program waits this long, hidden, before it shows its window.
hidden_start=50

quillbook=$build/Quillbook/Contents/bin/Quillbook
empty=$build/bench/empty_main_window
probe=$build/bench/startup_probe
for program in "$quillbook" "$empty" "$probe"; do
    [[ -x $program ]] || { echo "missing $program: build first" >&2; exit 1; }
done

work=$(mktemp -d /tmp/quillbook-startup-XXXXXX)
xvfb=
bus=
cleanup() {
    [[ -n $bus ]] && kill "$bus" 2>/dev/null
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A home with 3,650 days: one a day from 1 January 2016, most readings
# taken, now and then a weight; each line as the program writes it.
template=$work/home
mkdir -p "$template/.local/share/Quillbook" "$template/.config"
awk 'BEGIN {
    srand(20261212)
    y = 2016; m = 1; d = 1
    split("31 28 31 30 31 30 31 31 30 31 30 31", length_of)
    days = 735963   # 2016-01-01, days after 0001-01-01
    for (row = 0; row < 3650; ++row) {
        line = sprintf("%d/%d/%02d", m, d, y % 100)
        sum = 0; count = 0
        for (c = 1; c <= 7; ++c) {
            if (rand() < 0.8) {
                r = sprintf("%.1f", 3 + rand() * 13); sum += r; ++count
            } else r = ""
            line = line "@#@" r
        }
        average = count ? sprintf("%.1f", sum / count) : ""
        weight = rand() < 0.3 ? sprintf("%.1f", 70 + rand() * 10) : ""
        print line "@#@" average "@#@" weight "@#@" sprintf("%012.0f", days * 86400)
        ++days
        leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0
        if (++d > length_of[m] + (m == 2 && leap)) { d = 1; if (++m > 12) { m = 1; ++y } }
    }
}' >"$template/.local/share/Quillbook/QBKData"

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
# A display already taken would make Xvfb give up at once.
sleep 0.5
kill -0 "$xvfb" 2>/dev/null || { xvfb=; echo "Xvfb could not start on $display" >&2; exit 1; }
# A session bus, as a desktop has one; without it each program would launch
# one of its own. Where there is none to start, neither program gets one.
bus_address=disabled:
if command -v dbus-daemon >/dev/null; then
    read -r bus_address bus < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -s -d ' ')
fi

# One start: a fresh copy of the home, the same environment for both
# programs; the caches (fonts) stay from start to start, as a user's do.
mkdir -p "$work/cache"
start() {
    local title=$1 program=$2 tasks_off=${3:-} home=$work/run
    rm -rf "$home"
    cp -a "$template" "$home"
    mkdir -m 700 "$home/runtime"
    env -i PATH="$PATH" DISPLAY="$display" QT_QPA_PLATFORM=xcb HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
        XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$work/cache" \
        DBUS_SESSION_BUS_ADDRESS="$bus_address" LANG=C.UTF-8 TZ=UTC QUILLBOOK_NO_STARTUP_TASKS="$tasks_off" \
        "$probe" "$title" "$program"
}

# Minimum, median and maximum of the figures on standard input.
spread() {
    sort -n | awk '{ value[NR] = $1 } END {
        median = NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2
        print value[1], median, value[NR]
    }'
}

# What each run starts: Quillbook as it is, the empty window, then Quillbook
# with each setting. Each run starts them all, in an order turned by one
# each run, so none always comes first or follows the same one.
titles=(Quillbook "Empty main window")
programs=("$quillbook" "$empty")
tasks_off=("${QUILLBOOK_NO_STARTUP_TASKS:-}" "")
for setting in "${settings[@]}"; do
    titles+=(Quillbook)
    programs+=("$quillbook")
    tasks_off+=("$setting")
done
count=${#programs[@]}

# The first start of each fills the caches and is not counted.
start Quillbook "$quillbook" >/dev/null
start "Empty main window" "$empty" >/dev/null
for ((which = 0; which < count; ++which)); do
    : >"$work/$which.ms"
done
for ((run = 0; run < runs; ++run)); do
    for ((step = 0; step < count; ++step)); do
        which=$(((run + step) % count))
        start "${titles[which]}" "${programs[which]}" "${tasks_off[which]}" >>"$work/$which.ms"
    done
done

read -r q_min q q_max < <(spread <"$work/0.ms")
read -r e_min e e_max < <(spread <"$work/1.ms")
# A build that names no site of its maker makes no update check at start.
site=$(sed -n 's/^QUILLBOOK_SITE:STRING=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
awk -v q="$q" -v q_min="$q_min" -v q_max="$q_max" -v e="$e" -v e_min="$e_min" -v e_max="$e_max" \
    -v n="$runs" -v hidden="$hidden_start" -v site="$site" -v off="${QUILLBOOK_NO_STARTUP_TASKS:-}" 'BEGIN {
    printf "start to a mapped main window, medians of %d interleaved runs (minimum to maximum)\n", n
    printf "  Quillbook, 3,650 days   %7.1f ms   (%.1f to %.1f)%s\n", q, q_min, q_max, \
        off == "" ? "" : "   start-up tasks off: " off
    printf "  empty Qt main window    %7.1f ms   (%.1f to %.1f)\n", e, e_min, e_max
    printf "  difference              %7.1f ms (of it %d ms hidden start)\n", q - e, hidden
    printf "  difference less hidden  %7.1f ms (allowed: 30 ms)\n", q - e - hidden
    printf "  ratio                   %7.2f\n", q / e
    printf "  within empty + %d + 30 ms: %s\n", hidden, q <= e + hidden + 30 ? "yes" : "no"
    printf "  update check            %s\n", site == "" ? "none: this build names no site (configure with -DQUILLBOOK_SITE=...)" : "asks " site
}'
if ((count > 2)); then
    echo "Quillbook with start-up tasks off (QUILLBOOK_NO_STARTUP_TASKS), against Quillbook above"
    for ((which = 2; which < count; ++which)); do
        read -r s_min s s_max < <(spread <"$work/$which.ms")
        awk -v name="${tasks_off[which]}" -v s="$s" -v s_min="$s_min" -v s_max="$s_max" -v q="$q" 'BEGIN {
            printf "  %-22s %7.1f ms   (%.1f to %.1f)   %+.1f ms\n", name, s, s_min, s_max, s - q
        }'
    done
fi
