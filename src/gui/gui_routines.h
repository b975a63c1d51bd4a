// The statement wrappers of the GUI commands, called by the dispatcher with the executing command.
// Each checks that a window is open where the statement needs one, pops its arguments and calls
// its bridge function.
#pragma once

struct Command;

// Windows and layout.
void openwin(Command* cmd);
void closewin(Command* cmd);
void winset1(Command* cmd);
void winset3(Command* cmd);
void winset4(Command* cmd);
void winshow(Command* cmd);
void winhide(Command* cmd);
void setlayout(Command* cmd);

// Views.
void view(Command* cmd);
void winclear(Command* cmd);
void dropzone(Command* cmd);

// Localisation.
void localize(Command* cmd);
void localize2(Command* cmd);
