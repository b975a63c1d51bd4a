// The services that are no control in a view: alerts, file panels, printing, the clipboard and
// sound. The dialogs run modally inside the call, so the program waits until the user has
// answered.
#pragma once
#include <string>

class VekInterface;

void CreateAlert(VekInterface& app, const std::string& text, const std::string& label, const std::string& type);
int NewAlert(VekInterface& app, const std::string& text, const std::string& button1, const std::string& button2,
             const std::string& button3, const std::string& type);

std::string LoadFilePanel(VekInterface& app, const std::string& start);
std::string SaveFilePanel(VekInterface& app, const std::string& start);
std::string SaveFilePanel(VekInterface& app, const std::string& start, const std::string& name);

// Page settings files: gui/services/page_settings.h. Printer returns a PrintStatus
// (gui/services/print_job.h).
void PrinterConfig(VekInterface& app, const std::string& file);
int Printer(VekInterface& app, const std::string& job, const std::string& file, const std::string& id);

void ClipboardCopy(VekInterface& app, const std::string& text);
std::string ClipboardPaste(VekInterface& app);

void SoundPlay(VekInterface& app, const std::string& file, int loop);
