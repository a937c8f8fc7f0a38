/*
 * Turns any sequence of bytes into a tree of keys and values, and checks the texts that readers
 * take out of it. BuildFuzzRegistry draws each step and its operands from one Input, which goes on
 * giving fallback bytes at the end, so an input cut off in the middle of a step still describes a
 * registry. Bytes and Name turn the marker byte they draw from the input into another one, which
 * lets RegistryTextFault take a marker in a text as a sign of reading too far.
 */
#include "RegistryFuzzInput.h"

#include <cstring>

namespace {
// The root is counted too, as `keys` starts at 1.
constexpr std::size_t kMaxKeys = 600;
const std::uint32_t kTypes[8] = {
    CValueSource::kText,   CValueSource::kText,       CValueSource::kText, CValueSource::kNumber,
    CValueSource::kBinary, CValueSource::kExpandText, 0 /* REG_NONE */,    0x12345678};

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool AtEnd() const { return m_at >= m_size; }
    std::uint8_t Next(std::uint8_t fallback = 0) { return m_at < m_size ? m_data[m_at++] : fallback; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// With 2 known names, a byte of 50 gives a name of 50 % 48 = 2 bytes drawn from the input, and 48
// gives an empty name.
std::string Name(Input& in, const std::vector<std::string>& names) {
    const std::uint8_t n = in.Next();
    if (n < names.size()) return names[n];
    const std::size_t length = n == 0xFF ? 100 + in.Next() : n % 48;
    std::string name(length, '_');
    for (char& c : name) {
        const char next = static_cast<char>(in.Next('7'));
        // A backslash or a zero leaves the '_' that the name was filled with.
        if (next != '\\' && next != '\0') c = next == CMemoryValueSource::kBeyondValue ? '\xFE' : next;
    }
    return name;
}

std::string Bytes(Input& in) {
    const std::uint8_t length = in.Next();
    std::string bytes;
    if (length >= 0xF0) {
        // 0xF2 makes (2 + 1) * 100 = 300 copies, so a long value costs only two bytes of input.
        bytes.assign(static_cast<std::size_t>(length - 0xF0 + 1) * 100, static_cast<char>(in.Next('7')));
    } else {
        bytes.assign(length, '7');
        for (char& c : bytes) c = static_cast<char>(in.Next('7'));
    }
    for (char& c : bytes)
        if (c == CMemoryValueSource::kBeyondValue) c = '\xFE';
    return bytes;
}
}  // namespace

void BuildFuzzRegistry(const std::uint8_t* data, std::size_t size, const std::vector<std::string>& names,
                       const std::vector<std::string>& anchors, CMemoryValueSource& registry) {
    Input in(data, size);
    CMemoryValueSource::Node* current = &registry.MachineNode();
    std::size_t keys = 1;
    // Each step takes at least its own byte, so the loop ends.
    while (!in.AtEnd()) {
        switch (in.Next() % 4) {
            case 0: {
                std::string name = Name(in, names);
                // Walk passes over empty names, so a key without a name could not be reached by a
                // path.
                if (name.empty()) name.push_back('_');
                // At the limit, a key that exists can still be entered; otherwise the step does
                // nothing.
                if (!current->Child(name) && keys >= kMaxKeys) break;
                if (!current->Child(name)) ++keys;
                current = current->AddChild(name);
                break;
            }
            case 1:
                if (current->parent) current = current->parent;
                break;
            case 2: {
                const std::string name = Name(in, names);
                const std::uint32_t type = kTypes[in.Next() % 8];
                current->SetValue(name, type, Bytes(in));
                break;
            }
            case 3: {
                // Taken even when there are no anchors, so that the step has the same length
                // either way.
                const std::uint8_t anchor = in.Next();
                if (anchors.empty()) break;
                current = &registry.MachineNode();
                const std::string& path = anchors[anchor % anchors.size()];
                // The last name sets `at` to one past the size, which ends the loop.
                for (std::size_t at = 0; at <= path.size();) {
                    std::size_t end = path.find('\\', at);
                    if (end == std::string::npos) end = path.size();
                    const std::string name = path.substr(at, end - at);
                    at = end + 1;
                    if (name.empty()) continue;
                    if (!current->Child(name)) {
                        // Leaves only the inner loop: `current` stays at the deepest key reached,
                        // and later steps go on from there.
                        if (keys >= kMaxKeys) break;
                        ++keys;
                    }
                    current = current->AddChild(name);
                }
                break;
            }
        }
    }
}

void LimitFuzzInputLength(int* argc, char*** argv) {
    // Static, because the caller's argv points into these after the return.
    static std::vector<char*> arguments;
    static char limit[] = "-max_len=1024";
    for (int i = 1; i < *argc; ++i)
        if (std::string((*argv)[i]).rfind("-max_len=", 0) == 0) return;
    arguments.assign(*argv, *argv + *argc);
    arguments.insert(arguments.begin() + 1, limit);
    // argv ends with a null pointer that argc does not count.
    arguments.push_back(nullptr);
    *argc += 1;
    *argv = arguments.data();
}

const char* RegistryTextFault(const CString& text, int limit) {
    if (text.GetLength() > limit) return "a text longer than its buffer";
    // Searches by length, so a zero inside the text does not hide what follows it.
    if (std::memchr(static_cast<const char*>(text), CMemoryValueSource::kBeyondValue, text.GetLength()))
        return "a text with bytes from beyond its value";
    return nullptr;
}
