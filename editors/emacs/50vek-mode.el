;;; 50vek-mode.el --- Open vek programs in vek-mode  -*- lexical-binding: t -*-

;;; Commentary:

;; Read when Emacs starts (Debian's Emacs reads every file of /etc/emacs/site-start.d): files
;; ending in .vek, and scripts whose "#!" line runs vek, open in vek-mode, which is loaded only
;; then.

;;; Code:

(autoload 'vek-mode "vek-mode" "Major mode for vek programs." t)
(add-to-list 'auto-mode-alist '("\\.vek\\'" . vek-mode))
(add-to-list 'interpreter-mode-alist '("vek" . vek-mode))

;;; 50vek-mode.el ends here
