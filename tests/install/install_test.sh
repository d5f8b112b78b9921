#!/usr/bin/env bash
# install_test.sh BUILD_DIR: installs the build into a temporary prefix and checks that every
# file lands where the freedesktop conventions and the program expect it, and that the
# installed commands run.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

program_dir=$prefix/lib/tarnel
[ -x "$program_dir/tarnel" ] || fail "no program in $program_dir"
[ -f "$program_dir/tarnel.hlp" ] || fail "no help file beside the program"
[ -L "$prefix/bin/tarnel" ] || fail "bin/tarnel is not a link"
[ "$(readlink -f "$prefix/bin/tarnel")" = "$(readlink -f "$program_dir/tarnel")" ] ||
  fail "bin/tarnel does not lead to the program"
[ -x "$prefix/bin/tarnel-tool" ] || fail "no tarnel-tool"
if [ -e "$build/src/ui/nt/jobhost" ]; then
  [ -x "$program_dir/nt/jobhost" ] || fail "no nt/jobhost beside the program"
fi

desktop=$prefix/share/applications/tarnel.desktop
[ -f "$desktop" ] || fail "no desktop entry"
for key in "Type=Application" "Name=Tarnel" "Exec=tarnel -- %F" "Icon=tarnel" "Terminal=false"; do
  grep -qx "$key" "$desktop" || fail "desktop entry lacks $key"
done
[ "$(head -n 1 "$desktop")" = "[Desktop Entry]" ] || fail "desktop entry has no group header"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop entry does not validate"
fi

icons=0
for png in "$prefix"/share/icons/hicolor/*x*/apps/tarnel.png; do
  [ -f "$png" ] || continue
  size=${png#"$prefix"/share/icons/hicolor/}
  size=${size%%/*}
  # A PNG of the size its folder names: the signature, then the width and height of IHDR.
  [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$png is no PNG"
  width=$(od -An -tu1 -j16 -N4 "$png" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')
  height=$(od -An -tu1 -j20 -N4 "$png" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')
  [ "${width}x${height}" = "$size" ] || fail "$png is ${width}x${height}"
  icons=$((icons + 1))
done
[ "$icons" -ge 1 ] || fail "no icons"
[ -f "$prefix/share/icons/hicolor/48x48/apps/tarnel.png" ] || fail "no 48x48 icon"

# The installed commands run, without a display for the information options.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$prefix/bin/tarnel" --version)
[[ "$version" =~ ^Tarnel\ [0-9]+\.[0-9]+ ]] || fail "tarnel --version said: $version"
usage=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$prefix/bin/tarnel" --help)
[[ "$usage" == "Usage: tarnel "* ]] || fail "tarnel --help said: $usage"
tool_version=$("$prefix/bin/tarnel-tool" --version) || fail "tarnel-tool --version failed"
[ "$tool_version" = "$version" ] || fail "tarnel-tool --version said: $tool_version"
"$prefix/bin/tarnel-tool" --help >/dev/null 2>&1 || true
"$prefix/bin/tarnel-tool" strings --help >/dev/null || fail "tarnel-tool does not run"
echo "installed into a temporary prefix: $icons icons"
