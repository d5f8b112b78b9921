#!/bin/sh
# Runs the built tarnel-tool on small inputs and checks its output bytes and exit status.
# usage: tool_cases.sh TOOL
. "$(dirname "$0")/../../support/tool_cases.sh"

printf 'l1\nl2\nl3\nl4\nl5\nl6\nl7\nl8\n' >eight
printf 'l1\nl2\nl3\nX\nl5\nl6\nl7\nl8\n' >changed
cp eight copy
# A lone CR and a byte that is not UTF-8 inside a line come out unchanged; CR LF reads as LF.
printf 'a\r\nb\r\nc\r\nx\rin\351\r\n' >crlf
printf 'a\nb\nc\ny\n' >lf

printf '4c4\n< l4\n---\n> X\n' >expect.changed
check "compare: a change" 1 expect.changed - -- compare eight changed
check "compare: a copy" 0 empty empty -- compare eight copy
printf 'one\n' >one; cp one one.copy
printf 'one\ntwo' >two; cp two two.copy
check "compare: a copy of one line" 0 empty empty -- compare one one.copy
check "compare: a copy of two lines, the last unended" 0 empty empty -- compare two two.copy
printf 'It'"'"'s pointless to compare a file with itself\n' >expect.itself
check "compare: the same file" 2 empty expect.itself -- compare eight ./eight
printf "Error accessing 'missing'\nThe file could not be located\n" >expect.missing
check "compare: a missing file" 2 empty expect.missing -- compare eight missing
printf '4c4\n< x\rin\351\n---\n> y\n' >expect.crlf
check "compare: bytes unchanged" 1 expect.crlf - -- compare crlf lf
check "compare: usage" 2 empty - -- compare eight

printf '0123456789ABCDEFwxyz' >twenty
printf '       0: 30313233 34353637 38394142 43444546  0123456789ABCDEF\n      10: 7778797A                             wxyz\n' >expect.twenty
check "hexdump: a 20-byte file" 0 expect.twenty empty -- hexdump twenty
printf '      10: 7778797A                             wxyz\n' >expect.tail
check "hexdump: from an address" 0 expect.tail empty -- hexdump -s 1a twenty
check "hexdump: beyond the end" 0 expect.tail empty -- hexdump -s FFFF twenty
printf '       0: 30313233 34353637 38394142 43444546  0123456789ABCDEF\n' >expect.one
check "hexdump: one line" 0 expect.one empty -- hexdump -n 1 twenty
check "hexdump: a wrong address" 2 empty - -- hexdump -s 12G4 twenty
check "hexdump: an empty file" 0 empty empty -- hexdump empty
printf "Error accessing 'missing'\nThe file could not be located\n" >expect.nofile
check "hexdump: a missing file" 2 empty expect.nofile -- hexdump missing

printf '\000\000word\001ab\002' >a.bin
printf '\000longer text here\000' >b.bin
printf 'a.bin(0x0002): word\nb.bin(0x0001): longer text here\n' >expect.strings
check "strings: wildcards, relative names" 0 expect.strings empty -- strings '*.bin'
printf 'b.bin(0x0001): longer\n' >expect.pattern
check "strings: a pattern" 0 expect.pattern empty -- strings -p 'l[a-z]*' b.bin
printf "Error accessing 'missing.bin'\nThe file could not be located\n" >expect.nobin
printf 'a.bin(0x0002): word\n' >expect.partial
check "strings: a missing file" 2 expect.partial expect.nobin -- strings a.bin missing.bin
printf 'Invalid regular expression\n' >expect.badpattern
check "strings: an invalid pattern" 2 empty expect.badpattern -- strings -p '[a' a.bin
printf '\000spaced out\000' >'a b.bin'
printf 'a b.bin(0x0001): spaced out\n' >expect.blank
check "strings: a name with a blank" 0 expect.blank empty -- strings 'a b.bin'
mkdir sub
printf "Error accessing 'sub'\nThis is not a regular file\n" >expect.subdir
check "strings: a directory named as a file" 2 expect.partial expect.subdir -- strings a.bin sub
ln -s loop2 loop1
ln -s loop1 loop2
printf "Error accessing 'loop1'\nThe name leads to a loop of symbolic links\n" >expect.loop
check "strings: every error gives status 2" 2 empty expect.loop -- strings loop1

# Each command names the real cause of a name it cannot read: a folder, a FIFO (never waited
# on), a device node of the case's own (where one may be made), a loop of links.
mkfifo fifo
inputs="sub fifo loop1"
if mknod null c 1 3 2>/dev/null; then inputs="$inputs null"; fi
for input in $inputs; do
  case $input in
    loop1) cause="The name leads to a loop of symbolic links" ;;
    *) cause="This is not a regular file" ;;
  esac
  printf "Error accessing '%s'\n%s\n" "$input" "$cause" >expect.cause
  check "strings: $input" 2 empty expect.cause -- strings "$input"
  check "hexdump: $input" 2 empty expect.cause -- hexdump "$input"
  check "compare: $input first" 2 empty expect.cause -- compare "$input" eight
  check "compare: $input second" 2 empty expect.cause -- compare eight "$input"
done
check "strings: usage" 2 empty - -- strings
# 100 a's, "c", "ab": plain backtracking of the loop of loops would never end.
awk 'BEGIN { for (i = 0; i < 100; i++) printf "a"; printf "cab" }' >heavy.bin
printf 'heavy.bin(0x0065): ab\n' >expect.heavy
check "strings: a loop of loops ends" 0 expect.heavy empty -- strings -p '\(a*\)*b' heavy.bin
printf "Extract Strings gave up in 'heavy.bin' at offset 0x0000:\nthe regular expression ran out of backtracking space\n" >expect.gaveup
check "strings: giving up is an error" 2 empty expect.gaveup -- strings -p '\(a*\)*b\1' heavy.bin
if "$tool" --version >actual.out 2>actual.err && grep -qx 'Tarnel [0-9][0-9.]*' actual.out; then
  echo "ok   --version"
else
  fail "--version" "$(cat actual.out actual.err)"
fi
finish
