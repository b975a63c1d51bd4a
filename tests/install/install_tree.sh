#!/usr/bin/env bash
# cmake --install into a temporary prefix, which is checked, then moved elsewhere as a whole and
# checked again: an installed vek finds its GUI library and its library directory from its own
# place. Then an installation is removed again with the uninstall target.
# Usage: install_tree.sh BUILD_DIR
set -u
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/first" > "$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
"$here/installed_vek.sh" "$work/first" || exit 1
mv "$work/first" "$work/moved"
"$here/installed_vek.sh" "$work/moved" || exit 1

# The uninstall target removes every file that cmake --install put there, and vek's own directories.
cmake --install "$build" --prefix "$work/again" > "$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
cmake --build "$build" --target uninstall > "$work/uninstall.log" 2>&1 || { cat "$work/uninstall.log"; exit 1; }
left=$(find "$work/again" -type f -o -type d -path '*vek*')
[[ -z $left ]] || { printf 'uninstall left:\n%s\n' "$left"; exit 1; }
