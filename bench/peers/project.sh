#!/usr/bin/env bash
# The project commands. Build of a project whose make has nothing to do, from the command to
# "Task completed" in the running program, beside the same make run from a shell (goal: within
# 50 ms of it); and the job host capturing a tool that prints 100 MB, beside the tool with its
# output redirected to a file by the shell (goal: within 1.2x).
# Measured: the probe's span from the command to "Task completed" (least of the runs) against
# make from a shell as a whole process writing to a file (least of the runs); the job
# host and a shell redirect as whole processes writing the same 100 MB to a file, the
# runs alternating, least of each. C locale.
set -euo pipefail
export LC_ALL=C
source "$(dirname "${BASH_SOURCE[0]}")/lib/measure.sh"
probe=$TARNEL_BUILD/bench/project_probe
program=$TARNEL_BUILD/src/ui/tarnel
jobhost=$TARNEL_BUILD/src/ui/nt/jobhost
data=$TARNEL_BENCH_DATA
runs=20

# A small C project that is already built.
project=$data/project-build
mkdir -p "$project"
printf 'int main(void) { return 0; }\n' >"$project/main.c"
printf 'hello: main.c\n\tgcc -o hello main.c\n' >"$project/Makefile"
make -s -C "$project" >/dev/null

# milliseconds COMMAND...: the least wall-clock milliseconds of $runs runs.
milliseconds() {
  local best="" one
  for _ in $(seq "$runs"); do
    one=$(elapsed "$@")
    best=$(least "$best" "$one")
  done
  awk -v s="$best" 'BEGIN { printf "%.2f", s * 1000 }'
}

shell_ms=$(cd "$project" && milliseconds make DEBUG=0)
read -r _ build_ms _ < <(QT_QPA_PLATFORM=offscreen "$probe" "$program" "$project" "$runs")
echo "project: Build of an up-to-date make project ($runs runs each, least)"
printf '  %-34s %8.2f ms\n' "make DEBUG=0 from a shell" "$shell_ms"
printf '  %-34s %8.2f ms\n' "Build to Task completed" "$build_ms"
printf '  difference: %s ms (goal: at most 50)\n' "$(awk -v a="$build_ms" -v b="$shell_ms" 'BEGIN { printf "%.2f", a - b }')"

# A 100 MB text file of compiler messages, printed by dd in blocks of 64 KB (write calls, as a
# compiler prints; cat would copy the file inside the kernel). The runs alternate, so that the
# writing back of earlier output weighs on both alike.
text=$data/project-100mb.txt
size=104857600
if ! has_size "$text" "$size"; then
  { yes "main.c:12:5: warning: unused variable 'x' [-Wunused-variable]" | head -c "$size" >"$text"; } || true
fi
# The output goes to memory when it can, so that the disk's writing back does not decide it.
outdir=$data
[ -d /dev/shm ] && [ -w /dev/shm ] && outdir=/dev/shm
out=$outdir/tarnel-project-out.txt
tool=(dd "if=$text" bs=64K status=none)
redirect() { "${tool[@]}" >"$out"; }
hosted() { "$jobhost" "$out" "${tool[@]}"; }
redirect_s="" hosted_s=""
for _ in $(seq 11); do
  redirect_s=$(least "$redirect_s" "$(elapsed redirect)")
  hosted_s=$(least "$hosted_s" "$(elapsed hosted)")
done
if ! has_size "$out" "$size"; then
  echo "project: the job host's output file is not the tool's whole output" >&2
  exit 1
fi
rm -f "$out"
redirect_ms=$(awk -v s="$redirect_s" 'BEGIN { printf "%.2f", s * 1000 }')
hosted_ms=$(awk -v s="$hosted_s" 'BEGIN { printf "%.2f", s * 1000 }')
echo "project: a tool printing 100 MB (11 runs each, alternating, least)"
printf '  %-34s %8.2f ms\n' "dd if=FILE bs=64K > OUT" "$redirect_ms"
printf '  %-34s %8.2f ms\n' "jobhost OUT dd if=FILE bs=64K" "$hosted_ms"
print_ratio "time ratio jobhost/redirect" "$hosted_ms" "$redirect_ms" "goal: at most 1.2"
echo "  locale: LC_ALL=${LC_ALL:-unset}; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
