// A registry held in memory, for the native tests and the fuzz targets of the registry readers:
// keys with case-insensitive names, values of any type and length, and a count of the keys that
// are open, so that a test sees whether a reader closed every key it opened.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ValueSource.h"

class CMemoryValueSource : public CValueSource {
public:
    // A key of the registry; the tests and the fuzz input build them with the members below.
    // Orders names as the registry compares them: without regard to case.
    struct CaseLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    struct Node {
        std::string name;
        std::vector<std::unique_ptr<Node>> children;  // in enumeration order
        std::vector<std::pair<std::string, std::pair<std::uint32_t, std::string>>> values;
        Node* parent = nullptr;
        // The children and the values by their names, for lookups in large keys.
        std::map<std::string, Node*, CaseLess> childIndex;
        std::map<std::string, std::size_t, CaseLess> valueIndex;

        Node* Child(const std::string& childName) const;  // case-insensitive; null when absent
        Node* AddChild(const std::string& childName);     // the existing child of that name, or a new one
        void SetValue(const std::string& valueName, std::uint32_t type, const std::string& bytes);
        // The value of that name (case-insensitive), or null.
        const std::pair<std::uint32_t, std::string>* Value(const std::string& valueName) const;
        // Keys below this one, itself included.
        std::size_t KeyCount() const;
    };

    CMemoryValueSource();

    // The key at `path` below HKEY_LOCAL_MACHINE, made with every key on the way when absent.
    Node& MakeKey(const std::string& path);
    void SetText(const std::string& path, const std::string& name, const std::string& text);  // with its zero
    void SetNumber(const std::string& path, const std::string& name, std::uint32_t number);   // REG_DWORD
    void SetRaw(const std::string& path, const std::string& name, std::uint32_t type,
                const std::string& bytes);
    bool HasKey(const std::string& path) const;
    Node& MachineNode() { return m_machine; }

    // A key opened for the test, as a caller would hand it to a reader; the test closes it.
    Key OpenForTest(const std::string& path) { return Open(Machine(), path.c_str()); }

    int OpenKeys() const { return static_cast<int>(m_open.size()); }
    int Opened() const { return m_opened; }
    // Anything a reader did that the registry would refuse: closing a key that is not open, or
    // using a key that is closed. Empty when there was none.
    const std::string& Misuse() const { return m_misuse; }
    // Every byte of a buffer beyond a value's stored length is set to this, so that a reader that
    // takes bytes from beyond a value shows them.
    static constexpr char kBeyondValue = '\xFF';

    Key Machine() override;
    Key Open(Key parent, const char* path) override;
    Key Create(Key parent, const char* path) override;
    void Close(Key key) override;
    Result Query(Key key, const char* name, std::uint32_t& type, void* data, std::uint32_t& size) override;
    Result EnumKey(Key key, std::uint32_t index, char* name, std::uint32_t& size) override;

private:
    Node* Resolve(Key key);
    Node* Walk(Node* from, const char* path, bool create);
    Key Hand(Node* node);

    Node m_machine;
    std::map<Key, Node*> m_open;
    Key m_next = 0x1000;
    int m_opened = 0;
    std::string m_misuse;
};
