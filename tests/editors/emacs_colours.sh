#!/usr/bin/env bash
# The Emacs mode colours a vek program as the scanner reads it: reserved words in any case,
# statements, built-in functions and the GUI library's words apart, but not names that merely
# contain one; comments (also after a string holding "//"), docu lines, strings
# and line numbers. It must also byte-compile without warnings.
# Usage: emacs_colours.sh GENERATED_EMACS_DIR
# Exits 77 (skipped) when Emacs is not installed.
set -u
generated=$1
if ! command -v emacs > /dev/null; then
    echo "emacs is not installed: skipped"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$generated/vek-mode.el" "$work/"
if ! emacs --batch -Q --eval '(setq byte-compile-error-on-warn t)' -f batch-byte-compile "$work/vek-mode.el"; then
    echo "FAILED: vek-mode.el does not byte-compile cleanly"
    exit 1
fi

cp "$(dirname "$0")/sample.vek" "$work/sample.vek"
# Line, column of sample.vek and the face expected there ("nil" for plain text).
cat > "$work/expected" <<'TABLE'
1 1 font-lock-keyword-face
1 8 font-lock-string-face
1 16 font-lock-comment-face
2 1 nil
2 10 font-lock-builtin-face
2 30 nil
3 1 font-lock-comment-face
4 1 nil
5 1 font-lock-constant-face
5 4 font-lock-keyword-face
6 11 font-lock-constant-face
7 1 font-lock-doc-face
8 1 font-lock-comment-face
11 1 font-lock-type-face
11 8 font-lock-keyword-face
11 24 font-lock-builtin-face
TABLE
cat > "$work/probe.el" <<LISP
(add-to-list 'load-path "$work")
(require 'vek-mode)
(find-file "$work/sample.vek")
(font-lock-ensure)
(with-temp-buffer
  (insert-file-contents "$work/expected")
  (let ((probes (split-string (buffer-string) "\n" t)))
    (with-current-buffer "sample.vek"
      (princ (format "%s\n" major-mode))
      (dolist (probe probes)
        (let ((words (split-string probe)))
          (goto-char (point-min))
          (forward-line (1- (string-to-number (nth 0 words))))
          (forward-char (1- (string-to-number (nth 1 words))))
          (princ (format "%s %s %s\n" (nth 0 words) (nth 1 words) (get-text-property (point) 'face))))))))
LISP
emacs --batch -Q -l "$work/probe.el" > "$work/found" 2> "$work/emacs_errors" || { cat "$work/emacs_errors"; exit 1; }
if ! diff <(printf 'vek-mode\n'; cat "$work/expected") "$work/found"; then
    echo "FAILED: faces differ (< expected, > found)"
    exit 1
fi
