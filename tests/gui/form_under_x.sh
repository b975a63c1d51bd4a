#!/bin/sh
# Under a real X server with a window manager: a user fills a form with the keyboard alone. In
# the first field, which has the focus, the user types a name, goes on with Tab to type a street,
# passes the filled-in country with Tab, types a city and commits it with Enter, and goes on with
# Tab to the button and presses it with the space bar. The fields left after a change and the one
# committed with Enter give their texts once each; the country, left unchanged, gives none.
# Usage: form_under_x.sh VEK    (exit code 77: xvfb-run, xdotool or openbox is missing)
exec "$(dirname "$0")/under_x.sh" "$1" form_by_tab.vek "vek form test" "name:ada
street:main st 1
city:rome
Send
ada/main st 1/ruritania/rome" \
    key a d a Tab m a i n space s t space 1 Tab Tab r o m e Return Tab space
