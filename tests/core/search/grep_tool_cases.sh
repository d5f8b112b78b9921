#!/bin/sh
# Runs the built `tarnel-tool grep` on a small tree and checks its output bytes and exit status.
# usage: grep_tool_cases.sh TOOL
. "$(dirname "$0")/../../support/tool_cases.sh"

mkdir -p src/sub
printf 'int main(void)\r\n{\r\n\treturn MAIN;\r\n}\r\n' >src/a.c
printf '/* main */\n\nmainly\nlast main' >src/b.c
printf 'main\n' >src/b.h
printf 'main\n' >src/sub/c.c
printf 'nothing here\n' >src/none.c

printf 'src/a.c(1): int main(void)\nsrc/b.c(1): /* main */\nsrc/b.c(3): mainly\nsrc/b.c(4): last main\n' >expect.plain
check "lines of a directory" 0 expect.plain empty -- grep main src '*.c'
check "names without a directory" 0 expect.plain empty -- grep main 'src/*.c'
printf 'src/a.c(1): int main(void)\nsrc/a.c(3): \treturn MAIN;\nsrc/b.c(1): /* main */\nsrc/b.c(3): mainly\nsrc/b.c(4): last main\n' >expect.fold
check "-i folds case" 0 expect.fold empty -- grep -i main src '*.c'
printf 'src/a.c(1): int main(void)\nsrc/b.c(1): /* main */\nsrc/b.c(4): last main\nsrc/b.h(1): main\n' >expect.word
check "-w whole words, several specs" 0 expect.word empty -- grep -w main src '*.h' '*.c'
printf '%s/src/a.c: 2\n%s/src/b.c: 3\n' "$PWD" "$PWD" >expect.count
check "-c counts, -ic combined" 0 expect.count empty -- grep -ic main src '*.c'
printf 'src/a.c(3): \treturn MAIN;\n' >expect.tab
check "tab escape" 0 expect.tab empty -- grep '\tr' src '*.c'
printf "Cannot find 'absent'\n" >expect.none
check "nothing matched" 1 empty expect.none -- grep absent src '*.c'
printf "Unmatched '\\\\('\n" >expect.paren
check "bad pattern" 2 empty expect.paren -- grep 'ma\(in' src '*.c'
printf 'All or part of the path is invalid\n' >expect.path
check "bad directory" 2 empty expect.path -- grep main nowhere '*.c'
printf "Error accessing 'src/zz.c'\nThe file could not be located\n" >expect.missing
printf 'src/a.c(1): int main(void)\n' >expect.somematch
check "a missing file is an error" 2 expect.somematch expect.missing -- grep 'main(' src zz.c a.c
check "a pattern after --" 0 expect.plain empty -- grep -- main src '*.c'
check "-j1 on one thread, the same lines" 0 expect.plain empty -- grep -j1 main src '*.c'
check "-ij2 combined" 0 expect.fold empty -- grep -ij2 main src '*.c'
check "-j without a count" 2 empty - -- grep -j main src '*.c'
check "-j0 refused" 2 empty - -- grep -j0 main src '*.c'

# A line is one line however long: the lines after it keep their numbers, a match across
# byte 255 is found, and -c counts lines.
awk 'BEGIN { for (i = 0; i < 1000; i++) printf "x"; print "NEEDLE"; print "a NEEDLE" }' >long.txt
printf 'long.txt(2): a NEEDLE\n' >expect.long
check "the line after a 1000-byte line is line 2" 0 expect.long empty -- grep '^a NEEDLE' long.txt
printf '%s/long.txt: 2\n' "$PWD" >expect.longcount
check "-c counts a long line once" 0 expect.longcount empty -- grep -c 'x*NEEDLE' long.txt
awk 'BEGIN { for (i = 0; i < 250; i++) printf "y"; print "abcdefghij" }' >across.txt
printf 'across.txt(1): %s\n' "$(cat across.txt)" >expect.across
check "a match across byte 255" 0 expect.across empty -- grep 'yabcdefghij' across.txt
rm long.txt across.txt

# Each argument is one name; a line is printed whole, NUL bytes and all.
printf 'main\n' >'src/my file.c'
printf 'src/my file.c(1): main\n' >expect.blank
check "a name with a blank" 0 expect.blank empty -- grep main 'src/my file.c'
printf 'key\000hidden\n' >nul.txt
printf 'nul.txt(1): key\000hidden\n' >expect.nul
check "a line with a NUL byte" 0 expect.nul empty -- grep hidden nul.txt
rm 'src/my file.c'

# What a named file turns out to be is reported with its real cause, and the status is 2.
mkdir special
mkfifo special/fifo
ln -s loop2 special/loop1
ln -s loop1 special/loop2
printf "Error accessing '%s/src/sub'\nThis is not a regular file\n" "$PWD" >expect.dir
printf "Cannot find 'main'\n" >>expect.dir
check "a directory named as a file" 2 empty expect.dir -- grep main src/sub
printf "Error accessing '%s/special/fifo'\nThis is not a regular file\n" "$PWD" >expect.fifo
printf "Cannot find 'main'\n" >>expect.fifo
check "a FIFO" 2 empty expect.fifo -- grep main special/fifo
# A device node of the case's own (making one needs a superuser; without, the case is passed over).
if mknod special/null c 1 3 2>/dev/null; then
  printf "Error accessing '%s/special/null'\nThis is not a regular file\nCannot find 'main'\n" "$PWD" >expect.device
  check "a device" 2 empty expect.device -- grep main special/null
fi
printf "Error accessing 'special/loop1'\nThe name leads to a loop of symbolic links\nCannot find 'main'\n" >expect.loop
check "a loop of links" 2 empty expect.loop -- grep main special/loop1

# With subfolders: each folder's files before its subfolders, names relative to DIRECTORY, a
# link to a folder not followed.
ln -s sub src/link
printf 'a.c(1): int main(void)\nb.c(1): /* main */\nb.c(3): mainly\nb.c(4): last main\nsub/c.c(1): main\n' >expect.tree
check "-r below a directory" 0 expect.tree empty -- grep -r main src '*.c'
printf 'src/a.c(1): int main(void)\nsrc/b.c(1): /* main */\nsrc/b.c(4): last main\nsrc/b.h(1): main\nsrc/sub/c.c(1): main\n' >expect.whole
check "-r of a folder named alone" 0 expect.whole empty -- grep -rw main src
printf '%s/src/b.c: 1\n%s/src/sub/c.c: 1\n' "$PWD" "$PWD" >expect.treecount
check "-rc counts with full names" 0 expect.treecount empty -- grep -rc 'main$' src '*.c'
rm src/link
check "usage without a file" 2 empty - -- grep main
check "unknown option" 2 empty - -- grep -x main src '*.c'
# Thirty a's that a loop of loops could share out in 2^30 ways: found without a
# back-reference, reported (and never "Cannot find") with one.
mkdir heavy
printf 'aaaaaaaaaaaaaaaaaaaaaaaaaaaaaacab\n' >heavy/h.txt
printf 'heavy/h.txt(1): aaaaaaaaaaaaaaaaaaaaaaaaaaaaaacab\n' >expect.heavy
check "a loop of loops is found" 0 expect.heavy empty -- grep '\(a*\)*b' heavy 'h.txt'
printf "Search gave up in '%s/heavy/h.txt' at line 1:\nthe regular expression ran out of backtracking space\n" "$PWD" >expect.gaveup
check "giving up is an error" 2 empty expect.gaveup -- grep '\(a*\)*b\1' heavy 'h.txt'

"$tool" grep --help >help.out 2>&1
if [ $? -eq 0 ] && head -n 1 help.out | grep -q '^usage: tarnel-tool grep'; then
    echo "ok   --help"
else
    fail "--help" "no usage on standard output"
fi
# The help says how -c names the files, as the "-c counts" case prints them: full path names.
if grep -A1 -e '^  -c ' help.out | grep -q 'full path name'; then
    echo "ok   --help on the names of -c"
else
    fail "--help on the names of -c" "does not say they are full path names"
fi
finish
