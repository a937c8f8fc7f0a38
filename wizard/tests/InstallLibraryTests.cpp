// The install library named by the adapter's driver class instance, against the stand-in
// TevInst.dll of the machine's system directory, which logs each call to TevInst.log beside it.
#include <gtest/gtest.h>

#include <string>

#include "InstallLibrary.h"
#include "ProgramRun.h"
#include "RegistrySandbox.h"
#include "TempFolder.h"

namespace {

const char kTevKey[] = "System\\CurrentControlSet\\Services\\Class\\Tev\\0000";

std::string Log(const std::string& folder) {
    std::string text;
    support::ReadFile(folder + "\\TevInst.log", text);
    return text;
}

}  // namespace

TEST(InstallLibrary, ItsProcedureGetsTheInstanceText) {
    // As the machine was installed: the value names TevInst.dll.
    DeleteFileA((support::SystemDir() + "\\TevInst.log").c_str());
    EXPECT_TRUE(RunInstallDll("0000", support::SystemDir().c_str()));
    EXPECT_EQ("0000\r\n", Log(support::SystemDir()));
}

struct SilentCase {
    const char* name;
    const char* value;  // nullptr: no value at all
    BOOL result;
};
const SilentCase kSilent[] = {
    {"no value", nullptr, TRUE},
    {"empty value", "", TRUE},
    {"no such library", "NoSuch.dll", FALSE},
    {"a library without the procedure", "version.dll", FALSE},
    // Names that would lead out of the system directory are not loaded.
    {"a drive", "C:TevInst.dll", FALSE},
    {"a full path", "C:\\windows\\system32\\TevInst.dll", FALSE},
    {"a path separator", "..\\system32\\TevInst.dll", FALSE},
    {"a forward slash", "sub/TevInst.dll", FALSE},
    {"a parent folder", "..", FALSE},
};

TEST(InstallLibrary, WhatCannotBeCalledPassesSilently) {
    support::RegistrySandbox sandbox;
    ASSERT_TRUE(sandbox.IsActive());
    ASSERT_TRUE(sandbox.CopyFromMachine(kTevKey));
    DeleteFileA((support::SystemDir() + "\\TevInst.log").c_str());
    for (const auto& c : kSilent) {
        HKEY key = nullptr;
        ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_LOCAL_MACHINE, kTevKey, 0, KEY_ALL_ACCESS, &key));
        RegDeleteValueA(key, "InstallDll");
        if (c.value)
            RegSetValueExA(key, "InstallDll", 0, REG_SZ, reinterpret_cast<const BYTE*>(c.value),
                           static_cast<DWORD>(strlen(c.value) + 1));
        RegCloseKey(key);
        EXPECT_EQ(c.result, RunInstallDll("0000", support::SystemDir().c_str())) << c.name;
        EXPECT_EQ("", Log(support::SystemDir())) << c.name;
    }
    EXPECT_FALSE(RunInstallDll("0009", support::SystemDir().c_str())) << "an instance without a key";
}

TEST(InstallLibrary, ALibraryOutsideTheSystemDirectoryIsNotLoaded) {
    // A copy of the library elsewhere, named by its full path: it would log beside itself.
    support::TempFolder elsewhere;
    const std::string copy = elsewhere.File("TevInst.dll");
    ASSERT_TRUE(CopyFileA((support::SystemDir() + "\\TevInst.dll").c_str(), copy.c_str(), FALSE));
    support::RegistrySandbox sandbox;
    ASSERT_TRUE(sandbox.CopyFromMachine(kTevKey));
    ASSERT_TRUE(support::WriteString(HKEY_LOCAL_MACHINE, kTevKey, "InstallDll", copy.c_str()));
    EXPECT_FALSE(RunInstallDll("0000", support::SystemDir().c_str()));
    EXPECT_FALSE(support::FileExists(elsewhere.File("TevInst.log")));
    EXPECT_EQ(nullptr, GetModuleHandleA(copy.c_str()));
}

TEST(InstallLibrary, PlainFileNames) {
    const struct {
        const char* name;
        BOOL plain;
    } cases[] = {{"TevInst.dll", TRUE}, {"tev.inst.dll", TRUE}, {"", FALSE}, {"a\\b.dll", FALSE},
                 {"a/b.dll", FALSE},    {"D:b.dll", FALSE},     {"..", FALSE}, {"x..dll", FALSE}};
    for (const auto& c : cases) EXPECT_EQ(c.plain, IsPlainFileName(c.name)) << c.name;
}
