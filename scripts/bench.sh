#!/bin/sh
# Runs the benchmarks and the whole-process measurements and writes docs/performance.md: the
# figures, the machine and the targets side by side.
#
#   scripts/bench.sh [BUILD_FOLDER]      (default: build-bench, configured RelWithDebInfo)
#
# Windowed figures need xvfb-run (Debian package xvfb); without it they are reported as not
# measured. The script takes about three minutes.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)

# --- The present benchmarks inside a virtual display large enough for a window at scale 3.
# For each scale, three rounds of each present and its bare present in turn (so that the pairs
# meet the same load), with the X server's own CPU time over each (its process from the
# display's lock file; clock ticks) and the presents made: "name scale ticks presents" lines in
# xserver.txt. Then the title's CPU time at scales 1 and 3, the front end alone.
if [ "${1:-}" = "--present" ]; then
    server=$(tr -d ' ' <"/tmp/.X$(echo "${DISPLAY#:}" | cut -d. -f1)-lock" 2>/dev/null || true)
    ticks() { awk '{ print $14 + $15 }' "/proc/$server/stat" 2>/dev/null || echo 0; }
    cpuns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ t += $1 } END { printf "%.0f", t }'; }
    : >"$3/window.csv"
    : >"$3/xserver.txt"
    : >"$3/load.txt"
    for scale in 1 2 3; do
        for _ in 1 2 3; do
            for name in PresentWindow BarePresentWindow PresentSprites BarePresentSprites; do
                cut -d' ' -f1 /proc/loadavg >>"$3/load.txt"
                before=$(ticks)
                TRAID_BENCH_WINDOW=1 "$2/bench/bench_game" --benchmark_filter="^BM_$name/$scale\$" \
                    --benchmark_repetitions=3 --benchmark_format=csv >"$3/window.part" \
                    2>>"$3/window.err" || true
                after=$(ticks)
                grep "^\"BM_$name/$scale\"" "$3/window.part" >>"$3/window.csv" || true
                presents=$(awk -F, -v name="\"BM_$name/$scale\"" '$1 == name { n += $2 } END { print n + 0 }' \
                    "$3/window.part")
                echo "$name $scale $((after - before)) $presents" >>"$3/xserver.txt"
            done
        done
    done
    stage=$2/stage
    cd "$3"
    for scale in 1 3; do
        TRAID_SCALE=$scale "$stage/frontend" BEGIN >/dev/null 2>&1 &
        pid=$!
        sleep 2
        a=$(cpuns $pid)
        sleep 7
        b=$(cpuns $pid)
        kill $pid
        wait $pid 2>/dev/null || true
        echo "$scale $((b - a))" >>"$3/title.txt"
    done
    exit 0
fi

# --- Whole-process measurements inside the virtual display (the script calls itself under
# xvfb-run).
if [ "${1:-}" = "--windowed" ]; then
    build=$2
    work=$3
    stage=$build/stage
    probe=$build/bench/libfirst_frame_probe.so
    cd "$work"
    # Nanoseconds on a CPU of all the process's threads so far.
    cpuns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ t += $1 } END { printf "%.0f", t }'; }
    hwm() { awk '/^VmHWM/ { print $2 }' "/proc/$1/status"; }

    # Start to the first shown frame, and to the first frame with a picture.
    for program in frontend game; do
        : >"first_$program.txt"
        for _ in 1 2 3 4 5 6 7; do
            rm -f probe.out
            TRAID_PROBE_T0=$(date +%s%N) TRAID_PROBE_OUT=probe.out \
                timeout 20 env LD_PRELOAD="$probe" "$stage/$program" BEGIN >/dev/null 2>&1 || true
            if [ -s probe.out ]; then cat probe.out >>"first_$program.txt"; fi
        done
    done

    # The game at scale 1 as a player starts it, no script: its first introduction page waits
    # for a key. Then the same with a script, whose runs keep one wake a retrace: the page waits
    # ten seconds, then Bodwin walks about.
    TRAID_SCALE=1 "$stage/game" BEGIN >/dev/null 2>&1 &
    pid=$!
    sleep 2
    a=$(cpuns $pid)
    sleep 7
    b=$(cpuns $pid)
    kill $pid
    wait $pid 2>/dev/null || true
    echo "$((b - a))" >window_idle.out
    TRAID_SCALE=1 TRAID_INPUT=window_game.txt "$stage/game" BEGIN >/dev/null 2>&1 &
    pid=$!
    sleep 2
    a=$(cpuns $pid)
    sleep 7
    b=$(cpuns $pid)
    sleep 4
    size=$(xwininfo -root -tree 2>/dev/null |
        awk '/"Thicket Raid"/ { for (i = 1; i <= NF; ++i) if ($i ~ /^[0-9]+x[0-9]+\+/) {
            sub(/\+.*/, "", $i); print $i; exit } }')
    echo "${size:-unknown}" >window_size.out
    c=$(cpuns $pid)
    sleep 7
    d=$(cpuns $pid)
    echo "$((b - a)) $((d - c)) $(hwm $pid)" >window_game.out
    wait $pid || true

    # The front end: the title, the high-score scene, then Esc.
    TRAID_INPUT=window_frontend.txt "$stage/frontend" BEGIN >/dev/null 2>&1 &
    pid=$!
    sleep 5
    hwm $pid >window_frontend.out
    wait $pid || true
    exit 0
fi

loadStart=$(cut -d' ' -f1-3 /proc/loadavg)
build=${1:-$root/build-bench}
case $build in /*) ;; *) build=$PWD/$build ;; esac
echo "Building in $build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRAID_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j"${TRAID_BUILD_JOBS:-$(nproc)}" --target bench_game bench_frontend first_frame_probe game \
    frontend world_data >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build"/stage/* "$work"/

# --- Benchmarks: medians of nine repetitions.
echo "Benchmarks"
for bench in bench_game bench_frontend; do
    TRAID_VIDEO=headless "$build/bench/$bench" --benchmark_repetitions=9 \
        --benchmark_report_aggregates_only=true --benchmark_format=csv \
        >"$work/$bench.csv" 2>"$work/$bench.err"
done
# The same presents on SDL's offscreen driver, where sending the pixels costs nothing: the
# game's own work alone (and the bare program's stores).
echo "The present on the offscreen driver"
SDL_VIDEODRIVER=offscreen TRAID_BENCH_WINDOW=1 "$build/bench/bench_game" \
    --benchmark_filter='Present(Window|Sprites)/' --benchmark_repetitions=9 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv \
    >"$work/offscreen.out" 2>"$work/offscreen.err" || true
# Column COLUMN (3: wall, 4: CPU time) of benchmark NAME's median in microseconds, from the
# figures on standard input.
medianColumn() {
    awk -F, -v name="\"$1_median\"" -v column="$2" '
        $1 == name {
            t = $column
            if ($5 == "ns") t /= 1000; else if ($5 == "ms") t *= 1000; else if ($5 == "s") t *= 1e6
            printf "%.2f", t
        }'
}
# Median wall time of a benchmark in microseconds; medianIn FILE NAME: from one file of figures.
median() { cat "$work"/*.csv | medianColumn "$1" 3; }
medianIn() { medianColumn "$2" 3 <"$1"; }
# Median CPU time of a benchmark in microseconds.
cpuMedian() { cat "$work"/*.csv | medianColumn "$1" 4; }
label() {
    awk -F, -v name="\"$1\"" '$1 == name { gsub(/"/, "", $8); print $8; exit }' "$work/bench_game.csv"
}

# Script lines walking left and right with a jump each way, every 400 retraces from $1 until $2.
walk() {
    t=$1
    while [ $((t + 400)) -le "$2" ]; do
        echo "$t press Left"
        echo "$((t + 60)) tap Ctrl"
        echo "$((t + 190)) release Left"
        echo "$((t + 200)) press Right"
        echo "$((t + 300)) tap Ctrl"
        echo "$((t + 390)) release Right"
        t=$((t + 400))
    done
}

# --- Headless: a long walk, retraces per second (median of five runs).
echo "Headless game"
{
    echo "# Two introduction pages, then walking about (into the next room and back) with jumps."
    echo "20 tap Space"
    echo "40 tap Space"
    walk 60 100000
    echo "100000 close"
} >"$work/walk.txt"
: >"$work/headless.txt"
for _ in 1 2 3 4 5; do
    rm -f "$work/record.txt"
    start=$(date +%s%N)
    (cd "$work" && TRAID_VIDEO=headless TRAID_INPUT=walk.txt TRAID_RECORD=record.txt ./game BEGIN \
        >/dev/null 2>&1) || true
    end=$(date +%s%N)
    retraces=$(tail -n 1 "$work/record.txt" | awk '{ print $1 }')
    echo "$retraces $((end - start))" >>"$work/headless.txt"
done
headlessRate=$(awk '{ print $1 / ($2 / 1e9) }' "$work/headless.txt" | sort -n |
    awk '{ v[NR] = $1 } END { printf "%.0f", v[int((NR + 1) / 2)] }')
headlessRetraces=$(awk 'NR == 1 { print $1 }' "$work/headless.txt")

# --- Every frame of the committed walkthrough: each frame's working time, headless (five runs;
# the median and the 99th percentile of each run, then the median of the five).
echo "Walkthrough frames"
: >"$work/frames.txt"
for _ in 1 2 3 4 5; do
    rm -f "$work/frame_times.txt"
    (cd "$work" && TRAID_VIDEO=headless TRAID_INPUT="$root/content/walkthrough.txt" \
        TRAID_FRAME_TIMES=frame_times.txt ./game BEGIN >/dev/null 2>&1) || true
    sort -n "$work/frame_times.txt" | awk '{ v[NR] = $1 } END {
        if (NR) printf "%.2f %.2f %d %.2f\n", v[int((NR + 1) / 2)], v[int(NR * 0.99 + 0.5)], NR, v[NR] }' \
        >>"$work/frames.txt"
done

# --- Windowed, under a virtual display of a common desktop size.
{
    echo "# The first introduction page waits ten seconds, then walking about, then the close."
    echo "700 tap Space"
    echo "720 tap Space"
    walk 740 1640
    echo "1640 close"
} >"$work/window_game.txt"
printf '140 tap h\n350 tap Space\n420 tap Esc\n' >"$work/window_frontend.txt"
screen="1920x1080x24"
presentScreen="2048x1600x24"
windowed=no
presented=no
if command -v xvfb-run >/dev/null 2>&1; then
    echo "The present to a window under Xvfb ($presentScreen)"
    if xvfb-run -a -s "-screen 0 $presentScreen -noreset" "$0" --present "$build" "$work"; then
        presented=yes
    fi
    echo "Windowed runs under Xvfb ($screen), about 60 s"
    if xvfb-run -a -s "-screen 0 $screen -noreset" "$0" --windowed "$build" "$work"; then windowed=yes; fi
fi

# Median of column n of a file.
medianOf() {
    awk -v n="$2" '{ print $n }' "$1" | sort -n |
        awk '{ v[NR] = $1 } END { if (NR) printf "%.2f", v[int((NR + 1) / 2)]; else print "" }'
}

# --- The report.
floor=$(median BM_Floor)
playFrame=$(median BM_PlayFrame)
drawRoom=$(median BM_DrawRoom)
tile=$(median BM_DrawTile)
sprite=$(median BM_SpriteAsDrawn/1)
spriteWords=$(median BM_SpriteAsDrawn/0)
text=$(median BM_OutTextXY60/0)
textKept=$(median BM_OutTextXY60/1)
titleFrame=$(median BM_TitleFrame)
scoreFrame=$(median BM_ScoreSceneFrame)
room=$(label BM_DrawRoom_median)
frameMedian=$(medianOf "$work/frames.txt" 1)
frameP99=$(medianOf "$work/frames.txt" 2)
frameCount=$(medianOf "$work/frames.txt" 3 | awk '{ printf "%.0f", $1 }')
frameMax=$(medianOf "$work/frames.txt" 4)
# The presents: NAME_SCALE variables for the present (P) and the bare present (B) of the whole
# page (W) and of two sprites (S): wall and CPU time under Xvfb, the X server's CPU time per
# present, and the game's own work on the offscreen driver.
# Median of column COLUMN of the repetitions of benchmark NAME in the windowed runs, in µs.
windowMedian() {
    awk -F, -v name="\"$1\"" -v column="$2" '
        $1 == name {
            t = $column
            if ($5 == "ns") t /= 1000; else if ($5 == "ms") t *= 1000; else if ($5 == "s") t *= 1e6
            print t
        }' "$work/window.csv" | sort -n |
        awk '{ v[NR] = $1 } END { if (NR) printf "%.2f", v[int((NR + 1) / 2)] }'
}
serverCpu() {
    awk -v b="$1" -v s="$2" -v hz="$(getconf CLK_TCK)" '$1 == b && $2 == s { t += $3; n += $4 }
        END { if (t > 0 && n > 0) printf "%.2f", t / hz * 1e6 / n }' "$work/xserver.txt"
}
for scale in 1 2 3; do
    for kind in W S; do
        case $kind in W) what=Window ;; S) what=Sprites ;; esac
        ownP=$(medianIn "$work/offscreen.out" "BM_Present$what/$scale")
        ownB=$(medianIn "$work/offscreen.out" "BM_BarePresent$what/$scale")
        wallP="" wallB="" cpuP="" cpuB="" serverP="" serverB=""
        if [ $presented = yes ]; then
            wallP=$(windowMedian "BM_Present$what/$scale" 3)
            wallB=$(windowMedian "BM_BarePresent$what/$scale" 3)
            cpuP=$(windowMedian "BM_Present$what/$scale" 4)
            cpuB=$(windowMedian "BM_BarePresent$what/$scale" 4)
            serverP=$(serverCpu "Present$what" "$scale")
            serverB=$(serverCpu "BarePresent$what" "$scale")
        fi
        for v in ownP ownB wallP wallB cpuP cpuB serverP serverB; do
            eval "${v}_${kind}$scale=\$$v"
        done
    done
done
titleCpu1="" titleCpu3="" presentLoad=""
if [ $presented = yes ]; then
    titleCpu1=$(awk '$1 == 1 { printf "%.2f", 100 * $2 / 7e9 }' "$work/title.txt")
    titleCpu3=$(awk '$1 == 3 { printf "%.2f", 100 * $2 / 7e9 }' "$work/title.txt")
    presentLoad=$(sort -n "$work/load.txt" | awk '{ v[NR] = $1 } END { if (NR) printf "%s to %s", v[1], v[NR] }')
fi
firstFrontend="" pictureFrontend="" firstGame="" pictureGame=""
cpuWaiting="" cpuWaitingScripted="" cpuPlaying="" memGame="" memFrontend="" windowSize="not measured"
if [ $windowed = yes ]; then
    firstFrontend=$(medianOf "$work/first_frontend.txt" 1)
    pictureFrontend=$(medianOf "$work/first_frontend.txt" 2)
    firstGame=$(medianOf "$work/first_game.txt" 1)
    pictureGame=$(medianOf "$work/first_game.txt" 2)
    read -r waitNs playNs hwmGame <"$work/window_game.out"
    cpuWaiting=$(awk -v t="$(cat "$work/window_idle.out")" 'BEGIN { printf "%.3f", 100 * t / 7e9 }')
    cpuWaitingScripted=$(awk -v t="$waitNs" 'BEGIN { printf "%.2f", 100 * t / 7e9 }')
    cpuPlaying=$(awk -v t="$playNs" 'BEGIN { printf "%.2f", 100 * t / 7e9 }')
    memGame=$(awk -v k="$hwmGame" 'BEGIN { printf "%.1f", k / 1024 }')
    memFrontend=$(awk -v k="$(cat "$work/window_frontend.out")" 'BEGIN { printf "%.1f", k / 1024 }')
    windowSize=$(cat "$work/window_size.out")
fi

# verdict FIGURE OP LIMIT: "met", "missed" or "not measured".
verdict() {
    if [ -z "$1" ]; then
        echo "not measured"
    else
        awk -v v="$1" -v op="$2" -v l="$3" 'BEGIN {
            ok = (op == "<=") ? v <= l : v >= l; print ok ? "met" : "**missed**" }'
    fi
}
show() { if [ -z "$1" ]; then echo "–"; else echo "$1 $2"; fi; }
# The figure (µs) in floors.
floors() {
    if [ -z "$1" ] || [ -z "$floor" ]; then echo "–"; else
        awk -v v="$1" -v f="$floor" 'BEGIN { printf "%.3f", v / f }'; fi
}
# verdictFloors FIGURE LIMIT: the figure against a limit in floors.
verdictFloors() {
    if [ -z "$1" ] || [ -z "$floor" ]; then echo "not measured"; else
        verdict "$(floors "$1")" "<=" "$2"; fi
}

# ratio A B: A over B, or "–" when either is missing.
ratio() {
    if [ -z "$1" ] || [ -z "$2" ]; then echo "–"; else
        awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; fi
}
# verdictRatio A B LIMIT: A against LIMIT times B.
verdictRatio() {
    if [ -z "$1" ] || [ -z "$2" ]; then echo "not measured"; else
        verdict "$(ratio "$1" "$2")" "<=" "$3"; fi
}
# presentRow KIND SCALE: the table row of one present beside its bare present.
presentRow() {
    for v in ownP ownB wallP wallB cpuP cpuB serverP serverB; do eval "$v=\${${v}_$1$2}"; done
    echo "| $(show "$wallP" µs) ($(floors "$wallP")) | $(show "$wallB" µs) ($(floors "$wallB")) | $(ratio "$wallP" "$wallB") | $(show "$cpuP" µs) / $(show "$cpuB" µs) | $(show "$serverP" µs) / $(show "$serverB" µs) | $(show "$ownP" µs) / $(show "$ownB" µs) ($(ratio "$ownP" "$ownB")) |"
}

cpu=$(awk -F: '/^model name/ { sub(/^ +/, "", $2); print $2; exit }' /proc/cpuinfo)
cores=$(nproc)
memory=$(awk '/^MemTotal/ { printf "%.0f GB", $2 / 1048576 }' /proc/meminfo)
kernel=$(uname -sr)
compiler=$(awk -F= '/^CMAKE_CXX_COMPILER:/ { print $2 }' "$build/CMakeCache.txt")
compilerVersion=$("$compiler" --version | head -n 1)
sdl=$(pkg-config --modversion sdl2 2>/dev/null || echo unknown)
date=$(date -u +"%Y-%m-%d %H:%M UTC")
loadEnd=$(cut -d' ' -f1-3 /proc/loadavg)
out=$root/docs/performance.md
mkdir -p "$root/docs"

{
    cat <<EOF
# Performance

Written by \`scripts/bench.sh\` on $date. Times are medians: of nine repetitions for the
benchmarks, of five or seven runs for the whole-process figures. The machine's load (one-minute
average, on $(nproc) cores) was $loadStart at the start and $loadEnd at the end.

Every time is also given in **floors**: the floor is measured in the same run, the time this
machine takes to turn one 640 × 350 page of palette indices into 32-bit pixels through a
16-entry table (\`BM_Floor\`, the least work a present of the whole page can do). Here one floor is
**$(show "$floor" µs)**. Floors carry from machine to machine where microseconds do not.

## Machine

| | |
|---|---|
| CPU | $cpu |
| Cores | $cores |
| Memory | $memory |
| System | $kernel |
| Compiler | $compilerVersion, RelWithDebInfo (-O2) |
| SDL | $sdl |
| Windowed runs | Xvfb, screen $screen (no GPU; the game draws into the window's surface); the game's window at scale 1, its default size there, $windowSize |

## Targets

| Measure | Figure | Floors | Target | |
|---|---|---|---|---|
| Present of a whole changed page at scale 1, under Xvfb, against the bare present of the same rows | $(show "$wallP_W1" µs) | $(floors "$wallP_W1") | ≤ 1.15 × bare ($(show "$wallB_W1" µs)): $(ratio "$wallP_W1" "$wallB_W1") | $(verdictRatio "$wallP_W1" "$wallB_W1" 1.15) |
| The same at scale 2 | $(show "$wallP_W2" µs) | $(floors "$wallP_W2") | ≤ 1.15 × bare ($(show "$wallB_W2" µs)): $(ratio "$wallP_W2" "$wallB_W2") | $(verdictRatio "$wallP_W2" "$wallB_W2" 1.15) |
| The same at scale 3 | $(show "$wallP_W3" µs) | $(floors "$wallP_W3") | ≤ 1.15 × bare ($(show "$wallB_W3" µs)): $(ratio "$wallP_W3" "$wallB_W3") | $(verdictRatio "$wallP_W3" "$wallB_W3" 1.15) |
| The title at 70 Hz in a window at scale 1, the front end's CPU | $(show "$titleCpu1" "% of a core") | | ≤ 1.5 % | $(verdict "$titleCpu1" "<=" 1.5) |
| The title at 70 Hz in a window at scale 3, the front end's CPU | $(show "$titleCpu3" "% of a core") | | ≤ 6 % | $(verdict "$titleCpu3" "<=" 6) |
| \`DrawRoom\` of the busiest room ($room) | $(show "$drawRoom" µs) | $(floors "$drawRoom") | ≤ 0.2 floors | $(verdictFloors "$drawRoom" 0.2) |
| Every frame of the walkthrough, 99th percentile, its screenshots included | $(show "$frameP99" µs) | $(floors "$frameP99") | ≤ 0.15 floors | $(verdictFloors "$frameP99" 0.15) |
| OutTextXY of a 60-character line in font 8, stroked (a text met for the first time) | $(show "$text" µs) | $(floors "$text") | ≤ 0.15 floors | $(verdictFloors "$text" 0.15) |
| Windowed game at 70 Hz, a text window waiting | $(show "$cpuWaiting" "% of a core") | | ≤ 0.3 % | $(verdict "$cpuWaiting" "<=" 0.3) |
| Windowed game at 70 Hz, playing | $(show "$cpuPlaying" "% of a core") | | ≤ 3 % | $(verdict "$cpuPlaying" "<=" 3) |
| One frame of play, steady walking (logic and drawing, no present) | $(show "$playFrame" µs) | $(floors "$playFrame") | ≤ 20 µs | $(verdict "$playFrame" "<=" 20) |
| Headless game, $headlessRetraces retraces | $(show "$headlessRate" "retraces/s") | | ≥ 20,000 retraces/s | $(verdict "$headlessRate" ">=" 20000) |
| Start to first shown frame (the first with a picture), \`frontend\` | $(show "$pictureFrontend" ms) | | ≤ 150 ms | $(verdict "$pictureFrontend" "<=" 150) |
| Start to first shown frame (the first with a picture), \`game\` | $(show "$pictureGame" ms) | | ≤ 150 ms | $(verdict "$pictureGame" "<=" 150) |
| Resident memory in a window, \`game\` | $(show "$memGame" MB) | | ≤ 64 MB | $(verdict "$memGame" "<=" 64) |
| Resident memory in a window, \`frontend\` | $(show "$memFrontend" MB) | | ≤ 64 MB | $(verdict "$memFrontend" "<=" 64) |

## Further figures

| Measure | Figure | Floors |
|---|---|---|
| A frame in which only two sprites move, its present under Xvfb against the whole changed page's: scale 1, 2, 3 | $(ratio "$wallP_S1" "$wallP_W1"), $(ratio "$wallP_S2" "$wallP_W2"), $(ratio "$wallP_S3" "$wallP_W3") of it | |
| Windowed game at 70 Hz, a text window waiting in a run with an input script (a wake each retrace) | $(show "$cpuWaitingScripted" "% of a core") | |
| Every frame of the walkthrough, median ($frameCount frames) | $(show "$frameMedian" µs) | $(floors "$frameMedian") |
| Every frame of the walkthrough, the longest | $(show "$frameMax" µs) | $(floors "$frameMax") |
| A tile drawn at its cell (64 × 40) | $(show "$tile" µs) | $(floors "$tile") |
| Bodwin drawn as a frame draws him (restore, save, mask, picture) | $(show "$sprite" µs) | $(floors "$sprite") |
| The same with every record unpacked and packed eight pixels at a time (no kept pixels) | $(show "$spriteWords" µs) | $(floors "$spriteWords") |
| The 60-character line drawn again, from the pixels kept when it was first met | $(show "$textKept" µs) | $(floors "$textKept") |
| One frame of the title | $(show "$titleFrame" µs) | $(floors "$titleFrame") |
| One frame of the high-score scene | $(show "$scoreFrame" µs) | $(floors "$scoreFrame") |
| Start to the window's first (black) frame, \`frontend\` | $(show "$firstFrontend" ms) | |
| Start to the window's first (black) frame, \`game\` | $(show "$firstGame" ms) | |

## The present beside the bare present

Each present under Xvfb with the bare present of the same rectangles (an SDL window of the same
size, rows made beforehand copied in, the same update call) measured by turns in the same run,
the machine's load (one-minute average, on $cores cores) from $presentLoad while they ran. Wall
time in µs (floors); the game's CPU time and the X server's per present, present / bare; the
game's own work on the offscreen driver, present / bare.

| Frame | Present, wall | Bare present, wall | Ratio | CPU | X server's CPU | Offscreen |
|---|---|---|---|---|---|---|
| Whole changed page, scale 1 $(presentRow W 1)
| Whole changed page, scale 2 $(presentRow W 2)
| Whole changed page, scale 3 $(presentRow W 3)
| Two sprites moving, scale 1 $(presentRow S 1)
| Two sprites moving, scale 2 $(presentRow S 2)
| Two sprites moving, scale 3 $(presentRow S 3)

## How each figure is taken

- Benchmarks (\`bench/\`, Google Benchmark) run the programs' own code headless, in process.
  \`BM_Floor\` converts a page of noise through a 16-entry table, with compiler barriers around
  each pass. \`DrawRoom\` draws the room with the most tiles, objects, character and coin. The
  sprite is \`RestoreHeroBackground\` and \`DrawHero\`, as each frame calls them (and again with
  the image routines' fast paths off: every record unpacked and packed). The steady play
  frame is \`RunFrame\` in room 4 with the real data files: Bodwin walks to and fro out of the
  creature's reach, fires whenever his shot is free, the creature patrols (and is stunned when
  hit) and the tiles animate every eighth frame; the retrace wait counts one and presents
  nothing. The title and score frames include their page flip and (headless) retrace wait.
- Present: \`BM_PresentWindow\` opens the game's own window through \`PresentWindow\` at
  \`TRAID_SCALE\` 1, 2 and 3 on the x11 driver under Xvfb (screen $presentScreen, so that scale 3
  fits), with two different rooms on the two pages, and shows the other page at every present:
  the changed rectangles enlarged into the window's surface and sent, the X server's copy
  included as far as SDL waits for it (wall time). \`BM_PresentSprites\` keeps one room shown and
  moves two 40 × 40 pictures over it a step each frame, as the game moves its sprites (the
  background put back, the new one saved, the picture drawn). Each \`BM_BarePresent…\` first runs
  the game's present to learn the rectangles it sends (over 240 frames), then opens a bare SDL
  window of the same size without a renderer, as the game does, and at each iteration makes
  the same drawing on the page, copies rows made beforehand into the same rectangles of the
  surface and sends them with the same call (\`SDL_UpdateWindowSurfaceRects\`), pumping events
  as the game does: the least a present of those pixels can cost. Each present and its bare
  present run by turns, three rounds of three repetitions. The X server's CPU time is read from
  its process over the runs of each (opening and closing the windows included) and divided by
  the presents made. The game's own work is the same benchmarks on SDL's offscreen driver, whose
  window surface is plain memory that nothing sends anywhere.
- Title: the windowed \`frontend\` at \`TRAID_SCALE\` 1 and 3 under the same Xvfb, the CPU time
  of all its threads over 7 s of the title (the X server's not counted).
- Walkthrough frames: \`game\` headless with \`content/walkthrough.txt\` (the whole game, won, with
  its room changes, menus, text windows, lift and ending) and \`TRAID_FRAME_TIMES\`, which writes
  each frame's working time: from the return of one retrace wait to the start of the next.
- Headless: \`game\` with \`TRAID_VIDEO=headless\` and an input script that dismisses the
  introduction and walks Bodwin into the next room and back, with jumps, until the close at
  retrace 100,000; retraces over the wall time of the whole process (a text window's key wait
  skips ahead to the next scripted key, which adds a few hundred retraces).
- Start to first shown frame: the probe \`bench/libfirst_frame_probe.so\` (LD_PRELOAD) notes the
  first update of the window and the first present of a frame that is not wholly
  black, in milliseconds from just before the program is started (through \`timeout\` and
  \`env\`), and ends the program there.
- CPU: the time on a CPU of all threads of the windowed \`game\` (\`/proc/PID/task/*/schedstat\`)
  over 7 s while its first introduction page waits for a key, started as a player starts it (no
  input script); then, in a run with an input script, over 7 s of the same wait and over 7 s of
  walking about. The X server's own time is not counted.
- Memory: the peak resident set (VmHWM) of each windowed program, read after it has played.
EOF

    missed=no
    check() { if [ -n "$1" ] && [ "$(verdict "$1" "$2" "$3")" != met ]; then missed=yes; fi; }
    checkFloors() { if [ "$(verdictFloors "$1" "$2")" = "**missed**" ]; then missed=yes; fi; }
    checkRatio() { if [ "$(verdictRatio "$1" "$2" "$3")" = "**missed**" ]; then missed=yes; fi; }
    checkRatio "$wallP_W1" "$wallB_W1" 1.15
    checkRatio "$wallP_W2" "$wallB_W2" 1.15
    checkRatio "$wallP_W3" "$wallB_W3" 1.15
    check "$titleCpu1" "<=" 1.5
    check "$titleCpu3" "<=" 6
    checkFloors "$drawRoom" 0.2
    checkFloors "$frameP99" 0.15
    checkFloors "$text" 0.15
    check "$cpuWaiting" "<=" 0.3
    check "$cpuPlaying" "<=" 3
    check "$playFrame" "<=" 20
    check "$headlessRate" ">=" 20000
    check "$pictureFrontend" "<=" 150
    check "$pictureGame" "<=" 150
    check "$memGame" "<=" 64
    check "$memFrontend" "<=" 64
    echo
    if [ $missed = yes ]; then
        echo "## Where a target is missed"
    else
        echo "## What was found and changed"
    fi
    echo
    cat "$root/bench/findings.md"
} >"$out"
echo "Wrote $out"
