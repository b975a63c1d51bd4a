#!/usr/bin/env bash
# cmake --install into a temporary prefix, which is checked, then moved elsewhere as a whole and
# checked again: an installed vek finds its GUI library from its own place.
# Usage: install_tree.sh BUILD_DIR
set -u
build=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/first" > "$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
"$here/installed_vek.sh" "$work/first" || exit 1
mv "$work/first" "$work/moved"
"$here/installed_vek.sh" "$work/moved"
