#!/usr/bin/env bash
# The build loop, side by side: Build of an up-to-date CMake project in the running program
# beside cmake --build from a shell (goal: within 50 ms of it); a build printing 100,000 lines
# of GCC output into the log with every position resolved, beside the same tool writing to a
# file (goal: under 1 second); Next Error from the key to the caret in a file not yet open
# (goal: under 30 ms). Runs alternate between the two sides; medians, with the load average.
# Measured: spans inside the probe (the command to "Task completed", to the log filled, the
# key to the caret) against cmake --build and the tool run from a shell as whole
# processes writing to a file; the runs alternate; medians, the load beside each.
set -euo pipefail
export LC_ALL=C
source "$(dirname "${BASH_SOURCE[0]}")/lib/measure.sh"
probe=$TARNEL_BUILD/bench/buildloop_probe
program=$TARNEL_BUILD/src/ui/tarnel
data=$TARNEL_BENCH_DATA
runs=15

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
load() { cut -d' ' -f1 /proc/loadavg; }

# An up-to-date CMake project: selected by the program, it starts with the CMake C preset.
cmake_project=$data/buildloop-cmake
mkdir -p "$cmake_project"
printf 'cmake_minimum_required(VERSION 3.16)\nproject(loop C)\nadd_executable(app main.c)\n' \
  >"$cmake_project/CMakeLists.txt"
printf 'int main(void) { return 0; }\n' >"$cmake_project/main.c"
rm -f "$cmake_project/tarnel.ini"
# Configured as the program configures it: with the file API's query.
mkdir -p "$cmake_project/build/.cmake/api/v1/query"
touch "$cmake_project/build/.cmake/api/v1/query/codemodel-v2"
cmake -S "$cmake_project" -B "$cmake_project/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$cmake_project/build" >/dev/null

shell_times=() probe_times=()
for _ in $(seq 5); do
  for _ in 1 2 3; do
    shell_times+=("$(elapsed cmake --build "$cmake_project/build" --parallel)")
  done
  read -r _ _ median_ms _ < <(QT_QPA_PLATFORM=offscreen "$probe" build "$program" "$cmake_project" 3 2>/dev/null)
  probe_times+=("$median_ms")
done
shell_ms=$(printf '%s\n' "${shell_times[@]}" | median | awk '{ printf "%.2f", $1 * 1000 }')
build_ms=$(printf '%s\n' "${probe_times[@]}" | median)
echo "buildloop: Build of an up-to-date CMake project (medians, load $(load))"
printf '  %-40s %8.2f ms\n' "cmake --build build --parallel (shell)" "$shell_ms"
printf '  %-40s %8.2f ms\n' "Build to Task completed (Tarnel)" "$build_ms"
printf '  difference: %s ms (goal: at most 50)\n' \
  "$(awk -v a="$build_ms" -v b="$shell_ms" 'BEGIN { printf "%.2f", a - b }')"

# 100,000 lines of GCC output in folders of real files, printed by awk as the project's Builder.
log_project=$data/buildloop-log
mkdir -p "$log_project/src"
for n in $(seq 0 49); do printf 'int x;\n%.0s' $(seq 60) >"$log_project/src/f$n.c"; done
cat >"$log_project/gen.awk" <<'AWK'
BEGIN {
  for (i = 0; i < 100000; i++) {
    f = "src/f" (i % 50) ".c"
    if (i % 4 == 0) printf "In file included from %s:1:\n", f
    else if (i % 4 == 1) printf "\033[01m%s:%d:%d: \033[01;35mwarning: \033[munused variable 'v%d'\n", f, i % 60 + 1, i % 9 + 1, i
    else if (i % 4 == 2) printf "   %d |   int v%d;\n", i % 60 + 1, i
    else printf "%s:%d:1: note: declared here\n", f, i % 60 + 1
  }
}
AWK
printf '[Project]\nEnvironment=GNU C\n[GNU C]\nBuilder=awk\nBuildArgs=-f\nBuildRelease=gen.awk\n' \
  >"$log_project/tarnel.ini"
awk_times=() log_times=() positions=""
for _ in $(seq 5); do
  awk_times+=("$(cd "$log_project" && elapsed awk -f gen.awk)")
  line=$(QT_QPA_PLATFORM=offscreen "$probe" log "$program" "$log_project" 2>/dev/null)
  log_times+=("$(echo "$line" | awk '{ print $2 }')")
  positions=$(echo "$line" | sed 's/^[^,]*, //')
done
awk_ms=$(printf '%s\n' "${awk_times[@]}" | median | awk '{ printf "%.2f", $1 * 1000 }')
log_ms=$(printf '%s\n' "${log_times[@]}" | median)
echo "buildloop: 100,000 lines of GCC output into the build log (medians of 5, load $(load))"
printf '  %-40s %8.2f ms\n' "awk -f gen.awk > file (shell)" "$awk_ms"
printf '  %-40s %8.2f ms  (%s)\n' "Build into the log, jumps resolved" "$log_ms" "$positions"
printf '  goal: under 1000 ms\n'

# Next Error into files not yet open: each of 200 errors names another file.
next_project=$data/buildloop-next
mkdir -p "$next_project"
for n in $(seq 0 199); do printf 'int x;\n%.0s' $(seq 100) >"$next_project/e$n.c"; done
awk 'BEGIN { for (i = 0; i < 200; i++) printf "e%d.c:50:3: error: error %d\n", i, i }' \
  >"$next_project/errors.txt"
printf '[Project]\nEnvironment=GNU C\n[GNU C]\nBuilder=cat\nBuildArgs=errors.txt\nBuildRelease=\n' \
  >"$next_project/tarnel.ini"
line=$(QT_QPA_PLATFORM=offscreen "$probe" next "$program" "$next_project" 100 2>/dev/null)
echo "buildloop: Next Error, key to caret in a file not yet open (100 runs, load $(load))"
echo "$line" | awk '{ printf "  least %.2f ms, median %.2f ms (goal: under 30)\n", $2, $3 }'
echo "  ($line)"
