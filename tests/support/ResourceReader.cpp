#include "ResourceReader.h"

#include <algorithm>

namespace support {

namespace {

// A bounded cursor over one resource's bytes; any read past the end marks it failed.
class Cursor {
public:
    Cursor(const BYTE* data, DWORD size) : m_data(data), m_size(size) {}
    bool Ok() const { return m_ok; }
    DWORD Offset() const { return m_pos; }
    WORD Word() {
        if (!Need(2)) return 0;
        WORD value = static_cast<WORD>(m_data[m_pos] | (m_data[m_pos + 1] << 8));
        m_pos += 2;
        return value;
    }
    DWORD Dword() {
        WORD low = Word();
        return low | (static_cast<DWORD>(Word()) << 16);
    }
    short Short() { return static_cast<short>(Word()); }
    BYTE Byte() {
        if (!Need(1)) return 0;
        return m_data[m_pos++];
    }
    // A zero-terminated wide text, narrowed to one byte per character.
    std::string Text() {
        std::string text;
        for (WORD c = Word(); m_ok && c != 0; c = Word()) text += static_cast<char>(c);
        return text;
    }
    // A text or 0xFFFF and an ordinal ("#n"); 0 alone is the empty text.
    std::string TextOrOrdinal() {
        if (!Need(2)) return "";
        if (m_data[m_pos] == 0xFF && m_data[m_pos + 1] == 0xFF) {
            Word();
            std::string ordinal(1, '#');
            ordinal.append(std::to_string(Word()));
            return ordinal;
        }
        return Text();
    }
    void Skip(DWORD bytes) {
        if (Need(bytes)) m_pos += bytes;
    }
    void AlignDword() { Skip((4 - m_pos % 4) % 4); }
    bool AtEnd() const { return m_pos >= m_size; }

private:
    bool Need(DWORD bytes) {
        if (m_pos + bytes > m_size) m_ok = false;
        return m_ok;
    }
    const BYTE* m_data;
    DWORD m_size;
    DWORD m_pos = 0;
    bool m_ok = true;
};

// The predefined control classes of a template, by their ordinals.
struct ClassOrdinal {
    const char* ordinal;
    const char* name;
};
const ClassOrdinal kClassOrdinals[] = {
    {"#128", "Button"},  {"#129", "Edit"},      {"#130", "Static"},
    {"#131", "ListBox"}, {"#132", "ScrollBar"}, {"#133", "ComboBox"},
};

std::string ClassName(const std::string& cls) {
    for (const auto& c : kClassOrdinals)
        if (cls == c.ordinal) return c.name;
    return cls;
}

// The items of one menu level, up to the one flagged as its last; a pop-up's items follow it.
bool ReadMenuLevel(Cursor& in, int depth, std::vector<MenuEntry>& entries) {
    if (depth > 8) return false;
    for (;;) {
        WORD flags = in.Word();
        MenuEntry entry{depth, "", 0, (flags & MF_POPUP) != 0, false};
        if (!entry.popup) entry.id = in.Word();
        entry.text = in.Text();
        if (!in.Ok()) return false;
        entry.separator = !entry.popup && entry.id == 0 && entry.text.empty();
        entries.push_back(entry);
        if (entry.popup && !ReadMenuLevel(in, depth + 1, entries)) return false;
        if (flags & MF_END) return true;
    }
}

BOOL CALLBACK CollectId(HMODULE, LPCSTR, LPSTR name, LONG_PTR param) {
    if (IS_INTRESOURCE(name))
        reinterpret_cast<std::vector<int>*>(param)->push_back(
            static_cast<int>(reinterpret_cast<UINT_PTR>(name)));
    return TRUE;
}

}  // namespace

ResourceModule::ResourceModule(const std::string& path)
    : m_module(LoadLibraryExA(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}

ResourceModule::~ResourceModule() {
    if (m_module) FreeLibrary(m_module);
}

bool ResourceModule::Data(LPCSTR type, int id, const BYTE*& data, DWORD& size) const {
    if (!m_module) return false;
    HRSRC found = FindResourceA(m_module, MAKEINTRESOURCEA(id), type);
    if (!found) return false;
    HGLOBAL loaded = LoadResource(m_module, found);
    data = loaded ? static_cast<const BYTE*>(LockResource(loaded)) : nullptr;
    size = SizeofResource(m_module, found);
    return data != nullptr;
}

std::vector<int> ResourceModule::Ids(LPCSTR type) const {
    std::vector<int> ids;
    if (m_module) EnumResourceNamesA(m_module, type, CollectId, reinterpret_cast<LONG_PTR>(&ids));
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool ResourceModule::Dialog(int id, DialogResource& dialog) const {
    const BYTE* data = nullptr;
    DWORD size = 0;
    if (!Data(RT_DIALOG, id, data, size)) return false;
    Cursor in(data, size);
    dialog = DialogResource{};
    bool extended = size >= 4 && data[0] == 1 && data[1] == 0 && data[2] == 0xFF && data[3] == 0xFF;
    if (extended) {
        in.Skip(8);  // version, signature, help id
        dialog.exStyle = in.Dword();
        dialog.style = in.Dword();
    } else {
        dialog.style = in.Dword();
        dialog.exStyle = in.Dword();
    }
    WORD count = in.Word();
    dialog.x = in.Short();
    dialog.y = in.Short();
    dialog.cx = in.Short();
    dialog.cy = in.Short();
    in.TextOrOrdinal();  // menu
    in.TextOrOrdinal();  // window class
    dialog.caption = in.Text();
    if (dialog.style & DS_SETFONT) {
        dialog.pointSize = in.Word();
        if (extended) in.Skip(4);  // weight, italic, character set
        dialog.font = in.Text();
    }
    for (WORD i = 0; i < count && in.Ok(); ++i) {
        in.AlignDword();
        DialogControl control{};
        if (extended) {
            in.Skip(4);  // help id
            control.exStyle = in.Dword();
            control.style = in.Dword();
        } else {
            control.style = in.Dword();
            control.exStyle = in.Dword();
        }
        control.x = in.Short();
        control.y = in.Short();
        control.cx = in.Short();
        control.cy = in.Short();
        DWORD controlId = extended ? in.Dword() : in.Word();
        control.id = (controlId == 0xFFFF || controlId == 0xFFFFFFFF) ? -1 : static_cast<int>(controlId);
        control.cls = ClassName(in.TextOrOrdinal());
        control.text = in.TextOrOrdinal();
        in.Skip(in.Word());  // creation data
        dialog.controls.push_back(control);
    }
    return in.Ok();
}

bool ResourceModule::Menu(int id, std::vector<MenuEntry>& entries) const {
    const BYTE* data = nullptr;
    DWORD size = 0;
    if (!Data(RT_MENU, id, data, size)) return false;
    Cursor in(data, size);
    entries.clear();
    if (in.Word() != 0) return false;  // an extended menu is not read here
    in.Skip(in.Word());
    return ReadMenuLevel(in, 0, entries);
}

bool ResourceModule::Accelerators(int id, std::vector<AcceleratorEntry>& entries) const {
    const BYTE* data = nullptr;
    DWORD size = 0;
    if (!Data(RT_ACCELERATOR, id, data, size)) return false;
    Cursor in(data, size);
    entries.clear();
    for (;;) {
        WORD flags = in.Word();
        AcceleratorEntry entry{static_cast<BYTE>(flags & 0x7F), in.Word(), in.Word()};
        in.Word();  // padding
        if (!in.Ok()) return false;
        entries.push_back(entry);
        if (flags & 0x80) return true;
    }
}

bool ResourceModule::String(int id, std::string& text) const {
    // Strings are kept sixteen to a block: block id/16+1, entry id%16, each a counted wide text.
    const BYTE* data = nullptr;
    DWORD size = 0;
    if (!Data(RT_STRING, id / 16 + 1, data, size)) return false;
    Cursor in(data, size);
    for (int i = 0; i < 16; ++i) {
        WORD length = in.Word();
        if (i == id % 16) {
            text.clear();
            for (WORD c = 0; c < length; ++c) text += static_cast<char>(in.Word());
            return in.Ok() && length > 0;
        }
        in.Skip(2u * length);
    }
    return false;
}

}  // namespace support
