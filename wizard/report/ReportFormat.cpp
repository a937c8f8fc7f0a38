/*
 * Lays out the report's text and decides which controls appear in it. The writers pad through
 * Field and finish through EndLine, so each line is flushed as it is completed. DescribeControl
 * yields a label and a value, which WriteReportLine then shortens, aligns and joins.
 */
#include "ReportFormat.h"

namespace {

constexpr size_t kLabelLimit = 32;
// Two more than the label limit, so even a shortened label stands at least two spaces in.
constexpr size_t kLabelField = 34;
constexpr size_t kHeaderField = 36;
constexpr int kTitleColumns = 70;

const char kGroupSuffix[] = " group";
const char kNotSet[] = "'Parameter not set'";

// Button styles, the low 16 bits of the window style.
constexpr unsigned long kPushButton = 0;
constexpr unsigned long kAutoCheckBox = 3;
constexpr unsigned long kGroupBox = 7;

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string Dashes(int n) { return n > 0 ? std::string(static_cast<size_t>(n), '-') : std::string(); }

std::string Tabs(int n) { return n > 0 ? std::string(static_cast<size_t>(n), '\t') : std::string(); }

// Only pads and never cuts: a text as wide as the field or wider comes back whole.
std::string Field(const std::string& text, size_t width) {
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

void EndLine(std::ostream& report) { report << '\n' << std::flush; }

void WriteReportTitle(std::ostream& report, const std::string& caption) {
    // Padding to half the caption plus 35 puts its middle at column 35. A caption of 70 characters
    // or more gets no padding.
    report << Field(caption, caption.size() / 2 + kTitleColumns / 2);
    EndLine(report);
}

void WriteHeaderLine(std::ostream& report, const std::string& label, const std::string& value) {
    report << Field(label, kHeaderField) << value;
    EndLine(report);
}

std::string ShortLabel(const std::string& label) {
    if (label.size() <= kLabelLimit) return label;
    // 25 characters, the mark and the 6 of the suffix make 32 again.
    if (EndsWith(label, kGroupSuffix)) return label.substr(0, 25) + "~" + kGroupSuffix;
    return label.substr(0, 31) + "~";
}

void WriteReportLine(std::ostream& report, const std::string& label, const std::string& value) {
    report << Field(ShortLabel(label), kLabelField);
    if (!value.empty()) report << ": " << value;
    EndLine(report);
}

std::string SystemRootPath(const std::string& imagePath) {
    const std::string prefix = "\\SystemRoot";
    // The comparison is case-sensitive, and a path shorter than the prefix simply does not match.
    if (imagePath.compare(0, prefix.size(), prefix) != 0) return imagePath;
    return "%SystemRoot%" + imagePath.substr(prefix.size());
}

bool DescribeControl(const ControlSeen& control, const std::string& previousText, std::string& label,
                     std::string& value) {
    if (control.className == "Edit" || control.className == "ComboBox") {
        label = previousText;
        value = control.text.empty() ? kNotSet : control.text;
        return true;
    }
    if (control.className != "Button") return false;
    // The whole low word is compared, not just the button type: 0x50010003 gives 3, but a further
    // style bit as in 0x50010023 gives 0x23, which is no longer kAutoCheckBox.
    const unsigned long kind = control.style & 0xFFFF;
    if (kind == kGroupBox) {
        if (control.text.empty()) return false;
        label = control.text + kGroupSuffix;
        // With an empty value WriteReportLine leaves out the colon, so a group box reads as a
        // heading.
        value.clear();
        return true;
    }
    if (kind == kPushButton) return false;
    // An automatic check box always tells its state; other buttons only when they are checked.
    if (kind != kAutoCheckBox && !control.checked) return false;
    label = control.text;
    value = control.checked ? "Checked" : "Unchecked";
    return true;
}
