// A folder of the test's own under the temporary directory, removed with everything in it.
#pragma once
#include <string>

namespace support {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }  // without a trailing backslash
    std::string File(const std::string& name) const { return m_path + "\\" + name; }

private:
    std::string m_path;
};

// Removes a folder and everything below it.
bool RemoveFolder(const std::string& path);
// Whole-file helpers for tests.
bool ReadFile(const std::string& path, std::string& bytes);
bool WriteFile(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);

}  // namespace support
