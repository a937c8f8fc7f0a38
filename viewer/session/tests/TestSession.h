// A session as the device document holds it, with the document's parts played by the test: a
// new trace log in the current directory, a scripted adapter choice, the path name kept.
#pragma once
#include "CFile.h"
#include "NewTraceLog.h"
#include "StatusLibrarySession.h"

#include <string>
#include <vector>

class TestSession : public CStatusLibrarySession {
public:
    ~TestSession() override {
        CString strIgnored;
        CloseDevice(strIgnored);
    }

    int nChoice = 0;                   // what the choice dialog answers; -1 Cancel
    std::vector<std::string> offered;  // the names the choice was offered
    int nChoices = 0;
    CString strPathName;
    CFile log;

    const TevExchange* Exchange() const { return m_pExchange; }
    DWORD Device() const { return hDevice; }

protected:
    BOOL CreateTraceLog() override { return CreateTraceLogFile(log); }
    HANDLE GetTraceLogHandle() const override { return log.m_hFile; }
    int ChooseAdapter(const CString* pNames, int nCount) override {
        ++nChoices;
        offered.assign(pNames, pNames + nCount);
        return nChoice;
    }
    void SetSessionPathName(const CString& strName) override { strPathName = strName; }
};
