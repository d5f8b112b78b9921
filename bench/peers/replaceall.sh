#!/usr/bin/env bash
# Replace All of a regular expression with groups over a file of 1,000,000 lines in a file edit
# window, beside sed -E making the same replacement of the same file; the two results are
# compared byte for byte.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/measure.sh"
probe=$TARNEL_BUILD/bench/replaceall_probe
data=$TARNEL_BENCH_DATA
source=$data/replaceall-1m.c

if [ ! -s "$source" ]; then
  awk 'BEGIN { x = 99;
         for (i = 0; i < 1000000; i++) {
           x = (x * 1103515245 + 12345) % 2147483648;
           printf "    total_%d = count_%d + %d;\n", x % 9973, x % 251, x % 1000;
         } }' > "$source"
fi
lines=$(wc -l < "$source")
ours=$(mktemp) theirs=$(mktemp)
trap 'rm -f "$ours" "$theirs"' EXIT

best="" core=""
for _ in 1 2 3; do
  output=$("$probe" "$source" '\([a-z]+\)_\([0-9]+\)' '\2_\U\1' "$ours" 2>/dev/null)
  best=$(least "$best" "$(printf '%s\n' "$output" | awk '{ print $2; exit }')")
  core=$(least "$core" "$(printf '%s\n' "$output" | awk '{ print $(NF-1); exit }')")
done
echo "replaceall: $lines lines, $(printf '%s\n' "$output" | sed 's/^replaceall [0-9.]* ms, //; s/, in-memory.*//')"

sed_ms=""
for _ in 1 2 3; do
  seconds=$(elapsed sed -E 's/([a-z]+)_([0-9]+)/\2_\U\1/g' "$source")
  sed_ms=$(least "$sed_ms" "$(awk -v s="$seconds" 'BEGIN { print s * 1000 }')")
done
sed -E 's/([a-z]+)_([0-9]+)/\2_\U\1/g' "$source" > "$theirs"
if cmp -s "$ours" "$theirs"; then same=yes; else same=NO; fi

printf '  %-40s %8.1f ms\n' "Replace All in the edit window" "$best"
printf '  %-40s %8.1f ms\n' "the same over the in-memory buffer" "$core"
printf '  %-40s %8.1f ms\n' "sed -E, same file, same replacement" "$sed_ms"
print_ratio "time ratio window/sed" "$best" "$sed_ms"
echo "  same result as sed: $same"
