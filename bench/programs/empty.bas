REM Start-up: a program with nothing to run.
SYSTEM
