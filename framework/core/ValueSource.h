// Where the registry readers get keys and values from: the registry itself
// (CRegistryValueSource, the one Win32 file) or a registry held in memory (CMemoryValueSource),
// which the native tests and the fuzz targets hand them. What a read value means is decided by
// the readers over this seam, never by the seam.
#pragma once
#include <cstdint>
#include <vector>

#include "CString.h"

class CValueSource {
public:
    // An open key; 0 is none. The root and the keys that a caller hands in are not the reader's
    // to close; every key a reader opens or creates it closes.
    using Key = std::uintptr_t;

    // The registry's value types, by their numbers.
    static constexpr std::uint32_t kText = 1;        // REG_SZ
    static constexpr std::uint32_t kExpandText = 2;  // REG_EXPAND_SZ
    static constexpr std::uint32_t kBinary = 3;      // REG_BINARY
    static constexpr std::uint32_t kNumber = 4;      // REG_DWORD, little-endian

    enum class Result {
        Ok,        // done; a value's or a name's size is in `size`
        MoreData,  // the value or the name does not fit in the capacity given
        Failed,    // absent, or any other failure
    };

    virtual ~CValueSource() = default;

    // HKEY_LOCAL_MACHINE.
    virtual Key Machine() = 0;
    // The key `path` (names joined by backslashes) below `parent`; 0 when it does not open.
    virtual Key Open(Key parent, const char* path) = 0;
    // The same, created when absent.
    virtual Key Create(Key parent, const char* path) = 0;
    virtual void Close(Key key) = 0;
    // The value `name` of `key` copied into `data`, which holds `size` bytes; then `size` is the
    // value's stored length, and with MoreData the length it needs. The bytes of `data` beyond
    // the stored length are not the value's: a source may change them.
    virtual Result Query(Key key, const char* name, std::uint32_t& type, void* data, std::uint32_t& size) = 0;
    // The name of subkey `index` into `name`, which holds `size` bytes; Ok leaves it with its
    // terminating zero and its length without the zero in `size`. Failed: no subkey of that index.
    virtual Result EnumKey(Key key, std::uint32_t index, char* name, std::uint32_t& size) = 0;
};

// How a text value is read into a buffer of `limit` bytes; the readers of the three programs
// each keep their own.
enum class TextRule {
    // Any type; the bytes up to the first zero, of a value of at most `limit` bytes.
    AnyType,
    // REG_SZ only; a value of at most `limit` bytes, the last byte of a full buffer taken as its
    // terminating zero.
    TextOnly,
    // REG_SZ or REG_EXPAND_SZ whose text fits in `limit` bytes with its terminating zero.
    TextFits,
};

// Reads a text value; false, leaving `value` untouched, when it is absent or does not fit.
bool ReadText(CValueSource& source, CValueSource::Key key, const char* name, std::uint32_t limit,
              TextRule rule, CString& value);
// A value of exactly 4 bytes of any type, as a little-endian number; false, leaving `value`
// untouched, when it is absent or of another length.
bool ReadNumber4(CValueSource& source, CValueSource::Key key, const char* name, int& value);
// The names of a key's subkeys in enumeration order, each read into `limit` bytes; a name that
// does not fit is left out; the list ends at the first index that yields no name.
std::vector<CString> SubkeyNames(CValueSource& source, CValueSource::Key key, std::uint32_t limit);

// The number a text starts with (leading blanks, optional sign, decimal numerals), clamped to the
// range of int; 0 when it starts with none.
int LeadingNumber(const char* text);
