#!/usr/bin/env bash
# Manage Files' copy of 1,000 files of 1 MB into an empty directory against cp -p of the same
# files (goal: within 1.5 x). Both keep times and permission bits; each run starts from an empty
# target on the same file system, with the sources in the page cache; best of 3.
# Measured: whole processes of both (the probe with its start-up, cp -p), each from an empty
# target after a sync, the sources in the page cache; least of 3 each. C locale.
set -euo pipefail
export LC_ALL=C
source "$(dirname "${BASH_SOURCE[0]}")/lib/measure.sh"
program=$TARNEL_BUILD/bench/managefiles_probe
data=$TARNEL_BENCH_DATA
source_dir=$data/managefiles-1000x1m
target=$data/managefiles-target

if [ "$(find "$source_dir" -maxdepth 1 -type f 2>/dev/null | wc -l)" -ne 1000 ]; then
  rm -rf "$source_dir"
  mkdir -p "$source_dir"
  head -c 1048576 /dev/urandom > "$source_dir/seed"
  for i in $(seq -w 1 1000); do
    # Each file differs from the others in its first bytes.
    { printf 'file %s\n' "$i"; head -c 1048566 "$source_dir/seed"; } > "$source_dir/f$i.bin"
  done
  rm -f "$source_dir/seed"
fi
cat "$source_dir"/* > /dev/null

run_tarnel() { "$program" "$source_dir" "$target" > /dev/null; }
run_cp() { cp -p "$source_dir"/* "$target"; }

best_run() {
  local best="" seconds
  for _ in 1 2 3; do
    rm -rf "$target"
    mkdir -p "$target"
    sync
    seconds=$(elapsed "$1")
    best=$(least "$best" "$seconds")
  done
  echo "$best"
}

tarnel_s=$(best_run run_tarnel)
copied=$(find "$target" -type f | wc -l)
cp_s=$(best_run run_cp)
rm -rf "$target"

echo "managefiles: copy of 1,000 files of 1 MB into an empty directory ($copied copied)"
printf '  %-22s %6.2f s\n' "Manage Files copy" "$tarnel_s" "cp -p" "$cp_s"
print_ratio "Manage Files / cp -p" "$tarnel_s" "$cp_s" "goal: at most 1.50"
echo "  locale: LC_ALL=${LC_ALL:-unset}; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
