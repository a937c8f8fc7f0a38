// The layout of the configuration report: right-aligned fields of minimum width, rules of dashes,
// tab indents, the report line of one control with its shortened label, and which controls of a
// page give a line. Portable: the report's windows and registry readers feed it plain texts.
#pragma once
#include <ostream>
#include <string>

// A run of n minus signs, a run of n tabs.
std::string Dashes(int n);
std::string Tabs(int n);

// `text` right-aligned in a field of at least `width` characters.
std::string Field(const std::string& text, size_t width);

// Ends a report line: a line feed (the report's text-mode stream writes CR LF), then a flush.
void EndLine(std::ostream& report);

// The report's title: the caption centred over 70 columns.
void WriteReportTitle(std::ostream& report, const std::string& caption);

// One line of the report's header: the label in a field of 36, then the value.
void WriteHeaderLine(std::ostream& report, const std::string& label, const std::string& value);

// A label of more than 32 characters, shortened to 32 with a "~" mark ("~ group" for a group
// box's label); a shorter label unchanged.
std::string ShortLabel(const std::string& label);

// The label in a field of 34, then ": " and the value when there is one.
void WriteReportLine(std::ostream& report, const std::string& label, const std::string& value);

// A driver image path with the kernel's "\SystemRoot" prefix written as "%SystemRoot%", ready for
// environment expansion; any other path unchanged.
std::string SystemRootPath(const std::string& imagePath);

// What the report reads of one child window of a page.
struct ControlSeen {
    std::string className;  // the window class name
    unsigned long style = 0;
    std::string text;       // the window text
    bool checked = false;   // a button's check state is "checked"
};

// The report line of a control, if it gives one: label and value (empty: no value). An edit
// field or combo box is labelled by the text of the window before it.
bool DescribeControl(const ControlSeen& control, const std::string& previousText, std::string& label,
                     std::string& value);
