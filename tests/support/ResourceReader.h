// Reads a built program's resources as the system stores them: dialog templates (plain and
// extended), menus, accelerator tables and strings, through the resource API of a
// module loaded as a data file. Texts come back as one byte per character; an ordinal where a
// text may stand reads "#n".
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace support {

struct DialogControl {
    int id;           // -1 for an unnamed control
    std::string cls;  // "Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox" or the class name
    std::string text;
    short x, y, cx, cy;
    DWORD style, exStyle;
};

struct DialogResource {
    DWORD style, exStyle;
    short x, y, cx, cy;
    std::string caption;
    int pointSize;  // 0 without a font
    std::string font;
    std::vector<DialogControl> controls;
};

struct MenuEntry {
    int depth;  // 0 for the menu bar
    std::string text;
    int id;  // 0 for a pop-up and a separator
    bool popup;
    bool separator;
};

struct AcceleratorEntry {
    BYTE flags;  // FVIRTKEY, FSHIFT, FCONTROL, FALT
    WORD key;
    WORD command;
};

class ResourceModule {
public:
    explicit ResourceModule(const std::string& path);
    ~ResourceModule();
    ResourceModule(const ResourceModule&) = delete;
    ResourceModule& operator=(const ResourceModule&) = delete;
    bool IsOpen() const { return m_module != nullptr; }

    // Each returns false when the resource is absent or malformed.
    bool Dialog(int id, DialogResource& dialog) const;
    bool Menu(int id, std::vector<MenuEntry>& entries) const;
    bool Accelerators(int id, std::vector<AcceleratorEntry>& entries) const;
    // The string-table entry; false when the table has none.
    bool String(int id, std::string& text) const;
    // Every resource id of this type (RT_DIALOG ...), in ascending order.
    std::vector<int> Ids(LPCSTR type) const;

private:
    bool Data(LPCSTR type, int id, const BYTE*& data, DWORD& size) const;
    HMODULE m_module;
};

}  // namespace support
