/*
 * Holds a tree of named keys and their values in memory and serves it through numbered keys, as
 * the registry does. Walk follows a path from node to node, Hand gives the node it reaches a
 * number in m_open, and Resolve turns that number back into the node for every later call. The
 * building methods and HasKey work on nodes directly, so they open no key and leave the counts
 * alone. The first wrong use of a key number is kept in m_misuse for a test to look at afterwards.
 */
#include "MemoryValueSource.h"

#include <cstring>

namespace {
// Resolve answers this number before it looks in m_open, so the root never counts as open, and
// closing it is recorded as misuse.
constexpr CValueSource::Key kMachine = 0x80000002;

// Folds the letters A to Z only, whatever the locale; other bytes compare as they are.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

// The maps need a strict order: "AB" and "ab" are each not less than the other and so are one key,
// while "AB" comes before "abc" because it is shorter.
bool CMemoryValueSource::CaseLess::operator()(const std::string& a, const std::string& b) const {
    const std::size_t common = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < common; ++i) {
        const char x = Lower(a[i]), y = Lower(b[i]);
        // Compared as unsigned, so that bytes from 0x80 sort after ASCII whether or not char is
        // signed.
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    return a.size() < b.size();
}

CMemoryValueSource::Node* CMemoryValueSource::Node::Child(const std::string& childName) const {
    auto found = childIndex.find(childName);
    return found == childIndex.end() ? nullptr : found->second;
}

// The unique_ptr keeps a node at one address while `children` grows, which the raw pointers in
// childIndex, `parent` and m_open rely on. An existing child keeps its first spelling.
CMemoryValueSource::Node* CMemoryValueSource::Node::AddChild(const std::string& childName) {
    if (Node* existing = Child(childName)) return existing;
    children.push_back(std::make_unique<Node>());
    Node* child = children.back().get();
    child->name = childName;
    child->parent = this;
    childIndex[childName] = child;
    return child;
}

// A value set again keeps its place and the spelling of its name; only type and bytes change.
void CMemoryValueSource::Node::SetValue(const std::string& valueName, std::uint32_t type,
                                        const std::string& bytes) {
    auto found = valueIndex.find(valueName);
    if (found != valueIndex.end()) {
        values[found->second].second = {type, bytes};
        return;
    }
    // A position and not a pointer, since growing `values` moves its elements; it is taken before
    // the push, when the size is the new element's index.
    valueIndex[valueName] = values.size();
    values.push_back({valueName, {type, bytes}});
}

// The pointer holds only until a SetValue on this node adds a value.
const std::pair<std::uint32_t, std::string>* CMemoryValueSource::Node::Value(
    const std::string& valueName) const {
    auto found = valueIndex.find(valueName);
    return found == valueIndex.end() ? nullptr : &values[found->second].second;
}

std::size_t CMemoryValueSource::Node::KeyCount() const {
    std::size_t count = 1;
    for (const auto& child : children) count += child->KeyCount();
    return count;
}

CMemoryValueSource::CMemoryValueSource() = default;

// Walk makes what is absent and so never gives null here; an empty path is the root itself.
CMemoryValueSource::Node& CMemoryValueSource::MakeKey(const std::string& path) {
    return *Walk(&m_machine, path.c_str(), true);
}

void CMemoryValueSource::SetText(const std::string& path, const std::string& name, const std::string& text) {
    // The zero is part of the stored length: "5" becomes a value of 2 bytes.
    MakeKey(path).SetValue(name, kText, text + '\0');
}

void CMemoryValueSource::SetNumber(const std::string& path, const std::string& name, std::uint32_t number) {
    // Lowest byte first on any host: 127 is stored as 7F 00 00 00.
    const char bytes[4] = {static_cast<char>(number), static_cast<char>(number >> 8),
                           static_cast<char>(number >> 16), static_cast<char>(number >> 24)};
    MakeKey(path).SetValue(name, kNumber, std::string(bytes, 4));
}

void CMemoryValueSource::SetRaw(const std::string& path, const std::string& name, std::uint32_t type,
                                const std::string& bytes) {
    MakeKey(path).SetValue(name, type, bytes);
}

bool CMemoryValueSource::HasKey(const std::string& path) const {
    // The casts only serve to call Walk, which changes nothing when it is not to create.
    return const_cast<CMemoryValueSource*>(this)->Walk(const_cast<Node*>(&m_machine), path.c_str(), false) !=
           nullptr;
}

CValueSource::Key CMemoryValueSource::Machine() {
    return kMachine;
}

CMemoryValueSource::Node* CMemoryValueSource::Resolve(Key key) {
    if (key == kMachine) return &m_machine;
    auto found = m_open.find(key);
    if (found == m_open.end()) {
        if (m_misuse.empty()) m_misuse = "a key used that is not open";
        return nullptr;
    }
    return found->second;
}

// Follows the names of `path` from `from`; an empty name (a doubled or trailing backslash) is
// passed over, as the registry does. Null when a key is absent and not to be made.
CMemoryValueSource::Node* CMemoryValueSource::Walk(Node* from, const char* path, bool create) {
    Node* node = from;
    const char* at = path;
    // An absent name makes `node` null, which ends the walk before the rest of the path is looked
    // at.
    while (node && *at) {
        const char* end = std::strchr(at, '\\');
        std::string name = end ? std::string(at, end) : std::string(at);
        if (!name.empty()) node = create ? node->AddChild(name) : node->Child(name);
        if (!end) break;
        at = end + 1;
    }
    return node;
}

CValueSource::Key CMemoryValueSource::Hand(Node* node) {
    if (!node) return 0;
    // Numbers are not handed out again after a Close, so a stale key is noticed. Opening one node
    // twice gives two keys, each to be closed.
    const Key key = m_next++;
    m_open[key] = node;
    ++m_opened;
    return key;
}

CValueSource::Key CMemoryValueSource::Open(Key parent, const char* path) {
    Node* from = Resolve(parent);
    return from ? Hand(Walk(from, path, false)) : 0;
}

CValueSource::Key CMemoryValueSource::Create(Key parent, const char* path) {
    Node* from = Resolve(parent);
    return from ? Hand(Walk(from, path, true)) : 0;
}

void CMemoryValueSource::Close(Key key) {
    if (m_open.erase(key) == 0 && m_misuse.empty()) m_misuse = "a key closed that is not open";
}

CValueSource::Result CMemoryValueSource::Query(Key key, const char* name, std::uint32_t& type, void* data,
                                               std::uint32_t& size) {
    Node* node = Resolve(key);
    if (!node) return Result::Failed;
    if (const auto* value = node->Value(name)) {
        const std::string& bytes = value->second;
        type = value->first;
        // Kept because `size` is overwritten next, also when the answer is MoreData.
        const std::uint32_t capacity = size;
        size = static_cast<std::uint32_t>(bytes.size());
        if (bytes.size() > capacity) return Result::MoreData;
        std::memcpy(data, bytes.data(), bytes.size());
        // A value of 2 bytes read into 128 leaves bytes 2 to 127 filled with the marker.
        std::memset(static_cast<char*>(data) + bytes.size(), kBeyondValue, capacity - bytes.size());
        return Result::Ok;
    }
    return Result::Failed;
}

CValueSource::Result CMemoryValueSource::EnumKey(Key key, std::uint32_t index, char* name,
                                                 std::uint32_t& size) {
    Node* node = Resolve(key);
    if (!node || index >= node->children.size()) return Result::Failed;
    const std::string& childName = node->children[index]->name;
    // The terminating zero needs room too: a name of 10 characters does not fit in 10 bytes.
    // `size` is then left as it was.
    if (childName.size() + 1 > size) return Result::MoreData;
    std::memcpy(name, childName.c_str(), childName.size() + 1);
    size = static_cast<std::uint32_t>(childName.size());
    return Result::Ok;
}
