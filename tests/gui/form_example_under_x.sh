#!/bin/sh
# Under a real X server with a window manager: in the form example a user chooses to have the
# T-shirt sent by post, only then types the street, and sends the form with its button; the order
# names the street as it was when the form was sent. A text control reports its text when it loses
# the focus after the user changed it: the name, which has the focus first and is left unchanged,
# reports nothing. In the window, the street's field lies at
# y 71 (the menu bar's height and 10, and 30 more), the post button at 150, 135 and the Send
# button at 200, 298.
# Usage: form_example_under_x.sh VEK    (exit code 77: xvfb-run, xdotool or openbox is missing)
exec "$(dirname "$0")/under_x.sh" "$1" "../../../examples/form.vek 60" "vek form" "message\$ says: post
message\$ says: street:Elm Street 7
message\$ says: send
Order for (no name): a medium white T-shirt, wrapped as a gift: no; send it by post to Elm Street 7." \
    mousemove --window %1 --sync 160 135 click 1 \
    mousemove --window %1 --sync 200 71 click 1 key E l m space S t r e e t space 7 \
    mousemove --window %1 --sync 200 298 click 1
