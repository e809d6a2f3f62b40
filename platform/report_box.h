// Fatal reports and run-time errors in a message box as well, when no terminal shows them (a
// program started from the desktop) and a display can show the box.
#pragma once

#include <string_view>

// The text screen's lines since the last TextMode, kept for the box (at most a screenful).
void ClearReportLines();
void NoteReportLine(std::string_view line);
std::string_view ReportLines();

// Whether a report written to fd would go unseen and a box can be shown instead: not headless,
// fd not a terminal, and DISPLAY or WAYLAND_DISPLAY set.
bool ReportBoxWanted(int fd);
// Shows the box when wanted; waits until the player closes it.
void ShowReportBox(int fd, std::string_view text);

// The message of a run-time error: its number, what it means, the file and cause (detail, when
// known) and the folder the files are in.
std::string_view RunErrorReport(int code, std::string_view detail = {});
